#pragma once

#include "registry/async_value.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The delivery switches of one notification preference group, by its service name
// ("ASYNC_RESULTS", "ORG_COLLABORATION", "SETLIST_AND_LIVE", "MESSAGES", "MARKETING").
struct NotificationPreferenceSwitches
{
    QString group;
    bool pushEnabled = true;
    bool inboxEnabled = true;
    bool operator==(const NotificationPreferenceSwitches &) const = default;
};

// The notification preferences as the settings screens reach them, until the notifications'
// preferences area overrides the port. `update` changes one group: the list changes at once
// and comes back when the service refuses, and the failure reaches the caller. The default
// throws AreaNotBuiltError.
struct NotificationPreferencesPort
{
    std::function<QCoro::Task<void>(ProviderContainer &, QString group,
                                    std::optional<bool> inboxEnabled,
                                    std::optional<bool> pushEnabled)>
        update;

    NotificationPreferencesPort();
};

extern const Provider<NotificationPreferencesPort> notificationPreferencesPortProvider;
// The service's list, watched. Until the area lands it failed to load (AreaNotBuiltError):
// the card shows the five groups with their defaults and the switches disabled.
extern const Provider<AsyncValue<QList<NotificationPreferenceSwitches>>>
    notificationPreferencesListProvider;

} // namespace melodeck
