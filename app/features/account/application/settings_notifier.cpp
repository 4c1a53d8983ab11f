/*
 * Keeps three copies of the settings in step: the preferences on the device, the published state
 * and the service's record. A local change is written to the preferences, then published, and for
 * some settings merged into a pending patch that a restarting timer sends. A record from the
 * service takes the opposite way: it clears the pending patch, is written and published, and is
 * kept from being queued again by a flag. After each wait, code that touches the holder first
 * checks that it is still alive.
 */
#include "features/account/application/settings_notifier.h"

#include "core/device_identity_service.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/data/user_repository.h"
#include "features/auth/domain/email_rules.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/shared_preferences_provider.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSettings, "melodeck.settings", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Json = nlohmann::ordered_json;

// The session's email comes first; the stored one fills in while the session is loading, has
// failed or carries no email. Watching the session is what rebuilds the holder when the account
// changes.
std::optional<QString> accountEmailOf(Ref &ref, const PreferencesStore &preferences)
{
    const AsyncValue<AuthState> session = ref.watch(authProvider);
    if (session.hasValue() && session.value().email)
        return normalizeOptionalEmail(session.value().email);
    return normalizeOptionalEmail(
        preferences.getString(QString::fromLatin1(AuthNotifier::emailPreference)));
}

// Runs a setter for a screen; a failed write only needs to be known in the log.
void runLogged(QCoro::Task<> task)
{
    // The task is passed as a parameter and not captured: the lambda object is gone at the end of
    // this statement, while parameters live in the coroutine's frame until it finishes.
    [](QCoro::Task<> work) -> QCoro::Task<> {
        try {
            co_await std::move(work);
        } catch (const std::exception &error) {
            qCWarning(lcSettings) << "Could not store a setting:" << error.what();
        }
    }(std::move(task));
}

} // namespace

// Each watch makes its source a reason to rebuild the holder, so settings are not written under a
// previous account or device.
SettingsNotifier::Scope SettingsNotifier::scopeOf(Ref &ref)
{
    PreferencesStore *store = ref.watch(sharedPreferencesProvider);
    const QString deviceId = ref.watch(deviceIdProvider);
    std::optional<QString> email = accountEmailOf(ref, *store);
    return {SettingsPreferences(*store, deviceId, email), email};
}

// Delegates so that the scope is worked out once; the private constructor loads the state from its
// preferences before moving them into the member.
SettingsNotifier::SettingsNotifier(Ref &ref) : SettingsNotifier(ref, scopeOf(ref)) {}

// A rebuild (another account, device id or store) starts from the store: changes not yet
// sent go with the old holder and its timer.
SettingsNotifier::SettingsNotifier(Ref &ref, Scope scope)
    : Notifier<SettingsState>(ref, scope.preferences.load()),
      m_preferences(std::move(scope.preferences)), m_accountEmail(std::move(scope.accountEmail)),
      m_remotePatchTimer(std::make_unique<ClockTimer>(ref.clock()))
{
    // Stops the timer on disposal, so its callback, which captures this, does not fire for a
    // holder that has been replaced.
    ref.onDispose([timer = m_remotePatchTimer.get()] { timer->stop(); });
}

// The write comes first because it may throw: the state and the patch are then still untouched.
// The two setters below depend on the same order.
QCoro::Task<> SettingsNotifier::setNotationStyle(ChordNotationStyle style)
{
    m_preferences.writeNotationStyle(style);
    SettingsState next = state();
    next.notationStyle = style;
    setState(std::move(next));
    queueRemotePatch({{"notation_style", style.id().toStdString()}});
    co_return;
}

QCoro::Task<> SettingsNotifier::setNotationSystem(MusicalNotationSystem system)
{
    m_preferences.writeNotationSystem(system);
    SettingsState next = state();
    next.notationSystem = system;
    setState(std::move(next));
    queueRemotePatch({{"notation_system", system.id().toStdString()}});
    co_return;
}

QCoro::Task<> SettingsNotifier::setInlineChordAutocomplete(bool enabled)
{
    m_preferences.writeInlineChordAutocomplete(enabled);
    SettingsState next = state();
    next.inlineChordAutocomplete = enabled;
    setState(std::move(next));
    queueRemotePatch({{"inline_chord_autocomplete", enabled}});
    co_return;
}

// Nothing is queued for the service here, so this choice stays on the device. Turning the flag off
// leaves the stored scopes as they are.
QCoro::Task<> SettingsNotifier::setUseUnifiedWorkspaceScope(bool enabled)
{
    auto alive = aliveGuard();
    PreferencesStore &store = m_preferences.store();
    store.setBool(QString::fromLatin1(WorkspaceScopeKeys::unifiedFlag), enabled);
    // Runs only when no shared scope is stored yet, so switching off and on again keeps the
    // earlier one.
    if (enabled && !store.getInt(QString::fromLatin1(WorkspaceScopeKeys::unified))) {
        // The first area scope the user had becomes the shared one.
        for (const char *area :
             {WorkspaceScopeKeys::songs, WorkspaceScopeKeys::songbooks, WorkspaceScopeKeys::sets}) {
            // With no scope for songs, 12 for songbooks and 30 for sets, 12 is taken and the sets
            // are not read. With none stored, no shared scope is written.
            if (const auto id = store.getInt(QString::fromLatin1(area))) {
                co_await writeWorkspaceScopePreference(
                    store, QString::fromLatin1(WorkspaceScopeKeys::songs), *id);
                break;
            }
        }
    }
    // The write above may have suspended, and the holder may have been rebuilt meanwhile; state()
    // must not be touched then.
    if (!alive)
        co_return;
    SettingsState next = state();
    next.useUnifiedWorkspaceScope = enabled;
    setState(std::move(next));
}

QCoro::Task<> SettingsNotifier::setMicrophoneInputDevice(std::optional<QString> id,
                                                         std::optional<QString> label)
{
    if (!id) {
        m_preferences.removeMicrophoneInputDevice();
        setState(state().withoutMicrophoneInputDevice());
        co_return;
    }
    // Only an absent label is replaced: an id "usb-1" without one is shown as "usb-1", while an
    // empty label that was passed in stays empty.
    const QString shownLabel = label.value_or(*id);
    m_preferences.writeMicrophoneInputDevice(*id, shownLabel);
    SettingsState next = state();
    next.selectedMicrophoneInputDeviceId = *id;
    next.selectedMicrophoneInputDeviceLabel = shownLabel;
    setState(std::move(next));
}

QCoro::Task<> SettingsNotifier::applyRemoteSettings(UserAppSettingsResponse settings)
{
    // Set before publishing, because setState() can lead a listener to call a setter, which would
    // otherwise send the service's own values back to it.
    m_isApplyingRemoteSettings = true;
    m_remotePatchTimer->stop();
    m_pendingRemotePatch = Json::object();
    // Starts from the current state, so settings that the service's record does not cover keep
    // their local values.
    const SettingsState applied = withRemoteSettings(state(), settings);
    try {
        m_preferences.writeRemote(applied);
        setState(applied);
    } catch (...) {
        // Must be cleared on failure too: left set, it would keep every later change from being
        // queued.
        m_isApplyingRemoteSettings = false;
        throw;
    }
    m_isApplyingRemoteSettings = false;
    co_return;
}

void SettingsNotifier::chooseNotationStyle(const QString &id)
{
    runLogged(setNotationStyle(ChordNotationStyle(id)));
}

void SettingsNotifier::chooseNotationSystem(const QString &id)
{
    runLogged(setNotationSystem(MusicalNotationSystem(id)));
}

void SettingsNotifier::changeInlineChordAutocomplete(bool enabled)
{
    runLogged(setInlineChordAutocomplete(enabled));
}

void SettingsNotifier::changeUseUnifiedWorkspaceScope(bool enabled)
{
    runLogged(setUseUnifiedWorkspaceScope(enabled));
}

void SettingsNotifier::queueRemotePatch(const Json &changes)
{
    // A change made while the service's copy is applied stays on this device.
    if (m_isApplyingRemoteSettings)
        return;
    // Merging by key keeps only the latest value: two changes of notation_style and one of
    // inline_chord_autocomplete leave a patch with two keys.
    for (const auto &[key, value] : changes.items())
        m_pendingRemotePatch[key] = value;
    // Each change starts the delay again: changes at 0 ms and 500 ms go out together at 1200 ms.
    m_remotePatchTimer->start(kPatchDelay, [this] {
        if (!mounted())
            return;
        // Leaves an empty object behind, so changes made while the request runs gather in a patch
        // of their own.
        sendRemotePatch(std::exchange(m_pendingRemotePatch, Json::object()));
    });
}

// Takes its own copy of the changes, which is what allows them to be put back after a failure. No
// retry is scheduled; they wait for the next change to start the timer.
QCoro::Task<> SettingsNotifier::sendRemotePatch(Json changes)
{
    if (changes.empty())
        co_return;
    auto alive = aliveGuard();
    try {
        const auto repository = ref().read(userRepositoryProvider);
        const UserAppSettingsResponse reply = co_await repository->updateAppSettings(changes);
        static_cast<void>(reply); // the state already holds these values
    } catch (const std::exception &error) {
        qCInfo(lcSettings) << "Settings not sent; they go out with the next change:"
                           << error.what();
        // The pending patch belongs to the holder, so it can only be refilled while the holder
        // exists.
        if (!alive)
            co_return;
        // A key changed again meanwhile keeps its newer value.
        for (const auto &[key, value] : changes.items()) {
            // If notation_style failed with "a" and "b" was chosen during the request, "b" stays;
            // a key not changed since returns with its failed value.
            if (!m_pendingRemotePatch.contains(key))
                m_pendingRemotePatch[key] = value;
        }
    }
}

const NotifierProvider<SettingsNotifier> settingsNotifierProvider{u"settingsNotifierProvider"_s};

} // namespace melodeck
