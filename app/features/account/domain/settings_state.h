#pragma once

#include "features/chords/chord_notation_style.h"
#include "features/chords/musical_notation_system.h"

#include <QString>

#include <optional>

namespace melodeck {

enum class SongPreviewTextAlign { left, center };

// The signed-in user's general settings: the viewer's display defaults, the notation
// choice, inline chord suggestions, the shared workspace scope and the microphone. Replaced
// whole on every change.
struct SettingsState
{
    ChordNotationStyle notationStyle;
    MusicalNotationSystem notationSystem;
    bool showSongPreviewControls = true;
    double songPreviewFontSize = 18.0;
    double songPreviewDiagramZoom = 1.0;
    int songPreviewGuitarDifficulty = 1;
    int songPreviewChordSizeLevel = 1;
    SongPreviewTextAlign songPreviewTextAlign = SongPreviewTextAlign::left;
    bool songPreviewUppercaseLyrics = false;
    bool songPreviewDimLyrics = false;
    bool songPreviewShowChords = true;
    int songPreviewColumns = 1;
    int songPreviewChordColorIndex = 0;
    double songPreviewChordColorHue = 255.0;
    bool songPreviewChordColorIsWhite = true;
    double songPreviewChordOpacity = 1.0;
    bool useUnifiedWorkspaceScope = false;
    bool inlineChordAutocomplete = true;
    std::optional<QString> selectedMicrophoneInputDeviceId;
    std::optional<QString> selectedMicrophoneInputDeviceLabel;

    // Hidden lyrics became dimmed lyrics; lyrics always show.
    bool songPreviewShowLyrics() const { return true; }
    // The same settings with the system's default input.
    SettingsState withoutMicrophoneInputDevice() const;

    bool operator==(const SettingsState &other) const = default;
};

// The bounds every loaded or received display default is held to.
namespace SettingsBounds {
inline constexpr double minFontSize = 12.0, maxFontSize = 32.0;
inline constexpr double minDiagramZoom = 0.5, maxDiagramZoom = 2.0;
inline constexpr int minGuitarDifficulty = 1, maxGuitarDifficulty = 3;
inline constexpr int minChordSizeLevel = 0, maxChordSizeLevel = 3;
inline constexpr int minColumns = 1, maxColumns = 2;
inline constexpr int minChordColorIndex = 0, maxChordColorIndex = 9;
inline constexpr double minChordColorHue = 0.0, maxChordColorHue = 360.0;
inline constexpr double minChordOpacity = 0.35, maxChordOpacity = 1.0;
} // namespace SettingsBounds

} // namespace melodeck
