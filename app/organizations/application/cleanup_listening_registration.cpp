/*
 * The cleanup's subscription is in place before the base registration's first wait; a destroyed
 * container skips only the subscription, not the registration.
 */
#include "organizations/application/cleanup_listening_registration.h"

#include "organizations/application/organization_access_cleanup_coordinator.h"

namespace melodeck {

QCoro::Task<void> CleanupListeningRegistration::registerAfterAuthentication()
{
    if (m_container)
        m_container->read(organizationAccessCleanupProvider)->listenForForbiddenEvents();
    co_await NotificationDeviceRegistrationCoordinator::registerAfterAuthentication();
}

} // namespace melodeck
