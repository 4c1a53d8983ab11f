/*
 * Reads one song's display settings from JSON, filling gaps from the initial values declared in
 * Fields. A default-built Fields supplies the fallbacks, the reader replaces those whose keys are
 * present, and two further keys are read for their checks alone before the result is returned.
 */
#include "models/api/song_settings_response.h"

#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// Every key is optional here, so an empty object gives the default settings with no update time. A
// song sent with just "song_preview_columns": 2 gets two columns, font size 18.0 and the other
// defaults.
SongSettingsResponse SongSettingsResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongSettingsResponse");
    // Taking the fallbacks from Fields keeps them in one place: a default changed in the header
    // also changes what a missing key yields.
    const Fields defaults;
    // All the integer settings go through optionalTruncatedInt, unlike in UserAppSettingsResponse,
    // where the guitar difficulty alone does. "updated_at" gets no fallback, so its absence stays
    // visible as an empty optional.
    SongSettingsResponse settings({
        .songPreviewFontSize =
            reader.optionalReal("song_preview_font_size", defaults.songPreviewFontSize),
        .songPreviewDiagramZoom =
            reader.optionalReal("song_preview_diagram_zoom", defaults.songPreviewDiagramZoom),
        .songPreviewGuitarDifficulty = reader.optionalTruncatedInt(
            "song_preview_guitar_difficulty", defaults.songPreviewGuitarDifficulty),
        .songPreviewChordSizeLevel = reader.optionalTruncatedInt(
            "song_preview_chord_size_level", defaults.songPreviewChordSizeLevel),
        .songPreviewTextAlign =
            reader.optionalTruncatedInt("song_preview_text_align", defaults.songPreviewTextAlign),
        .songPreviewUppercaseLyrics = reader.optionalBool("song_preview_uppercase_lyrics",
                                                          defaults.songPreviewUppercaseLyrics),
        .songPreviewDimLyrics =
            reader.optionalBool("song_preview_dim_lyrics", defaults.songPreviewDimLyrics),
        .songPreviewShowLyrics =
            reader.optionalBool("song_preview_show_lyrics", defaults.songPreviewShowLyrics),
        .songPreviewShowChords =
            reader.optionalBool("song_preview_show_chords", defaults.songPreviewShowChords),
        .songPreviewColumns =
            reader.optionalTruncatedInt("song_preview_columns", defaults.songPreviewColumns),
        .songPreviewChordColorIndex = reader.optionalTruncatedInt(
            "song_preview_chord_color_index", defaults.songPreviewChordColorIndex),
        .songPreviewChordColorHue =
            reader.optionalReal("song_preview_chord_color_hue", defaults.songPreviewChordColorHue),
        .songPreviewChordColorIsWhite = reader.optionalBool("song_preview_chord_color_is_white",
                                                            defaults.songPreviewChordColorIsWhite),
        .songPreviewChordOpacity =
            reader.optionalReal("song_preview_chord_opacity", defaults.songPreviewChordOpacity),
        .source = reader.optionalText("source", defaults.source),
        .updatedAt = reader.optionalDateTime("updated_at"),
    });
    // Not kept, but malformed values still reject the settings.
    reader.optionalBool("inherited");
    reader.optionalText("device_id");
    // The settings are held in a local so that both checks above run before the caller receives
    // them.
    return settings;
}

} // namespace melodeck
