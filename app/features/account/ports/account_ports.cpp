/*
 * Supplies the values that the notification, admin and update ports hold until another area
 * overrides their providers. Actions either fail or do nothing, and watched values start as an
 * error, an unsupported state or an empty value, so a screen can read them without checking
 * whether the area exists.
 */
#include "features/account/ports/admin_port.h"
#include "features/account/ports/app_update_port.h"
#include "features/account/ports/device_notifications_port.h"
#include "features/account/ports/notification_preferences_port.h"

#include "shell/ports/tab_screens.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAccountPorts, "melodeck.account", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QCoro::Task<void> preferencesNotBuilt(ProviderContainer &, NotificationPreferenceGroup,
                                      std::optional<bool>, std::optional<bool>)
{
    throw AreaNotBuiltError("notification preferences");
    // Never reached, yet required: it makes the function a coroutine, so the exception is kept in
    // the task and rethrown to whoever awaits it instead of escaping from the call itself.
    co_return;
}

QCoro::Task<void> nothingToUnregister(ProviderContainer &)
{
    // The category starts at info level, so this debug line stays silent unless logging rules
    // enable it.
    qCDebug(lcAccountPorts)
        << "No push registration to drop: the notifications area is not linked in this registry";
    co_return;
}

} // namespace

// Fills the function so that a default port can be called; an empty std::function would throw
// std::bad_function_call instead of AreaNotBuiltError.
NotificationPreferencesPort::NotificationPreferencesPort() : update(preferencesNotBuilt) {}

DeviceNotificationsPort::DeviceNotificationsPort() : unregisterForLogout(nothingToUnregister) {}

const Provider<NotificationPreferencesPort> notificationPreferencesPortProvider{
    u"notificationPreferencesPortProvider"_s, [](Ref &) { return NotificationPreferencesPort(); }};

// Holds an error rather than a loading state, so watchers do not wait for a list that will not
// arrive.
const Provider<AsyncValue<QList<NotificationPreferenceResponse>>>
    notificationPreferencesListProvider{
        u"notificationPreferencesListProvider"_s, [](Ref &) {
            return AsyncValue<QList<NotificationPreferenceResponse>>::error(
                std::make_exception_ptr(AreaNotBuiltError("notification preferences")));
        }};

const Provider<DeviceNotificationsPort> deviceNotificationsPortProvider{
    u"deviceNotificationsPortProvider"_s, [](Ref &) { return DeviceNotificationsPort(); }};

const Provider<AsyncValue<PushPermissionState>> pushPermissionStatusPortProvider{
    u"pushPermissionStatusPortProvider"_s,
    [](Ref &) { return AsyncValue<PushPermissionState>::data(PushPermissionState::unsupported); }};

const Provider<AdminEntryPort> adminEntryPortProvider{u"adminEntryPortProvider"_s,
                                                      [](Ref &) { return AdminEntryPort(); }};

const Provider<std::optional<qint64>> adminUiUserIdPortProvider{
    u"adminUiUserIdPortProvider"_s, [](Ref &) { return std::optional<qint64>(); }};

const Provider<QUrl> appUpdateSectionPortProvider{u"appUpdateSectionPortProvider"_s,
                                                  [](Ref &) { return QUrl(); }};

} // namespace melodeck
