/*
 * Answers the settings page's questions about language, notification preferences, permissions and
 * the admin entry, and carries out its operations. The status getters read the providers on each
 * call, so a provider change only has to emit `statusChanged` for QML to fetch again. Invokable
 * methods start coroutines and drop the task; those hold QPointers to the page and the container,
 * because either may be gone after a suspension. Preference operations take a row index into the
 * same ordered list the page shows, and the input dialog must be loaded before a chosen device can
 * be stored with its label.
 */
#include "features/account/presentation/settings_screen_state.h"

#include "components/app_toast_notifier.h"
#include "components/toast_feedback.h"
#include "core/api_error_message.h"
#include "features/account/application/settings_notifier.h"
#include "features/account/ports/admin_port.h"
#include "features/account/ports/device_notifications_port.h"
#include "features/account/presentation/notification_preference_rows.h"
#include "features/account/presentation/permission_tiles.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/song_recordings/microphone/microphone_status_provider.h"
#include "localization/app_language.h"
#include "localization/translator.h"
#include "platform_providers.h"

#include <QLoggingCategory>

// Info messages and above are logged by default; debug ones are not.
Q_LOGGING_CATEGORY(lcSettingsScreen, "melodeck.settings", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

// m_sections is computed from m_section, which works because m_section is declared first and so
// already holds "all".
SettingsScreenState::SettingsScreenState(QObject *parent)
    : ScreenState(parent), m_sections(SettingsSections::of(m_section))
{
}

void SettingsScreenState::languageSwitched()
{
    Q_EMIT languageChanged();
    // The card description and the microphone's source are texts built here.
    Q_EMIT statusChanged();
}

SettingsScreenState::~SettingsScreenState()
{
    // Cuts the connection before the members go, earlier than QObject's own destructor would. If
    // the page was never attached, the handle is empty and this does nothing.
    QObject::disconnect(m_resumed);
}

void SettingsScreenState::attached()
{
    ProviderContainer &container = *registry();
    const auto changed = [this](const auto &, const auto &) { Q_EMIT statusChanged(); };
    listen(notificationPreferencesListProvider, changed);
    listen(pushPermissionStatusPortProvider, changed);
    listen(microphonePermissionStatusProvider, changed);
    listen(adminUiUserIdPortProvider, changed);
    const auto lifecycle = container.read(appLifecycleProvider);
    m_resumed =
        connect(lifecycle.get(), &AppLifecycle::resumed, this, &SettingsScreenState::onResumed);
    // Until now the getters answered with their placeholders for a missing registry, so the
    // bindings must read again.
    Q_EMIT statusChanged();
}

void SettingsScreenState::setSection(const QString &section)
{
    if (section == m_section)
        return;
    m_section = section;
    // Updated before the signal, since the section properties read m_sections when it fires.
    m_sections = SettingsSections::of(section);
    Q_EMIT sectionChanged();
}

void SettingsScreenState::onResumed()
{
    // The standalone flag wins over the other two: with it set, neither `active` nor the section
    // matters.
    if (!registry() || !(m_standalone || (m_active && m_sections.permissions)))
        return;
    registry()->read(deviceNotificationsPortProvider).refreshPushPermissionAfterResume(*registry());
    refreshMicrophonePermissionAfterResume(*registry());
}

QString SettingsScreenState::languageName() const
{
    return appLanguageFor(Translator::instance().locale()).displayName;
}

QVariantList SettingsScreenState::languageOptions() const
{
    const AppLocale current = Translator::instance().locale();
    QVariantList options;
    for (const AppLanguage &language : appLanguages()) {
        // The tag is what QML hands back to chooseLanguage, where it is parsed into a locale
        // again.
        options.append(QVariantMap{{u"value"_s, language.locale.tag()},
                                   {u"title"_s, language.nativeName},
                                   {u"flag"_s, language.flagCountryCode},
                                   {u"selected"_s, language.locale == current}});
    }
    return options;
}

// Both the rows for QML and the index-taking methods come through here, so an index refers to the
// same ordering. Without a loaded list the ordering function is given an empty one.
QList<NotificationPreferenceResponse> SettingsScreenState::shownPreferences() const
{
    if (!registry())
        return orderedNotificationPreferences({});
    const auto list = registry()->read(notificationPreferencesListProvider);
    return orderedNotificationPreferences(
        list.hasValue() ? list.value() : QList<NotificationPreferenceResponse>());
}

QVariantList SettingsScreenState::notificationPreferences() const
{
    QVariantList rows;
    for (const NotificationPreferenceResponse &record : shownPreferences()) {
        rows.append(
            QVariantMap{{u"group"_s, notificationPreferenceGroupApiValue(record.group())},
                        {u"titleKey"_s, notificationPreferenceTitleKey(record.group())},
                        {u"descriptionKey"_s, notificationPreferenceDescriptionKey(record.group())},
                        {u"pushEnabled"_s, record.pushEnabled()},
                        {u"inboxEnabled"_s, record.inboxEnabled()}});
    }
    return rows;
}

bool SettingsScreenState::preferencesEnabled() const
{
    // A list held from before still counts while it reloads. updatePreference relies on this
    // check, as rows alone do not prove that a list was loaded.
    return registry() && registry()->read(notificationPreferencesListProvider).hasValue();
}

QString SettingsScreenState::notificationsDescription() const
{
    if (registry()) {
        const auto list = registry()->read(notificationPreferencesListProvider);
        // The error text replaces the description only when there is no list to show; a failed
        // reload over a held list stays quiet here.
        if (list.hasError() && !list.hasValue())
            return buildApiErrorMessage(
                list.error(), Tr::t(u"notification_preferences.load_failed"_s), appTextLookup());
    }
    return Tr::t(u"account_workspace.notifications_desc"_s);
}

QVariantMap SettingsScreenState::pushTile() const
{
    // Without a registry the status counts as loading, which gives the "checking" tile.
    return pushPermissionTileMap(registry() ? registry()->read(pushPermissionStatusPortProvider)
                                            : AsyncValue<PushPermissionState>::loading());
}

QVariantMap SettingsScreenState::microphoneTile() const
{
    return microphonePermissionTileMap(registry()
                                           ? registry()->read(microphonePermissionStatusProvider)
                                           : AsyncValue<MicrophonePermissionStatus>::loading());
}

bool SettingsScreenState::hasAdminEntry() const
{
    // Needs both a user id and a callable to open the dashboard; openDashboard is tested here, not
    // called.
    return registry() && registry()->read(adminUiUserIdPortProvider).has_value() &&
           registry()->read(adminEntryPortProvider).openDashboard;
}

void SettingsScreenState::chooseLanguage(const QString &tag)
{
    changeLanguage(tag);
}

// The tag is taken by value because the coroutine's frame must own it: a reference could dangle
// after the first suspension.
QCoro::Task<void> SettingsScreenState::changeLanguage(QString tag)
{
    QPointer<SettingsScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    const AppLocale locale = AppLocale::fromTag(tag);
    try {
        // Only the language code is passed; the two other arguments stay unset.
        auto update = container->notifier(userMeProvider)
                          .updateMe(std::nullopt, std::nullopt, backendLanguageCodeFor(locale));
        const UserResponse user = co_await update;
        static_cast<void>(user);
        // Runs after the service accepted the language. If the switch itself fails, the toast says
        // so, and operationFinished still follows.
        if (self && !Translator::instance().switchLocale(locale))
            container->notifier(appToastProvider).showErrorToast(Tr::t(u"api_errors.generic"_s));
    } catch (...) {
        if (self && container)
            showFailureToast(*container, std::current_exception(), u"api_errors.generic"_s);
    }
    // Sent after success and failure alike, so a waiting dialog is released either way.
    if (self)
        Q_EMIT operationFinished();
}

bool SettingsScreenState::asksBeforeInbox(int index, bool enabled) const
{
    const auto rows = shownPreferences();
    // An index outside the rows, such as -1, asks for no confirmation.
    return index >= 0 && index < rows.size() && asksBeforeInboxChange(rows.at(index), enabled);
}

void SettingsScreenState::setInbox(int index, bool enabled)
{
    // The unset argument is the channel that was not touched: setInbox(2, true) passes true for
    // the inbox and nothing for push.
    updatePreference(index, enabled, std::nullopt);
}

void SettingsScreenState::setPush(int index, bool enabled)
{
    updatePreference(index, std::nullopt, enabled);
}

QCoro::Task<void> SettingsScreenState::updatePreference(int index, std::optional<bool> inbox,
                                                        std::optional<bool> push)
{
    QPointer<SettingsScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    // Read before any suspension, so the index is resolved against the rows as they were when the
    // switch was tapped, even if the list changes during the request.
    const auto rows = shownPreferences();
    if (!container || !preferencesEnabled() || index < 0 || index >= rows.size())
        co_return;
    try {
        // A copy kept in this frame, so the callable stays alive while its task is awaited.
        const auto update = container->read(notificationPreferencesPortProvider).update;
        auto task = update(*container, rows.at(index).group(), inbox, push);
        co_await task;
    } catch (...) {
        if (self && container)
            showFailureToast(*container, std::current_exception(),
                             u"notification_preferences.update_failed"_s);
    }
    if (self)
        Q_EMIT operationFinished();
}

void SettingsScreenState::requestMicrophonePermission()
{
    requestMicrophone();
}

QCoro::Task<void> SettingsScreenState::requestMicrophone()
{
    QPointer<SettingsScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    // Starts as true so that a check that throws shows no toast; only an actual refusal does.
    bool granted = true;
    try {
        // The namespace is needed: the member function of the same name would otherwise hide the
        // free one.
        auto task = melodeck::requestMicrophonePermission(*container);
        granted = co_await task;
    } catch (const std::exception &error) {
        // A check that failed says nothing the refreshed status does not show.
        qCInfo(lcSettingsScreen) << "The microphone permission check failed:" << error.what();
    }
    if (!granted && self && container)
        container->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"song_recording.permission_denied"_s));
}

void SettingsScreenState::openMicrophoneSettings()
{
    openMicrophoneSettingsPage();
}

QCoro::Task<void> SettingsScreenState::openMicrophoneSettingsPage()
{
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    // The opposite default of the permission request: a throw leaves this false and leads to the
    // toast.
    bool opened = false;
    try {
        auto task = openSystemMicrophoneSettings(*container);
        opened = co_await task;
    } catch (const std::exception &error) {
        qCInfo(lcSettingsScreen) << "The system settings did not open:" << error.what();
    }
    // The page is not checked, so the toast appears even if it was closed meanwhile; only the
    // container is needed.
    if (!opened && container)
        container->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"notification_preferences.open_settings_failed"_s));
}

void SettingsScreenState::prepareInputDialog()
{
    loadInputDialog();
}

QCoro::Task<void> SettingsScreenState::loadInputDialog()
{
    QPointer<SettingsScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    MicrophonePermissionStatus status;
    try {
        auto task = refreshMicrophonePermissionStatus(*container);
        status = co_await task;
    } catch (const std::exception &error) {
        qCInfo(lcSettingsScreen) << "The microphone could not be read:" << error.what();
        // The dialog still opens after a failure, with the failure text and just the default input
        // to choose.
        status.inputDevicesFailed = true;
    }
    if (!self)
        co_return;
    // The default input always comes first, with the empty id, and is selected when no device id
    // is stored.
    QVariantList options{
        QVariantMap{{u"value"_s, QString()},
                    {u"title"_s, Tr::t(u"permission_preferences.microphone_source_default"_s)},
                    {u"selected"_s, !status.selectedDeviceId.has_value()}}};
    for (const MicrophoneInputDevice &device : status.inputDevices) {
        // An unset selectedDeviceId equals no id. A stored id that is not among the devices leaves
        // every option unselected, the default included.
        options.append(QVariantMap{{u"value"_s, device.id},
                                   {u"title"_s, device.label},
                                   {u"selected"_s, status.selectedDeviceId == device.id}});
    }
    // Kept before the signal, because storeInputDevice looks up the chosen device's label here.
    m_inputDevices = status.inputDevices;
    Q_EMIT inputDialogReady(
        {{u"title"_s, Tr::t(u"permission_preferences.microphone_source_title"_s)},
         {u"description"_s,
          Tr::t(status.inputDevicesFailed ? u"permission_preferences.microphone_source_failed"_s
                                          : u"permission_preferences.microphone_source_desc"_s)},
         {u"options"_s, options}});
}

void SettingsScreenState::chooseInputDevice(const QString &id)
{
    storeInputDevice(id);
}

QCoro::Task<void> SettingsScreenState::storeInputDevice(QString id)
{
    QPointer<SettingsScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    std::optional<QString> chosen;
    std::optional<QString> label;
    // The empty id leaves both values unset, which stands for the default input. An id missing
    // from the last dialog's devices is stored without a label.
    if (!id.isEmpty()) {
        chosen = id;
        for (const MicrophoneInputDevice &device : m_inputDevices) {
            if (device.id == id)
                label = device.label;
        }
    }
    try {
        auto store = container->notifier(settingsNotifierProvider)
                         .setMicrophoneInputDevice(std::move(chosen), std::move(label));
        co_await store;
    } catch (const std::exception &error) {
        // A failed store is only logged; the refresh and operationFinished below still run.
        qCWarning(lcSettingsScreen) << "The microphone choice was not stored:" << error.what();
    }
    if (!container)
        co_return;
    // Done even when the page is gone, since the status belongs to the container and not to this
    // page.
    refreshMicrophonePermissionAfterResume(*container);
    if (self)
        Q_EMIT operationFinished();
}

void SettingsScreenState::openAdminDashboard(bool desktop)
{
    if (!registry())
        return;
    // An empty callable means there is no dashboard to open, and the call does nothing.
    if (const auto open = registry()->read(adminEntryPortProvider).openDashboard)
        open(*registry(), desktop);
}

} // namespace melodeck
