/*
 * Translates presentation styles and custom slides to the JSON settings the service keeps, and
 * reads styles back. Writing starts from one full style map: the snapshot adds the song slide
 * options to it, and a countdown slide removes what it doesn't use and adds its own keys. Reading
 * starts from the style's default fields and replaces them key by key, so a partial map still
 * gives a complete style. Image addresses are read from a separate resolved map and are not
 * written back. Malformed colour texts throw, while unknown ids fall back to defaults.
 */
#include "features/lyrics_presentation/presentation_settings_codec.h"

#include "features/lyrics_presentation/lyrics_presentation_state.h"
#include "features/lyrics_presentation/presentation_record_helpers.h"
#include "models/api/json_reader.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

std::string idJson(const QString &id)
{
    return id.toStdString();
}

// The written form has three alignments for six members, so the mapping loses detail: start is
// stored as left and reads back as left, and justify comes back as center.
QString serviceTextAlign(PresentationTextAlign align)
{
    switch (align) {
    case PresentationTextAlign::left:
    case PresentationTextAlign::start:
        return u"left"_s;
    case PresentationTextAlign::right:
    case PresentationTextAlign::end:
        return u"right"_s;
    case PresentationTextAlign::center:
    case PresentationTextAlign::justify:
        return u"center"_s;
    }
    return u"center"_s;
}

// Limits the value to the int range before narrowing, so 3000000000 becomes 2147483647 instead of
// wrapping to a negative number.
int toInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// Skips the leading character and reads the rest as hexadecimal with alpha first: "#FF102030"
// gives 0xFF102030, an opaque colour. Throws RecordFormatError when no digits follow or they can't
// be read.
QRgb parseServerColor(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.mid(1).toULongLong(&ok, 16);
    if (text.size() < 2 || !ok)
        throw RecordFormatError("presentation settings: \"" + text.toStdString() +
                                "\" is not a colour");
    // Longer digit strings keep only their lowest 32 bits.
    return QRgb(value & 0xFFFFFFFFu);
}

QRgb colorAt(const JsonReader &reader, std::string_view key, QRgb fallback)
{
    const Json *value = reader.value(key);
    return value ? readServerColor(*value, fallback) : fallback;
}

} // namespace

// Pads to eight digits so that a zero alpha isn't dropped: 0x00FF8000 becomes "#00FF8000".
// parseServerColor reads this form back to the same value.
QString serverColor(QRgb color)
{
    return u"#%1"_s.arg(color, 8, 16, QChar(u'0')).toUpper();
}

// The fallback covers only values that aren't strings, such as null or a number. A string that is
// no colour throws, so callers must be ready for that even though they pass a fallback.
QRgb readServerColor(const Json &value, QRgb fallback)
{
    if (!value.is_string())
        return fallback;
    return parseServerColor(QString::fromStdString(value.get<std::string>()));
}

// Writes the style fields that song slides share. The background image fit and the countdown
// alignments are left out here; presentationSlideSettings adds them for countdown slides. A key
// added here also reaches those slides unless it joins the erase list there.
PresentationSettingsMap presentationStyleSettings(const LyricsPresentationStyle &style)
{
    Json colors = Json::array();
    // Colours go out as texts in the same form as the single colours, in gradient order.
    for (const QRgb color : style.backgroundGradientColors())
        colors.push_back(serverColor(color).toStdString());
    return Json{{"font_family", style.fontFamily().toStdString()},
                {"font_scale", style.fontScale()},
                {"font_weight", int(style.fontWeight())},
                {"line_height", style.lineHeight()},
                {"text_align", idJson(serviceTextAlign(style.textAlign()))},
                {"uppercase_lyrics", style.uppercaseLyrics()},
                {"note_enabled", style.noteEnabled()},
                {"note_position", idJson(presentationId(style.notePosition()))},
                {"text_color", serverColor(style.textColor()).toStdString()},
                {"text_color_hue", style.textColorHue()},
                {"text_color_darken_percent", style.textColorDimLevel()},
                {"background_mode", idJson(presentationId(style.backgroundMode()))},
                {"background_color", serverColor(style.backgroundColor()).toStdString()},
                {"background_color_hue", style.backgroundColorHue()},
                {"solid_background_darken_percent", style.solidBackgroundDimLevel()},
                {"regenerate_background_on_song_change", style.regenerateBackgroundOnSongChange()},
                {"background_gradient_colors", colors},
                {"background_gradient_angle", style.backgroundGradientAngle()},
                {"background_vignette", style.backgroundVignette()},
                {"background_glow", style.backgroundGlow()},
                {"background_contrast_scrim", style.backgroundContrastScrim()},
                {"generated_background_darken_percent", style.generatedBackgroundDimLevel()},
                {"background_image_source", idJson(presentationId(style.backgroundImageSource()))},
                {"background_template_id", optionalTextJson(style.backgroundTemplateId())},
                {"uploaded_background_image_id", style.uploadedBackgroundImageId()
                                                     ? Json(*style.uploadedBackgroundImageId())
                                                     : Json()},
                {"image_background_darken_percent", style.imageBackgroundDimLevel()},
                {"aspect_ratio", idJson(presentationId(style.aspectRatio()))}};
}

// Takes the draft style, so edits that are still in the draft are part of the snapshot.
PresentationSettingsMap presentationSettingsSnapshot(const LyricsPresentationState &state)
{
    Json snapshot = presentationStyleSettings(state.draftStyle());
    snapshot["max_lines_per_slide"] = state.maxLinesPerSlide();
    snapshot["split_songs_into_columns"] = state.splitSongsIntoColumns();
    snapshot["append_blank_song_slide"] = state.appendBlankSongSlide();
    return snapshot;
}

// Accepts maps that aren't objects and treats them as empty, which yields a style made of
// defaults. Wrong content inside an object can still throw, for example a malformed colour.
LyricsPresentationStyle presentationStyleFromSettings(const PresentationSettingsMap &settings,
                                                      const PresentationSettingsMap &resolved)
{
    // A named local, so the object outlives both readers even if they only refer to it.
    const Json emptyObject = Json::object();
    const JsonReader r(settings.is_object() ? settings : emptyObject, "presentation settings");
    const JsonReader resolvedReader(resolved.is_object() ? resolved : emptyObject,
                                    "presentation settings resolved");
    // d stays untouched as the source of defaults, while f collects the result.
    const LyricsPresentationStyle::Fields d;
    LyricsPresentationStyle::Fields f;
    f.backgroundMode = backgroundModeFromId(r.optionalText("background_mode"));
    f.noteEnabled = r.optionalBool("note_enabled", d.noteEnabled);
    f.notePosition = notePositionFromId(r.optionalText("note_position"));
    f.fontFamily = r.optionalText("font_family", d.fontFamily);
    f.fontScale = r.optionalReal("font_scale", d.fontScale);
    // Stored weights are checked after reading: 600 is kept, 650 turns bold.
    f.fontWeight = presentationFontWeight(r.optionalTruncatedInt("font_weight", d.fontWeight));
    f.lineHeight = r.optionalReal("line_height", d.lineHeight);
    const auto align = r.optionalText("text_align");
    // Anything but "left" or "right", including an absent value, reads as center. This matches the
    // three texts serviceTextAlign writes.
    f.textAlign = align == u"left"_s    ? PresentationTextAlign::left
                  : align == u"right"_s ? PresentationTextAlign::right
                                        : PresentationTextAlign::center;
    f.uppercaseLyrics = r.optionalBool("uppercase_lyrics", d.uppercaseLyrics);
    f.textColor = colorAt(r, "text_color", d.textColor);
    f.textColorHue = r.optionalReal("text_color_hue", d.textColorHue);
    f.textColorDimLevel = toInt(r.optionalTruncatedInt("text_color_darken_percent", 0));
    // Derived from the mode, not read from a key of its own, so the two fields can't disagree. The
    // mode must therefore be set first.
    f.useGeneratedBackground = f.backgroundMode == LyricsPresentationBackgroundMode::generated;
    f.backgroundColor = colorAt(r, "background_color", d.backgroundColor);
    f.backgroundColorHue = r.optionalReal("background_color_hue", d.backgroundColorHue);
    f.solidBackgroundDimLevel = toInt(r.optionalTruncatedInt("solid_background_darken_percent", 0));
    f.regenerateBackgroundOnSongChange =
        r.optionalBool("regenerate_background_on_song_change", d.regenerateBackgroundOnSongChange);
    if (const Json *colors = r.value("background_gradient_colors")) {
        if (!colors->is_array())
            r.fail("background_gradient_colors", "must be a list");
        // An entry that isn't a string becomes opaque black, so the colours after it keep their
        // positions. A string that is no colour throws instead, as for the single colours.
        for (const Json &color : *colors)
            f.backgroundGradientColors.append(
                color.is_string()
                    ? parseServerColor(QString::fromStdString(color.get<std::string>()))
                    : QRgb(0xFF000000));
    }
    f.backgroundGradientAngle =
        r.optionalReal("background_gradient_angle", d.backgroundGradientAngle);
    f.backgroundVignette = r.optionalReal("background_vignette", d.backgroundVignette);
    f.backgroundGlow = r.optionalReal("background_glow", d.backgroundGlow);
    f.backgroundContrastScrim =
        r.optionalReal("background_contrast_scrim", d.backgroundContrastScrim);
    f.generatedBackgroundDimLevel =
        toInt(r.optionalTruncatedInt("generated_background_darken_percent", 0));
    f.backgroundImageSource =
        backgroundImageSourceFromId(r.optionalText("background_image_source"));
    f.backgroundImageFit = documentFitFromId(r.optionalText("background_image_fit"));
    f.backgroundTemplateId = r.optionalText("background_template_id");
    // The addresses come from the resolved map while the matching ids come from the settings, so a
    // style can hold an id without an address when nothing was resolved.
    f.backgroundTemplateUrl = resolvedReader.optionalText("background_template_url");
    f.uploadedBackgroundImageId = r.optionalInt("uploaded_background_image_id");
    f.uploadedBackgroundImageUrl = resolvedReader.optionalText("uploaded_background_image_url");
    f.imageBackgroundDimLevel = toInt(r.optionalTruncatedInt("image_background_darken_percent", 0));
    f.aspectRatio = aspectRatioFromId(r.optionalText("aspect_ratio"));
    f.countdownHorizontalAlignment =
        toInt(r.optionalTruncatedInt("countdown_horizontal_alignment", 50));
    f.countdownVerticalAlignment =
        toInt(r.optionalTruncatedInt("countdown_vertical_alignment", 50));
    return LyricsPresentationStyle(std::move(f));
}

// Countdown slides get a nearly full style map; video and document slides get just a fit and a
// darkening level.
PresentationSettingsMap presentationSlideSettings(const LyricsPresentationCustomSlide &slide)
{
    const LyricsPresentationStyle &style = slide.style();
    if (slide.isCountdown()) {
        Json settings = presentationStyleSettings(style);
        // These keys apply to song slides and are removed after the shared map is built. Erasing a
        // key that isn't there does nothing, so the list tolerates changes to that map.
        for (const char *key :
             {"line_height", "text_align", "uppercase_lyrics", "note_enabled", "note_position",
              "regenerate_background_on_song_change", "aspect_ratio"})
            settings.erase(key);
        settings["background_image_fit"] = idJson(presentationId(style.backgroundImageFit()));
        // Whole seconds only, with the fraction cut off: 90.9 seconds is written as 90.
        settings["countdown_duration_seconds"] =
            std::chrono::duration_cast<std::chrono::seconds>(slide.countdownDuration()).count();
        settings["countdown_horizontal_alignment"] = style.countdownHorizontalAlignment();
        settings["countdown_vertical_alignment"] = style.countdownVerticalAlignment();
        settings["countdown_hide_zero_hours"] = slide.hideCountdownHoursWhenZero();
        settings["countdown_last_seconds_highlight_enabled"] =
            slide.countdownLastSecondsHighlightEnabled();
        settings["countdown_last_seconds_threshold"] = slide.countdownLastSecondsThreshold();
        return settings;
    }
    const bool video = slide.isVideo();
    // The key name and the value switch on the same flag, so a video's fit is never written under
    // the document key. The darkening level is the style's solid background one, stored here under
    // a different name than in the style map.
    return Json{{video ? "video_fit" : "image_fit",
                 idJson(presentationId(video ? slide.videoFit() : slide.documentFit()))},
                {"media_background_darken_percent", style.solidBackgroundDimLevel()}};
}

} // namespace melodeck
