#pragma once

#include "notifications/domain/notification_preference.h"
#include "registry/async_notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>

#include <optional>

namespace melodeck {

// The user's delivery switches per group, in the service's order. A group the service does
// not list counts as push on and inbox on.
class NotificationPreferencesNotifier : public AsyncNotifier<QList<NotificationPreferenceResponse>>
{
    Q_OBJECT
public:
    explicit NotificationPreferencesNotifier(Ref &ref)
        : AsyncNotifier<QList<NotificationPreferenceResponse>>(ref)
    {
    }

    // Shows the change at once. When the service refuses, only this group's record goes back
    // to what it was (a change of another group that succeeded meanwhile stays) and the
    // failure is raised.
    QCoro::Task<> updatePreference(NotificationPreferenceGroup group,
                                   std::optional<bool> inboxEnabled = std::nullopt,
                                   std::optional<bool> pushEnabled = std::nullopt);

    // The group's record, or push on and inbox on when not listed.
    static NotificationPreferenceResponse
    preferenceOf(const QList<NotificationPreferenceResponse> &list,
                 NotificationPreferenceGroup group);

protected:
    QCoro::Task<QList<NotificationPreferenceResponse>> build() override;

private:
    QList<NotificationPreferenceResponse> currentList() const;
    void publishList(QList<NotificationPreferenceResponse> list);
};

extern const NotifierProvider<NotificationPreferencesNotifier> notificationPreferencesProvider;

} // namespace melodeck
