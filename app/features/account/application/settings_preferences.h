#pragma once

#include "features/account/domain/settings_state.h"
#include "models/api/user_app_settings_response.h"

#include <QString>

#include <optional>

namespace melodeck {

class PreferencesStore;

// Where the settings are cached: the display defaults and the notation per account on this
// installation (device keys), inline chord suggestions per account (account key), the
// workspace scope and the microphone once per installation (plain keys). A value stored
// with another kind than its setting reads as absent.
class SettingsPreferences
{
public:
    SettingsPreferences(PreferencesStore &store, QString deviceId,
                        std::optional<QString> accountEmail);

    QString deviceKey(const QString &name) const;
    // The account key of inline chord suggestions.
    QString accountKey() const;

    // The cached settings with the defaults for what is missing, numbers held to their bounds.
    SettingsState load() const;
    // Stores every value that comes from the service (lyrics always shown); a failing write
    // throws PreferencesError.
    void writeRemote(const SettingsState &applied) const;
    // The settings the screens change; each write throws PreferencesError on failure.
    void writeNotationStyle(const ChordNotationStyle &style) const;
    void writeNotationSystem(const MusicalNotationSystem &system) const;
    void writeInlineChordAutocomplete(bool enabled) const;
    void writeMicrophoneInputDevice(const QString &id, const QString &label) const;
    void removeMicrophoneInputDevice() const;

    PreferencesStore &store() const { return *m_store; }

private:
    PreferencesStore *m_store;
    QString m_deviceId;
    std::optional<QString> m_accountEmail;
};

// `current` with every value the service keeps taken from `remote`, numbers held to their
// bounds; the workspace scope and the microphone stay.
SettingsState withRemoteSettings(SettingsState current, const UserAppSettingsResponse &remote);

} // namespace melodeck
