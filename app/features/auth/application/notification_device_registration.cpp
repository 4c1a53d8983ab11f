#include "features/auth/application/notification_device_registration.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNotificationDevices, "melodeck.notification_devices")

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<void> NotificationDeviceRegistrationCoordinator::registerAfterAuthentication()
{
    qCInfo(lcNotificationDevices) << "[notification_devices] Push unsupported on this platform";
    co_return;
}

const Provider<std::shared_ptr<NotificationDeviceRegistrationCoordinator>>
    notificationDeviceRegistrationProvider{
        u"notificationDeviceRegistrationProvider"_s,
        [](Ref &) { return std::make_shared<NotificationDeviceRegistrationCoordinator>(); }};

} // namespace melodeck
