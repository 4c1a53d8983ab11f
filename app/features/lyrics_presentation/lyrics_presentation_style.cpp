/*
 * Builds changed copies of a presentation style and hashes styles for use as keys. A copy starts
 * from the current fields, takes the given changes, and has its optional image references emptied
 * last, so the source style is never touched. The hash folds the same fields that the defaulted
 * equality compares into one running seed, which keeps equal styles on equal hashes.
 */
#include "features/lyrics_presentation/lyrics_presentation_style.h"
#include "features/lyrics_presentation/presentation_record_helpers.h"

namespace melodeck {

// Each field needs its own line here: one that is added to Fields and Changes but not here would
// compile, and its changes would be dropped silently. Fields are applied independently, so giving
// only backgroundTemplateId leaves the previous backgroundTemplateUrl in place.
LyricsPresentationStyle LyricsPresentationStyle::copyWith(const Changes &c) const
{
    Fields f = m_fields;
    applyChange(f.fontScale, c.fontScale);
    applyChange(f.textColor, c.textColor);
    applyChange(f.textColorDimLevel, c.textColorDimLevel);
    applyChange(f.backgroundColor, c.backgroundColor);
    applyChange(f.textColorHue, c.textColorHue);
    applyChange(f.backgroundColorHue, c.backgroundColorHue);
    applyChange(f.fontFamily, c.fontFamily);
    applyChange(f.fontWeight, c.fontWeight);
    applyChange(f.textAlign, c.textAlign);
    applyChange(f.lineHeight, c.lineHeight);
    applyChange(f.countdownHorizontalAlignment, c.countdownHorizontalAlignment);
    applyChange(f.countdownVerticalAlignment, c.countdownVerticalAlignment);
    applyChange(f.uppercaseLyrics, c.uppercaseLyrics);
    applyChange(f.noteEnabled, c.noteEnabled);
    applyChange(f.notePosition, c.notePosition);
    applyChange(f.isBlanked, c.isBlanked);
    applyChange(f.hideSongText, c.hideSongText);
    applyChange(f.backgroundMode, c.backgroundMode);
    applyChange(f.useGeneratedBackground, c.useGeneratedBackground);
    applyChange(f.regenerateBackgroundOnSongChange, c.regenerateBackgroundOnSongChange);
    applyChange(f.backgroundGradientColors, c.backgroundGradientColors);
    applyChange(f.backgroundGradientAngle, c.backgroundGradientAngle);
    applyChange(f.backgroundVignette, c.backgroundVignette);
    applyChange(f.backgroundGlow, c.backgroundGlow);
    applyChange(f.backgroundContrastScrim, c.backgroundContrastScrim);
    applyChange(f.solidBackgroundDimLevel, c.solidBackgroundDimLevel);
    applyChange(f.generatedBackgroundDimLevel, c.generatedBackgroundDimLevel);
    applyChange(f.imageBackgroundDimLevel, c.imageBackgroundDimLevel);
    applyChange(f.backgroundImageSource, c.backgroundImageSource);
    applyChange(f.backgroundImageFit, c.backgroundImageFit);
    applyChange(f.backgroundTemplateId, c.backgroundTemplateId);
    applyChange(f.backgroundTemplateUrl, c.backgroundTemplateUrl);
    applyChange(f.uploadedBackgroundImageId, c.uploadedBackgroundImageId);
    applyChange(f.uploadedBackgroundImageUrl, c.uploadedBackgroundImageUrl);
    applyChange(f.uploadedBackgroundImageBase64, c.uploadedBackgroundImageBase64);
    applyChange(f.aspectRatio, c.aspectRatio);
    // Runs after the values are applied, which is what lets the flag win: with an id given and the
    // flag set, the id is written above and then reset here. Background mode and image source stay
    // as they were.
    if (c.clearBackgroundTemplate) {
        f.backgroundTemplateId.reset();
        f.backgroundTemplateUrl.reset();
    }
    if (c.clearUploadedBackgroundImage) {
        f.uploadedBackgroundImageId.reset();
        f.uploadedBackgroundImageUrl.reset();
        f.uploadedBackgroundImageBase64.reset();
    }
    return LyricsPresentationStyle(std::move(f));
}

// Leaving a field out would only cause more collisions, while hashing something that equality
// ignores would break lookups.
size_t qHash(const LyricsPresentationStyle &style, size_t seed)
{
    const auto &f = style.fields();
    seed = qHashMulti(seed, f.fontScale, f.textColor, f.textColorDimLevel, f.backgroundColor,
                      f.textColorHue, f.backgroundColorHue, f.fontFamily, int(f.fontWeight),
                      int(f.textAlign), f.lineHeight, f.countdownHorizontalAlignment,
                      f.countdownVerticalAlignment);
    // The gradient list is reduced to one hash over its colours in order, so the same colours in
    // another order normally hash differently.
    seed = qHashMulti(
        seed, f.uppercaseLyrics, f.noteEnabled, int(f.notePosition), f.isBlanked, f.hideSongText,
        int(f.backgroundMode), f.useGeneratedBackground, f.regenerateBackgroundOnSongChange,
        qHashRange(f.backgroundGradientColors.begin(), f.backgroundGradientColors.end()),
        f.backgroundGradientAngle, f.backgroundVignette, f.backgroundGlow);
    // An absent image id hashes like an id of -1; equality still tells the two apart, so this can
    // cost a collision but not a wrong match.
    seed = qHashMulti(seed, f.backgroundContrastScrim, f.solidBackgroundDimLevel,
                      f.generatedBackgroundDimLevel, f.imageBackgroundDimLevel,
                      int(f.backgroundImageSource), int(f.backgroundImageFit),
                      f.uploadedBackgroundImageId.value_or(-1), int(f.aspectRatio));
    // Each result is the seed of the next call, so the order of these four is part of the hash.
    seed = hashOptionalText(f.backgroundTemplateId, seed);
    seed = hashOptionalText(f.backgroundTemplateUrl, seed);
    seed = hashOptionalText(f.uploadedBackgroundImageUrl, seed);
    return hashOptionalText(f.uploadedBackgroundImageBase64, seed);
}

} // namespace melodeck
