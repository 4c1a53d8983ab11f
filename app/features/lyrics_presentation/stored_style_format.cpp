#include "features/lyrics_presentation/stored_style_format.h"

#include "features/lyrics_presentation/generated_background.h"
#include "features/lyrics_presentation/presentation_record_helpers.h"
#include "models/api/json_reader.h"
#include "json/bounded_json.h"

#include <algorithm>
#include <cmath>

using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// The preference and the payload differ in a few keys only.
enum class StoredForm { preference, payload };

int roundedPercent(double value)
{
    return int(std::clamp(std::round(value), 0.0, 100.0));
}

QRgb argbOf(qint64 value)
{
    return QRgb(quint64(value) & 0xFFFFFFFFu);
}

LyricsPresentationStyle readStoredStyle(const Json &json, StoredForm form)
{
    const JsonReader r(json, form == StoredForm::preference ? "stored presentation style"
                                                            : "presentation payload style");
    const LyricsPresentationStyle::Fields d;
    LyricsPresentationStyle::Fields f;
    f.fontWeight = presentationFontWeight(r.optionalInt("font_weight", d.fontWeight));
    f.textAlign = presentationTextAlignFromIndex(r.optionalInt("text_align", 2));
    const auto mode = r.optionalText("background_mode");
    f.useGeneratedBackground = r.optionalBool("use_generated_background", false);
    f.backgroundMode = mode                       ? backgroundModeFromId(mode)
                       : f.useGeneratedBackground ? LyricsPresentationBackgroundMode::generated
                                                  : LyricsPresentationBackgroundMode::solid;
    f.fontScale = r.optionalReal("font_scale", d.fontScale);
    f.textColor = argbOf(r.optionalInt("text_color", d.textColor));
    f.textColorDimLevel = backgroundDarkenPercentForKey(json, "text_color_darken_percent", 0);
    f.backgroundColor = argbOf(r.optionalInt("background_color", d.backgroundColor));
    f.textColorHue = normalizePresentationHue(r.optionalReal("text_color_hue", d.textColorHue));
    f.backgroundColorHue =
        normalizePresentationHue(r.optionalReal("background_color_hue", d.backgroundColorHue));
    f.fontFamily = r.optionalText("font_family", d.fontFamily);
    f.lineHeight = r.optionalReal("line_height", d.lineHeight);
    f.countdownHorizontalAlignment =
        int(r.optionalTruncatedInt("countdown_horizontal_alignment", 50));
    f.countdownVerticalAlignment = int(r.optionalTruncatedInt("countdown_vertical_alignment", 50));
    f.uppercaseLyrics = r.optionalBool("uppercase_lyrics", false);
    f.noteEnabled = r.optionalBool("note_enabled", false);
    f.notePosition = notePositionFromId(r.optionalText("note_position"));
    f.aspectRatio = aspectRatioFromId(r.optionalText("aspect_ratio"));
    if (const auto colors = r.optionalIntList("background_gradient_colors")) {
        for (const qint64 color : *colors)
            f.backgroundGradientColors.append(argbOf(color));
    }
    f.backgroundGradientAngle =
        r.optionalReal("background_gradient_angle", d.backgroundGradientAngle);
    f.backgroundVignette = r.optionalReal("background_vignette", d.backgroundVignette);
    f.backgroundGlow = r.optionalReal("background_glow", d.backgroundGlow);
    f.backgroundContrastScrim =
        r.optionalReal("background_contrast_scrim", d.backgroundContrastScrim);
    const int legacy = backgroundDarkenPercentFromJson(json);
    const bool solid = f.backgroundMode == LyricsPresentationBackgroundMode::solid;
    const bool generated = f.backgroundMode == LyricsPresentationBackgroundMode::generated;
    f.solidBackgroundDimLevel =
        backgroundDarkenPercentForKey(json, "solid_background_darken_percent", solid ? legacy : 50);
    f.generatedBackgroundDimLevel = backgroundDarkenPercentForKey(
        json, "generated_background_darken_percent", generated ? legacy : 0);
    f.imageBackgroundDimLevel =
        backgroundDarkenPercentForKey(json, "image_background_darken_percent", 0);
    f.backgroundImageSource =
        backgroundImageSourceFromId(r.optionalText("background_image_source"));
    f.backgroundImageFit = documentFitFromId(r.optionalText("background_image_fit"));
    f.backgroundTemplateId = r.optionalText("background_template_id");
    if (r.has("uploaded_background_image_id"))
        f.uploadedBackgroundImageId = r.optionalTruncatedInt("uploaded_background_image_id", 0);
    f.uploadedBackgroundImageUrl = r.optionalText("uploaded_background_image_url");
    f.uploadedBackgroundImageBase64 = r.optionalText("uploaded_background_image_base64");
    if (form == StoredForm::preference) {
        f.regenerateBackgroundOnSongChange =
            r.optionalBool("regenerate_background_on_song_change", true);
    } else {
        f.isBlanked = r.optionalBool("is_blanked", false);
        f.hideSongText = r.optionalBool("hide_song_text", false);
        f.backgroundTemplateUrl = r.optionalText("background_template_public_url");
    }
    return LyricsPresentationStyle(std::move(f));
}

// Both forms in their key order: the payload carries the blank, hide-text and template-address
// keys, the preference the regenerate flag.
Json writeStoredStyle(const LyricsPresentationStyle &style, StoredForm form)
{
    const bool payload = form == StoredForm::payload;
    Json colors = Json::array();
    for (const QRgb color : style.backgroundGradientColors())
        colors.push_back(color);
    Json json{{"font_scale", style.fontScale()},
              {"text_color", style.textColor()},
              {"text_color_darken_percent", style.textColorDimLevel()},
              {"background_color", style.backgroundColor()},
              {"text_color_hue", style.textColorHue()},
              {"background_color_hue", style.backgroundColorHue()},
              {"font_family", style.fontFamily().toStdString()},
              {"font_weight", int(style.fontWeight())},
              {"text_align", presentationTextAlignIndex(style.textAlign())},
              {"line_height", style.lineHeight()},
              {"countdown_horizontal_alignment", style.countdownHorizontalAlignment()},
              {"countdown_vertical_alignment", style.countdownVerticalAlignment()},
              {"uppercase_lyrics", style.uppercaseLyrics()},
              {"note_enabled", style.noteEnabled()},
              {"note_position", presentationId(style.notePosition()).toStdString()}};
    if (payload) {
        json["is_blanked"] = style.isBlanked();
        json["hide_song_text"] = style.hideSongText();
    }
    json["aspect_ratio"] = presentationId(style.aspectRatio()).toStdString();
    json["background_mode"] = presentationId(style.backgroundMode()).toStdString();
    json["use_generated_background"] = style.useGeneratedBackground();
    if (!payload)
        json["regenerate_background_on_song_change"] = style.regenerateBackgroundOnSongChange();
    json["background_gradient_colors"] = colors;
    json["background_gradient_angle"] = style.backgroundGradientAngle();
    json["background_vignette"] = style.backgroundVignette();
    json["background_glow"] = style.backgroundGlow();
    json["background_contrast_scrim"] = style.backgroundContrastScrim();
    json["solid_background_darken_percent"] = style.solidBackgroundDimLevel();
    json["generated_background_darken_percent"] = style.generatedBackgroundDimLevel();
    json["image_background_darken_percent"] = style.imageBackgroundDimLevel();
    json["background_image_source"] = presentationId(style.backgroundImageSource()).toStdString();
    json["background_image_fit"] = presentationId(style.backgroundImageFit()).toStdString();
    json["background_template_id"] = optionalTextJson(style.backgroundTemplateId());
    if (payload)
        json["background_template_public_url"] = optionalTextJson(style.backgroundTemplateUrl());
    json["uploaded_background_image_id"] =
        style.uploadedBackgroundImageId() ? Json(*style.uploadedBackgroundImageId()) : Json();
    json["uploaded_background_image_url"] = optionalTextJson(style.uploadedBackgroundImageUrl());
    json["uploaded_background_image_base64"] =
        optionalTextJson(style.uploadedBackgroundImageBase64());
    return json;
}

} // namespace

Json styleToPrefsJson(const LyricsPresentationStyle &style)
{
    return writeStoredStyle(style, StoredForm::preference);
}

Json styleToJson(const LyricsPresentationStyle &style)
{
    return writeStoredStyle(style, StoredForm::payload);
}

std::optional<LyricsPresentationStyle> readStyleFromPrefs(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    try {
        const Json json = parseJson(text->toUtf8());
        if (!json.is_object())
            return std::nullopt;
        return readStoredStyle(json, StoredForm::preference);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

LyricsPresentationStyle styleFromJson(const Json &json)
{
    return readStoredStyle(json, StoredForm::payload);
}

int backgroundDarkenPercentForKey(const Json &json, std::string_view key, int fallback)
{
    const auto value = JsonReader(json, "presentation style").optionalReal(key);
    return value ? roundedPercent(*value) : fallback;
}

int backgroundDarkenPercentFromJson(const Json &json)
{
    const JsonReader r(json, "presentation style");
    if (const auto percent = r.optionalReal("background_darken_percent"))
        return roundedPercent(*percent);
    if (const auto level = r.optionalReal("generated_background_dim_level"))
        return roundedPercent(std::round(*level) * 10);
    return 0;
}

} // namespace melodeck
