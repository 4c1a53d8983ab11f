/*
 * Reports the push permission as a default-built status and, on return to the foreground, drops
 * that status and starts the device registration again.
 */
#include "notifications/application/push_notification_permission.h"

#include "notifications/application/notification_device_registration_coordinator.h"
#include "registry/provider_container.h"
#include "shell/main_screen/detached.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const FutureProvider<PushNotificationPermissionStatus> pushNotificationPermissionStatusProvider =
    makeFutureProvider<PushNotificationPermissionStatus>(
        u"pushNotificationPermissionStatusProvider"_s,
        [](Ref &) -> QCoro::Task<PushNotificationPermissionStatus> {
            co_return PushNotificationPermissionStatus{};
        });

void refreshPushNotificationPermissionAfterResume(ProviderContainer &container)
{
    // Invalidating first means that readers do not keep the earlier status while the registration
    // runs.
    container.invalidate(pushNotificationPermissionStatusProvider);
    auto registering =
        container.read(deviceRegistrationCoordinatorProvider)->registerAfterAuthentication();
    // The task is moved into the detached runner because this function does not wait for it.
    runDetached(std::move(registering));
}

bool openSystemNotificationSettings()
{
    return false;
}

} // namespace melodeck
