#pragma once

#include "registry/provider.h"
#include "registry/provider_container.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

// The device's registration for push notifications, as sign-in reaches it: after every
// sign-in, and before sign-out. The notifications subsystem provides the real coordinator
// by overriding notificationDeviceRegistrationProvider; the default says that this build
// has no push messaging and does nothing else.
class NotificationDeviceRegistration
{
public:
    virtual ~NotificationDeviceRegistration() = default;
    // Never fails; may be called more than once per sign-in.
    virtual QCoro::Task<void> registerAfterAuthentication();
    // Stops every registration and removes this device's token; sign-out waits for it.
    virtual QCoro::Task<void> unregisterForLogout();
};

extern const Provider<std::shared_ptr<NotificationDeviceRegistration>>
    notificationDeviceRegistrationProvider;

// What every sign-out does first: gives unregisterForLogout at most 2 s on the registry's
// clock; a failure or the time running out is only logged, and the sign-out goes on.
QCoro::Task<void> unregisterNotificationsForLogout(ProviderContainer &container);

} // namespace melodeck
