/*
 * Builds the provider overrides through which the shell and the account reach this area's screens,
 * preference updates and push status. The shell gets URLs of QML files and the account gets a
 * function and two watched providers, so neither needs this area's own types. The small helpers
 * translate between the two sides.
 */
#include "notifications/screens/notifications_screens_overrides.h"

#include "features/account/ports/device_notifications_port.h"
#include "features/account/ports/notification_preferences_port.h"
#include "notifications/application/notification_preferences_notifier.h"
#include "notifications/application/notifications_shell_port.h"
#include "notifications/application/push_notification_permission.h"
#include "shell/ports/notifications_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl notificationsScreenUrl(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Notifications/%1.qml"_s.arg(name));
}

namespace {

QCoro::Task<void> updatePreference(ProviderContainer &container, NotificationPreferenceGroup group,
                                   std::optional<bool> inboxEnabled,
                                   std::optional<bool> pushEnabled)
{
    // The container reference is used only before the wait, so this coroutine does not touch it
    // again while the update runs. A failure passes through co_await to the caller.
    auto updating = container.notifier(notificationPreferencesProvider)
                        .updatePreference(group, inboxEnabled, pushEnabled);
    co_await updating;
}

PushPermissionState accountPushState(PushNotificationPermissionState state)
{
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added state. Until it is mapped, such a state ends as unsupported.
    switch (state) {
    case PushNotificationPermissionState::enabled:
        return PushPermissionState::enabled;
    case PushNotificationPermissionState::disabled:
        return PushPermissionState::disabled;
    case PushNotificationPermissionState::quiet:
        return PushPermissionState::quiet;
    case PushNotificationPermissionState::notDetermined:
        return PushPermissionState::notDetermined;
    case PushNotificationPermissionState::unsupported:
        break;
    }
    return PushPermissionState::unsupported;
}

} // namespace

std::vector<Override> notificationsScreensProviderOverrides()
{
    // Starts from the port that already carries the area's calls and adds only the screens; an
    // empty port here would lose those calls.
    NotificationsPort port = notificationsDataPort();
    port.workspace = notificationsScreenUrl(u"NotificationsWorkspaceScreen"_s);
    port.phoneScreen = notificationsScreenUrl(u"NotificationsScreen"_s);
    port.homeAttentionDigest = notificationsScreenUrl(u"HomeAttentionDigest"_s);
    port.homeAttentionVisibility = QUrl(u"qrc:/Melodeck/Components/HomeAttentionVisibility.qml"_s);
    NotificationPreferencesPort preferences;
    preferences.update = updatePreference;
    return {
        notificationsPortProvider.overrideWithValue(port),
        notificationPreferencesPortProvider.overrideWithValue(preferences),
        notificationPreferencesListProvider.overrideWith(
            [](Ref &ref) { return ref.watch(notificationPreferencesProvider); }),
        pushPermissionStatusPortProvider.overrideWith([](Ref &ref) {
            // Watching makes the account's status follow each change of this one. The value is
            // asked for before the error, so a state that held both would still show its value.
            const auto status = ref.watch(pushNotificationPermissionStatusProvider);
            if (status.hasValue())
                return AsyncValue<PushPermissionState>::data(
                    accountPushState(status.value().state));
            if (status.hasError())
                return AsyncValue<PushPermissionState>::error(status.error());
            return AsyncValue<PushPermissionState>::loading();
        }),
    };
}

} // namespace melodeck
