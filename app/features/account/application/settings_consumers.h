#pragma once

#include "features/account/domain/settings_state.h"
#include "features/chords/chord_notation.h"
#include "features/editor/inline_chord_autocomplete.h"
#include "features/song_recordings/ports/microphone_choice_port.h"
#include "models/api/user_app_settings_response.h"
#include "registry/notifier.h"
#include "registry/provider.h"
#include "theme/remote_settings_applier.h"

namespace melodeck {

// The notation pair of the settings, changed only when the pair changes, so chord displays
// that watch it are not rebuilt by other settings.
class ChordNotationHolder : public Notifier<ChordNotation>
{
    Q_OBJECT
public:
    explicit ChordNotationHolder(Ref &ref);
};

extern const NotifierProvider<ChordNotationHolder> settingsChordNotationProvider;

// The editor's inline suggestion switch, following the account settings and set through them.
class SettingsInlineChordAutocomplete final : public InlineChordAutocompleteNotifier
{
    Q_OBJECT
public:
    explicit SettingsInlineChordAutocomplete(Ref &ref);
    void setInlineChordAutocomplete(bool enabled) override;
};

// The recordings' microphone choice, following the account settings and set through them.
class SettingsMicrophoneChoice final : public MicrophoneChoiceNotifier
{
    Q_OBJECT
public:
    explicit SettingsMicrophoneChoice(Ref &ref);
    QCoro::Task<> setMicrophoneInputDevice(std::optional<QString> id,
                                           std::optional<QString> label) override;
};

// Hands the service's settings of every current-user record to the settings holder.
std::shared_ptr<RemoteSettingsApplier> settingsRemoteApplier(ProviderContainer &container);

// The viewer's display defaults as the settings hold them.
UserAppSettingsResponse accountDisplayDefaultsOf(const SettingsState &settings);

} // namespace melodeck
