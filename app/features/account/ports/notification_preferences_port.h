#pragma once

#include "notifications/domain/notification_preference.h"
#include "registry/async_value.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The notification preferences as the settings screens reach them, until the notifications'
// preferences area overrides the port. `update` changes one group: the list changes at once
// and comes back when the service refuses, and the failure reaches the caller. The default
// throws AreaNotBuiltError.
struct NotificationPreferencesPort
{
    std::function<QCoro::Task<void>(ProviderContainer &, NotificationPreferenceGroup group,
                                    std::optional<bool> inboxEnabled,
                                    std::optional<bool> pushEnabled)>
        update;

    NotificationPreferencesPort();
};

extern const Provider<NotificationPreferencesPort> notificationPreferencesPortProvider;
// The service's list, watched. Until the area lands it failed to load (AreaNotBuiltError):
// the card shows the five groups with their defaults and the switches disabled.
extern const Provider<AsyncValue<QList<NotificationPreferenceResponse>>>
    notificationPreferencesListProvider;

} // namespace melodeck
