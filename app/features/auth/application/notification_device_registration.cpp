/*
 * Provides the default push registration, which has nothing to register, and the time-limited
 * cleanup that sign-out awaits. The cleanup reads the registration from the container, races it
 * against the container's clock and folds a timeout or an exception into one log text, so neither
 * reaches the caller.
 */
#include "features/auth/application/notification_device_registration.h"

#include "core/with_timeout.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcNotificationDevices, "melodeck.notification_devices", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAuthLogout, "melodeck.auth", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<void> NotificationDeviceRegistration::registerAfterAuthentication()
{
    qCInfo(lcNotificationDevices) << "[notification_devices] Push unsupported on this platform";
    co_return;
}

QCoro::Task<void> NotificationDeviceRegistration::unregisterForLogout()
{
    co_return;
}

namespace {

constexpr Milliseconds kLogoutCleanupLimit{2000};

// Turns a task without a result into one that yields true, so that finishing can be told apart
// from running out of time. Taking the shared pointer by value keeps the registration alive for as
// long as this coroutine exists, whatever the provider holds by then.
QCoro::Task<bool> unregistered(std::shared_ptr<NotificationDeviceRegistration> registration)
{
    auto unregistering = registration->unregisterForLogout();
    co_await unregistering;
    co_return true;
}

} // namespace

QCoro::Task<void> unregisterNotificationsForLogout(ProviderContainer &container)
{
    const std::shared_ptr<NotificationDeviceRegistration> registration =
        container.read(notificationDeviceRegistrationProvider);
    QString problem;
    try {
        auto cleanup =
            withTimeout(container.clock(), kLogoutCleanupLimit, unregistered(registration));
        if (!co_await cleanup)
            problem = u"it did not end within 2 s"_s;
    } catch (const std::exception &error) {
        problem = QString::fromUtf8(error.what());
    } catch (...) {
        problem = u"unknown error"_s;
    }
    // An empty text means the cleanup finished. The category starts at info level, so this debug
    // line shows only when logging rules enable it.
    if (!problem.isEmpty())
        qCDebug(lcAuthLogout).noquote()
            << u"[auth] Notification cleanup during logout failed: "_s + problem;
}

const Provider<std::shared_ptr<NotificationDeviceRegistration>>
    notificationDeviceRegistrationProvider{
        u"notificationDeviceRegistrationProvider"_s,
        [](Ref &) { return std::make_shared<NotificationDeviceRegistration>(); }};

} // namespace melodeck
