#pragma once

#include "registry/provider.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

// Registers this device for push notifications once somebody is signed in. The
// notifications subsystem provides the real coordinator by overriding
// notificationDeviceRegistrationProvider; this desktop build has no push messaging, so
// the default only says so.
class NotificationDeviceRegistrationCoordinator
{
public:
    virtual ~NotificationDeviceRegistrationCoordinator() = default;
    // Never fails; may be called more than once per sign-in.
    virtual QCoro::Task<void> registerAfterAuthentication();
};

extern const Provider<std::shared_ptr<NotificationDeviceRegistrationCoordinator>>
    notificationDeviceRegistrationProvider;

} // namespace melodeck
