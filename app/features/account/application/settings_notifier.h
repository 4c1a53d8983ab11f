#pragma once

#include "async/clock_timer.h"
#include "features/account/application/settings_preferences.h"
#include "features/account/domain/settings_state.h"
#include "models/api/user_app_settings_response.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>

#include <memory>

namespace melodeck {

// Owns the signed-in user's general settings: loads them from the preferences for the
// current account and device (again whenever either changes), stores every change at once,
// sends the notation and inline suggestions to the service 700 ms after the last change,
// and takes the service's copy whenever the current user's record arrives.
class SettingsNotifier : public Notifier<SettingsState>
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString notationStyle READ notationStyleId NOTIFY stateChanged)
    Q_PROPERTY(QString notationSystem READ notationSystemId NOTIFY stateChanged)
    Q_PROPERTY(bool inlineChordAutocomplete READ inlineChordAutocomplete NOTIFY stateChanged)
    Q_PROPERTY(bool useUnifiedWorkspaceScope READ useUnifiedWorkspaceScope NOTIFY stateChanged)
public:
    static constexpr Milliseconds kPatchDelay{700};

    explicit SettingsNotifier(Ref &ref);

    QString notationStyleId() const { return state().notationStyle.id(); }
    QString notationSystemId() const { return state().notationSystem.id(); }
    bool inlineChordAutocomplete() const { return state().inlineChordAutocomplete; }
    bool useUnifiedWorkspaceScope() const { return state().useUnifiedWorkspaceScope; }
    const std::optional<QString> &accountEmail() const { return m_accountEmail; }
    // Changes not sent yet, each with its latest value; the next patch carries them.
    const nlohmann::ordered_json &pendingRemotePatch() const { return m_pendingRemotePatch; }

    // Each stores first (a failed write throws PreferencesError and changes nothing), then
    // publishes; the first three also queue their change for the service.
    QCoro::Task<> setNotationStyle(ChordNotationStyle style);
    QCoro::Task<> setNotationSystem(MusicalNotationSystem system);
    QCoro::Task<> setInlineChordAutocomplete(bool enabled);
    QCoro::Task<> setUseUnifiedWorkspaceScope(bool enabled);
    // No id: the system's default input. An id without a label keeps the id as its label.
    QCoro::Task<> setMicrophoneInputDevice(std::optional<QString> id, std::optional<QString> label);
    // The service's copy wins: a change not yet sent is dropped, and nothing is sent back.
    QCoro::Task<> applyRemoteSettings(UserAppSettingsResponse settings);

    // The screens' calls; a failed write is logged and leaves the setting as it was.
    Q_INVOKABLE void chooseNotationStyle(const QString &id);
    Q_INVOKABLE void chooseNotationSystem(const QString &id);
    Q_INVOKABLE void changeInlineChordAutocomplete(bool enabled);
    Q_INVOKABLE void changeUseUnifiedWorkspaceScope(bool enabled);

private:
    struct Scope
    {
        SettingsPreferences preferences;
        std::optional<QString> accountEmail;
    };
    SettingsNotifier(Ref &ref, Scope scope);
    static Scope scopeOf(Ref &ref);
    void queueRemotePatch(const nlohmann::ordered_json &changes);
    QCoro::Task<> sendRemotePatch(nlohmann::ordered_json changes);

    SettingsPreferences m_preferences;
    std::optional<QString> m_accountEmail;
    std::unique_ptr<ClockTimer> m_remotePatchTimer;
    nlohmann::ordered_json m_pendingRemotePatch = nlohmann::ordered_json::object();
    bool m_isApplyingRemoteSettings = false;
};

// One holder for the whole registry, never disposed.
extern const NotifierProvider<SettingsNotifier> settingsNotifierProvider;

} // namespace melodeck
