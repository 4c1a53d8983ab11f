/*
 * Connects the account area to providers that other areas declare, by overriding them with values
 * and factories backed by the account settings. Two overrides are fixed values, the screen
 * addresses and the device notification functions; the others build their object from a Ref, and
 * those for notation and display defaults watch their source so that they follow later changes.
 * The QML registration is a separate call that lets screens find the settings holder by name.
 */
#include "features/account/account_overrides.h"

#include "features/account/application/settings_consumers.h"
#include "features/account/application/settings_notifier.h"
#include "features/account/ports/device_notifications_port.h"
#include "features/auth/application/notification_device_registration.h"
#include "features/chords/chord_notation_provider.h"
#include "features/viewer/account_display_defaults.h"
#include "registry/qml_holder.h"
#include "shell/ports/account_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// "SettingsScreen" becomes "qrc:/Melodeck/Account/SettingsScreen.qml"; the name goes in as given,
// so it has to match the QML file's name exactly.
QUrl accountScreenUrl(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Account/%1.qml"_s.arg(name));
}

namespace {

// The device's push registration, which the notifications keep behind sign-in's port.
QCoro::Task<void> unregisterDevice(ProviderContainer &container)
{
    const auto registration = container.read(notificationDeviceRegistrationProvider);
    auto unregistering = registration->unregisterForLogout();
    co_await unregistering;
}

DeviceNotificationsPort deviceNotificationsPort()
{
    DeviceNotificationsPort port;
    port.unregisterForLogout = unregisterDevice;
    // Invalidating first drops the cached permission status, which the user may have changed in
    // the system settings while the app was in the background.
    port.refreshPushPermissionAfterResume = [](ProviderContainer &container) {
        container.invalidate(pushPermissionStatusPortProvider);
        // Never fails; not waited for.
        container.read(notificationDeviceRegistrationProvider)->registerAfterAuthentication();
    };
    return port;
}

} // namespace

std::vector<Override> accountProviderOverrides()
{
    AccountPort port;
    port.workspace = accountScreenUrl(u"AccountWorkspaceScreen"_s);
    port.settingsScreen = accountScreenUrl(u"SettingsScreen"_s);
    return {
        accountPortProvider.overrideWithValue(port),
        deviceNotificationsPortProvider.overrideWithValue(deviceNotificationsPort()),
        remoteSettingsApplierProvider.overrideWith(
            [](Ref &ref) { return settingsRemoteApplier(ref.container()); }),
        chordNotationProvider.overrideWith(
            [](Ref &ref) { return ref.watch(settingsChordNotationProvider); }),
        accountDisplayDefaultsProvider.overrideWith(
            [](Ref &ref) { return accountDisplayDefaultsOf(ref.watch(settingsNotifierProvider)); }),
        inlineChordAutocompleteProvider.overrideWith([](Ref &ref) {
            // The lambda has to return the base notifier's pointer type, so the derived object is
            // converted here.
            return std::unique_ptr<InlineChordAutocompleteNotifier>(
                std::make_unique<SettingsInlineChordAutocomplete>(ref));
        }),
        microphoneChoiceProvider.overrideWith([](Ref &ref) {
            return std::unique_ptr<MicrophoneChoiceNotifier>(
                std::make_unique<SettingsMicrophoneChoice>(ref));
        }),
    };
}

void registerAccountQmlHolders()
{
    // The string is the name QML looks up, so renaming it breaks the screens that use it.
    QmlHolderCatalog::addProvider(u"settingsNotifierProvider"_s, settingsNotifierProvider);
}

} // namespace melodeck
