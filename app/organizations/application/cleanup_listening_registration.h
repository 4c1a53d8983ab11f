#pragma once

#include "features/auth/application/notification_device_registration.h"
#include "registry/provider_container.h"

#include <QPointer>

namespace melodeck {

// The post-sign-in registration, preceded by the start of the organisation access cleanup's
// listening, so that lost organisations are handled from sign-in on. The notifications
// subsystem replaces this coordinator with its own when it lands; its coordinator must keep
// reading organizationAccessCleanupProvider and calling listenForForbiddenEvents first.
class CleanupListeningRegistration : public NotificationDeviceRegistrationCoordinator
{
public:
    explicit CleanupListeningRegistration(ProviderContainer &container) : m_container(&container) {}

    QCoro::Task<void> registerAfterAuthentication() override;

private:
    QPointer<ProviderContainer> m_container;
};

} // namespace melodeck
