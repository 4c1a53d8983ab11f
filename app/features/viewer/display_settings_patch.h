#pragma once

#include "features/viewer/song_preview_state.h"
#include "models/api/song_settings_response.h"
#include "models/api/user_app_settings_response.h"

#include <nlohmann/json.hpp>

namespace melodeck {

// The wire form of the viewer's display settings: write bodies hold only the keys
// they change, in a fixed order, with values clamped to what the service keeps.
namespace DisplaySettingsWire {
inline constexpr auto fontSize = "song_preview_font_size";
inline constexpr auto diagramZoom = "song_preview_diagram_zoom";
inline constexpr auto guitarDifficulty = "song_preview_guitar_difficulty";
inline constexpr auto chordSizeLevel = "song_preview_chord_size_level";
inline constexpr auto textAlign = "song_preview_text_align";
inline constexpr auto uppercaseLyrics = "song_preview_uppercase_lyrics";
inline constexpr auto dimLyrics = "song_preview_dim_lyrics";
inline constexpr auto showLyrics = "song_preview_show_lyrics";
inline constexpr auto showChords = "song_preview_show_chords";
inline constexpr auto columns = "song_preview_columns";
inline constexpr auto chordColorIndex = "song_preview_chord_color_index";
inline constexpr auto chordColorHue = "song_preview_chord_color_hue";
inline constexpr auto chordColorIsWhite = "song_preview_chord_color_is_white";
inline constexpr auto chordOpacity = "song_preview_chord_opacity";

double clampFontSize(double value);
double clampDiagramZoom(double value);
int clampGuitarDifficulty(qint64 value);
int clampChordSizeLevel(qint64 value);
int clampColumns(qint64 value);
int clampChordColorIndex(qint64 value);
double clampChordColorHue(double value);
double clampChordOpacity(double value);
int textAlignValue(PreviewTextAlign align);

// The keys whose values differ between the two states, with next's values.
nlohmann::ordered_json patchBetween(const SongPreviewState &base, const SongPreviewState &next);
// Every key of a set-list write but show lyrics.
nlohmann::ordered_json setlistBody(const SongPreviewState &state);
// The service's record onto the state; the transposition stays.
SongPreviewState applySettings(const SongPreviewState &state, const SongSettingsResponse &reply);
// The account's defaults onto the state, unclamped, with the lyrics shown.
SongPreviewState applyAccountDefaults(const SongPreviewState &state,
                                      const UserAppSettingsResponse &settings);
} // namespace DisplaySettingsWire

} // namespace melodeck
