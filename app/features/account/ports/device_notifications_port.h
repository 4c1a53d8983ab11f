#pragma once

#include "registry/async_value.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <functional>

namespace melodeck {

class ProviderContainer;

// Whether the system lets the application show push notifications.
enum class PushPermissionState { enabled, quiet, disabled, notDetermined, unsupported };

// The device's side of the notifications as the account reaches it, until the notifications
// area overrides the port: the push permission is re-read after a return to the foreground,
// and a sign-out first drops the device's push registration. The defaults do nothing: this
// build registers for no push messages.
struct DeviceNotificationsPort
{
    std::function<void(ProviderContainer &)> refreshPushPermissionAfterResume =
        [](ProviderContainer &) {};
    std::function<QCoro::Task<void>(ProviderContainer &)> unregisterForLogout;

    DeviceNotificationsPort();
};

extern const Provider<DeviceNotificationsPort> deviceNotificationsPortProvider;
// Watched; unsupported until the area lands (and always on this desktop build).
extern const Provider<AsyncValue<PushPermissionState>> pushPermissionStatusPortProvider;

} // namespace melodeck
