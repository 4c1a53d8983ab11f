/*
 * Supplies an override that makes the notification device registration provider create a
 * CleanupListeningRegistration, built from the container of the Ref it receives.
 */
#include "organizations/application/organizations_overrides.h"

#include "organizations/application/cleanup_listening_registration.h"

namespace melodeck {

std::vector<Override> organizationsProviderOverrides()
{
    return {
        notificationDeviceRegistrationProvider.overrideWith(
            [](Ref &ref) -> std::shared_ptr<NotificationDeviceRegistrationCoordinator> {
                return std::make_shared<CleanupListeningRegistration>(ref.container());
            }),
    };
}

} // namespace melodeck
