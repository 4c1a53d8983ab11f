/*
 * Converts the user's app-wide settings from and to JSON. fromJson fills each missing key from a
 * default-built Fields, except the device id, which stays empty. toJson writes every stored
 * setting back under the key it was read from. The two key lists have to be kept in step: a
 * setting left out of toJson would come back as its default the next time the written JSON is
 * read, with no error.
 */
#include "models/api/user_app_settings_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

// No key is required, so an empty object yields the default settings. "inherited" and "device_id"
// are stored here, whereas SongSettingsResponse checks them and lets them go.
UserAppSettingsResponse UserAppSettingsResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "UserAppSettingsResponse");
    // One default-built record supplies every fallback, so a reply holding just "notation_style"
    // changes that setting and takes the rest from here. The defaults themselves are set where
    // Fields is declared, not in this function.
    const Fields defaults;
    // Only the guitar difficulty tolerates a real; the other integer keys must be integers.
    return UserAppSettingsResponse({
        .notationStyle = reader.optionalText("notation_style", defaults.notationStyle),
        .notationSystem = reader.optionalText("notation_system", defaults.notationSystem),
        .showSongPreviewControls =
            reader.optionalBool("show_song_preview_controls", defaults.showSongPreviewControls),
        .songPreviewFontSize =
            reader.optionalReal("song_preview_font_size", defaults.songPreviewFontSize),
        .songPreviewDiagramZoom =
            reader.optionalReal("song_preview_diagram_zoom", defaults.songPreviewDiagramZoom),
        .songPreviewGuitarDifficulty = reader.optionalTruncatedInt(
            "song_preview_guitar_difficulty", defaults.songPreviewGuitarDifficulty),
        .songPreviewChordSizeLevel =
            reader.optionalInt("song_preview_chord_size_level", defaults.songPreviewChordSizeLevel),
        .songPreviewTextAlign =
            reader.optionalInt("song_preview_text_align", defaults.songPreviewTextAlign),
        .songPreviewUppercaseLyrics = reader.optionalBool("song_preview_uppercase_lyrics",
                                                          defaults.songPreviewUppercaseLyrics),
        .songPreviewDimLyrics =
            reader.optionalBool("song_preview_dim_lyrics", defaults.songPreviewDimLyrics),
        .songPreviewShowLyrics =
            reader.optionalBool("song_preview_show_lyrics", defaults.songPreviewShowLyrics),
        .songPreviewShowChords =
            reader.optionalBool("song_preview_show_chords", defaults.songPreviewShowChords),
        .songPreviewColumns =
            reader.optionalInt("song_preview_columns", defaults.songPreviewColumns),
        .songPreviewChordColorIndex = reader.optionalInt("song_preview_chord_color_index",
                                                         defaults.songPreviewChordColorIndex),
        .songPreviewChordColorHue =
            reader.optionalReal("song_preview_chord_color_hue", defaults.songPreviewChordColorHue),
        .songPreviewChordColorIsWhite = reader.optionalBool("song_preview_chord_color_is_white",
                                                            defaults.songPreviewChordColorIsWhite),
        .songPreviewChordOpacity =
            reader.optionalReal("song_preview_chord_opacity", defaults.songPreviewChordOpacity),
        .appThemeIndex = reader.optionalText("app_theme_index", defaults.appThemeIndex),
        .inlineChordAutocomplete =
            reader.optionalBool("inline_chord_autocomplete", defaults.inlineChordAutocomplete),
        .inherited = reader.optionalBool("inherited", defaults.inherited),
        .deviceId = reader.optionalText("device_id"),
    });
}

// Writes the full set of settings, including those still at their defaults, so the reader of the
// result cannot tell a chosen value from a default one.
nlohmann::ordered_json UserAppSettingsResponse::toJson() const
{
    const Fields &f = m_fields;
    // The nested braces build a JSON object because each entry is a pair that starts with a
    // string. Numbers and booleans go in as they are and keep their JSON type, while QString
    // values are first turned into UTF-8 std::string. An ordered_json keeps the keys in the order
    // they are listed here.
    nlohmann::ordered_json json = {
        {"notation_style", f.notationStyle.toStdString()},
        {"notation_system", f.notationSystem.toStdString()},
        {"show_song_preview_controls", f.showSongPreviewControls},
        {"song_preview_font_size", f.songPreviewFontSize},
        {"song_preview_diagram_zoom", f.songPreviewDiagramZoom},
        {"song_preview_guitar_difficulty", f.songPreviewGuitarDifficulty},
        {"song_preview_chord_size_level", f.songPreviewChordSizeLevel},
        {"song_preview_text_align", f.songPreviewTextAlign},
        {"song_preview_uppercase_lyrics", f.songPreviewUppercaseLyrics},
        {"song_preview_dim_lyrics", f.songPreviewDimLyrics},
        {"song_preview_show_lyrics", f.songPreviewShowLyrics},
        {"song_preview_show_chords", f.songPreviewShowChords},
        {"song_preview_columns", f.songPreviewColumns},
        {"song_preview_chord_color_index", f.songPreviewChordColorIndex},
        {"song_preview_chord_color_hue", f.songPreviewChordColorHue},
        {"song_preview_chord_color_is_white", f.songPreviewChordColorIsWhite},
        {"song_preview_chord_opacity", f.songPreviewChordOpacity},
        {"app_theme_index", f.appThemeIndex.toStdString()},
        {"inline_chord_autocomplete", f.inlineChordAutocomplete},
        {"inherited", f.inherited},
    };
    // Without a device id the key is left out rather than written as null, and reading the result
    // back gives an empty optional again. The test also guards the dereference below, which is
    // undefined on an empty optional.
    if (f.deviceId)
        json["device_id"] = f.deviceId->toStdString();
    return json;
}

} // namespace melodeck
