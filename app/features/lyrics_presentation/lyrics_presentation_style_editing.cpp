// Style edits: which style an edit lands in, the setters' clamps, and the backgrounds.
#include "features/lyrics_presentation/generated_background.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

namespace {

// Rounded half away from zero, clamped to 0..100; none for a value that is not a number.
std::optional<int> percent(double value)
{
    // The test comes first because rounding and clamping pass NaN through, and converting NaN to
    // int is undefined behaviour.
    if (std::isnan(value))
        return std::nullopt;
    // Clamping before the conversion keeps infinite and huge values within int: 1e300 gives 100,
    // -3 gives 0, 49.5 gives 50.
    return int(std::clamp(std::round(value), 0.0, 100.0));
}

// A gradient needs two colours, so a style with none or one counts as having no generated
// background.
bool hasGeneratedColors(const LyricsPresentationStyle &style)
{
    return style.backgroundGradientColors().size() >= 2;
}

} // namespace

// The edit goes to the active custom slide only if the state both says one is active and can
// supply it; otherwise it goes to the presentation's own style. Setters that use editStyle end up
// here.
void LyricsPresentationNotifier::updateDraftStyle(const LyricsPresentationStyle &style)
{
    if (state().isDraftCustomSlideActive() && state().draftCustomSlide())
        updateCustomSlideStyle(state().draftCustomSlideIndex(), style);
    else
        updatePresentationStyle(style);
}

void LyricsPresentationNotifier::updatePresentationStyle(const LyricsPresentationStyle &style)
{
    // Taken before setState, so that emitSettingsEdit gets the settings as they were before this
    // edit.
    const PresentationSettingsMap before = presentationSettingsSnapshot(state());
    // The draft slide index is passed back as it is; only the style is new.
    setState(state().syncLiveIfFollowing(state().draftSlideIndex(), style));
    emitSettingsEdit(before);
    // The state is read again after setState, so the queued style is the one now stored, not the
    // argument.
    queueStylePersistence(state().draftStyle());
}

// An index outside the list is ignored. The presentation's draft style is only read here, so the
// edit stays with the one slide.
void LyricsPresentationNotifier::updateCustomSlideStyle(int index,
                                                        const LyricsPresentationStyle &style)
{
    const CustomSlides &slides = state().draftCustomSlides();
    if (index < 0 || index >= slides.size())
        return;
    // The slide takes the presentation's aspect ratio whatever ratio the given style carries, so a
    // style edit cannot give one slide a shape of its own. The ratio itself is changed through
    // setAspectRatio.
    const LyricsPresentationStyle own =
        style.copyWith({.aspectRatio = state().draftStyle().aspectRatio()});
    updateActiveCustomSlide(index, slides.at(index).copyWith({.style = own}));
}

// The changes are laid over the style now active, and the complete result is stored. A setter
// therefore names just the fields it means to alter, and related fields must go into one call to
// land in one edit.
void LyricsPresentationNotifier::editStyle(const LyricsPresentationStyle::Changes &changes)
{
    updateDraftStyle(state().activeRenderableStyle().copyWith(changes));
}

void LyricsPresentationNotifier::setFontScale(double scale)
{
    // A value outside the range is pulled to the nearer end instead of being refused: 2.0 is
    // stored as 1.7, 0.1 as 0.45.
    editStyle({.fontScale = std::clamp(scale, 0.45, 1.7)});
}

void LyricsPresentationNotifier::setLineHeight(double height)
{
    // The same treatment as the font scale: 1.0 is stored as 1.05, 3.0 as 2.9.
    editStyle({.lineHeight = std::clamp(height, 1.05, 2.9)});
}

void LyricsPresentationNotifier::setFontWeight(QFont::Weight weight)
{
    editStyle({.fontWeight = presentationFontWeight(weight)});
}

void LyricsPresentationNotifier::setTextAlign(PresentationTextAlign align)
{
    editStyle({.textAlign = align});
}

void LyricsPresentationNotifier::setUppercaseLyrics(bool on)
{
    editStyle({.uppercaseLyrics = on});
}

void LyricsPresentationNotifier::setNoteEnabled(bool on)
{
    editStyle({.noteEnabled = on});
}

void LyricsPresentationNotifier::setNotePosition(LyricsPresentationNotePosition position)
{
    editStyle({.notePosition = position});
}

void LyricsPresentationNotifier::setTextColor(QRgb color)
{
    // Colour and hue are stored separately, so both are written in one edit; the colour alone
    // would leave the hue of the previous one behind.
    editStyle({.textColor = color, .textColorHue = presentationHueOfColor(color)});
}

void LyricsPresentationNotifier::setTextColorHue(double hue)
{
    // Colour and stored hue both derive from the same normalized value, so they cannot disagree.
    const double normalized = normalizePresentationHue(hue);
    editStyle({.textColor = presentationColorFromHue(normalized), .textColorHue = normalized});
}

void LyricsPresentationNotifier::setTextColorDimLevel(double level)
{
    const auto dim = percent(level);
    // The comparison uses the rounded value: with 50 stored, 50.3 rounds to 50 and makes no edit,
    // so nothing is emitted or queued for it. NaN gives no level and is dropped as well.
    if (dim && *dim != state().activeRenderableStyle().textColorDimLevel())
        editStyle({.textColorDimLevel = dim});
}

void LyricsPresentationNotifier::setBackgroundColor(QRgb color)
{
    // Picking a colour also switches the background to solid, which takes both the mode and the
    // flag. The gradient colours are not named here, so useGeneratedBackground can return to them.
    editStyle({.backgroundColor = color,
               .backgroundColorHue = presentationHueOfColor(color),
               .backgroundMode = LyricsPresentationBackgroundMode::solid,
               .useGeneratedBackground = false});
}

void LyricsPresentationNotifier::setBackgroundColorHue(double hue)
{
    const double normalized = normalizePresentationHue(hue);
    editStyle({.backgroundColor = presentationColorFromHue(normalized),
               .backgroundColorHue = normalized,
               .backgroundMode = LyricsPresentationBackgroundMode::solid,
               .useGeneratedBackground = false});
}

// Solid, generated and image backgrounds each have a dim level of their own. Setting one leaves
// the mode alone, so it does not switch the background.
void LyricsPresentationNotifier::setSolidBackgroundDimLevel(double level)
{
    const auto dim = percent(level);
    if (dim && *dim != state().activeRenderableStyle().solidBackgroundDimLevel())
        editStyle({.solidBackgroundDimLevel = dim});
}

void LyricsPresentationNotifier::setGeneratedBackgroundDimLevel(double level)
{
    const auto dim = percent(level);
    if (dim && *dim != state().activeRenderableStyle().generatedBackgroundDimLevel())
        editStyle({.generatedBackgroundDimLevel = dim});
}

void LyricsPresentationNotifier::setImageBackgroundDimLevel(double level)
{
    const auto dim = percent(level);
    if (dim && *dim != state().activeRenderableStyle().imageBackgroundDimLevel())
        editStyle({.imageBackgroundDimLevel = dim});
}

void LyricsPresentationNotifier::setCountdownHorizontalAlignment(double value)
{
    // Only NaN is dropped here. Unlike the dim levels, a place equal to the stored one still goes
    // through as an edit.
    if (const auto place = percent(value))
        editStyle({.countdownHorizontalAlignment = place});
}

void LyricsPresentationNotifier::setCountdownVerticalAlignment(double value)
{
    if (const auto place = percent(value))
        editStyle({.countdownVerticalAlignment = place});
}

// Switching on makes sure there are colours to show, generating them if there are fewer than two;
// switching off never generates. The new colours and the switch go out as one edit, and the mode
// is not set here.
void LyricsPresentationNotifier::setRegenerateBackgroundOnSongChange(bool on)
{
    LyricsPresentationStyle style = state().activeRenderableStyle();
    if (on && !hasGeneratedColors(style))
        style = generatedBackgroundStyle(style, *m_random);
    updateDraftStyle(style.copyWith({.regenerateBackgroundOnSongChange = on}));
}

// Makes a new background even when the style already has one. Mode and flag are applied after the
// generation, so they hold whatever style it returns.
void LyricsPresentationNotifier::generateBackground()
{
    updateDraftStyle(generatedBackgroundStyle(state().activeRenderableStyle(), *m_random)
                         .copyWith({.backgroundMode = LyricsPresentationBackgroundMode::generated,
                                    .useGeneratedBackground = true}));
}

// Goes back to the gradient the style already carries and generates one only if it has fewer than
// two colours, so a detour through a solid colour keeps the old gradient.
void LyricsPresentationNotifier::useGeneratedBackground()
{
    LyricsPresentationStyle style = state().activeRenderableStyle();
    if (!hasGeneratedColors(style))
        style = generatedBackgroundStyle(style, *m_random);
    updateDraftStyle(style.copyWith({.backgroundMode = LyricsPresentationBackgroundMode::generated,
                                     .useGeneratedBackground = true}));
}

void LyricsPresentationNotifier::setFontFamily(const QString &family)
{
    editStyle({.fontFamily = family});
}

void LyricsPresentationNotifier::setCountdownBackgroundImageFit(LyricsPresentationDocumentFit fit)
{
    const auto slide = state().draftCustomSlide();
    // The fit is changed only while a countdown custom slide is active. The test for a missing
    // slide has to come before the call on it.
    if (!state().isDraftCustomSlideActive() || !slide || !slide->isCountdown() ||
        state().activeRenderableStyle().backgroundImageFit() == fit)
        return;
    editStyle({.backgroundImageFit = fit});
}

void LyricsPresentationNotifier::selectTemplateBackgroundImage(
    const PresentationBackgroundTemplateResponse &image)
{
    // The uploaded image is cleared in the same edit, so the style does not name two image sources
    // at once.
    editStyle({.backgroundMode = LyricsPresentationBackgroundMode::image,
               .useGeneratedBackground = false,
               .backgroundImageSource = LyricsPresentationBackgroundImageSource::template_,
               .backgroundTemplateId = image.id(),
               .backgroundTemplateUrl = image.publicUrl(),
               .clearUploadedBackgroundImage = true});
}

void LyricsPresentationNotifier::selectOrganizationBackgroundImage(
    const BackgroundImageResponse &image)
{
    // The mirror of the template case: the template is cleared, and the base64 field is
    // overwritten so that data of an earlier upload does not stay beside the new id.
    editStyle({.backgroundMode = LyricsPresentationBackgroundMode::image,
               .useGeneratedBackground = false,
               .backgroundImageSource = LyricsPresentationBackgroundImageSource::uploaded,
               .uploadedBackgroundImageId = image.id(),
               .uploadedBackgroundImageUrl = image.publicUrl(),
               .uploadedBackgroundImageBase64 = QString(),
               .clearBackgroundTemplate = true});
}

void LyricsPresentationNotifier::resolveSelectedTemplateBackgroundImage(
    const PresentationBackgroundTemplateResponse &image)
{
    const LyricsPresentationStyle style = state().activeRenderableStyle();
    // The URL is replaced only if the style still shows this very template under a different URL.
    // If template 7 is selected and template 5 is passed in, nothing changes.
    if (style.backgroundImageSource() != LyricsPresentationBackgroundImageSource::template_ ||
        style.backgroundTemplateId() != image.id() ||
        style.backgroundTemplateUrl() == image.publicUrl())
        return;
    editStyle({.backgroundTemplateUrl = image.publicUrl()});
}

void LyricsPresentationNotifier::useGeneratedBackgroundAfterUploadedImageDeleted()
{
    const LyricsPresentationStyle::Changes generated{
        .backgroundMode = LyricsPresentationBackgroundMode::generated,
        .useGeneratedBackground = true,
        .clearUploadedBackgroundImage = true};
    LyricsPresentationStyle style = state().activeRenderableStyle().copyWith(generated);
    // The same changes are applied again after generating, so the mode, the flag and the cleared
    // upload also hold for the newly made style.
    if (!hasGeneratedColors(style))
        style = generatedBackgroundStyle(style, *m_random).copyWith(generated);
    updateDraftStyle(style);
}

// Works on the presentation's draft style directly, even while a custom slide is active. Outside
// edit mode the live style follows at once; in edit mode it stays as it is.
void LyricsPresentationNotifier::setHideSongText(bool hide)
{
    const LyricsPresentationState &s = state();
    if (hide == s.draftStyle().hideSongText())
        return;
    const LyricsPresentationStyle style = s.draftStyle().copyWith({.hideSongText = hide});
    LyricsPresentationState::Changes changes{.draftStyle = style};
    if (!s.isEditMode())
        changes.liveStyle = style;
    setState(s.copyWith(changes));
}

void LyricsPresentationNotifier::setAspectRatio(LyricsPresentationAspectRatio ratio)
{
    const LyricsPresentationState &s = state();
    if (ratio == s.draftStyle().aspectRatio())
        return;
    const PresentationSettingsMap before = presentationSettingsSnapshot(s);
    LyricsPresentationState::Changes changes{.draftStyle =
                                                 s.draftStyle().copyWith({.aspectRatio = ratio})};
    // The live style takes over only the ratio and keeps its other values, which may differ from
    // the draft's.
    if (!s.isEditMode())
        changes.liveStyle = s.liveStyle().copyWith({.aspectRatio = ratio});
    setState(s.copyWith(changes));
    queueStylePersistence(state().draftStyle());
    emitSettingsEdit(before);
}

void LyricsPresentationNotifier::setDocumentCustomSlideFit(int index,
                                                           LyricsPresentationDocumentFit fit)
{
    // No slide comes back when the index does not hold a document slide, and then, as with an
    // unchanged fit, nothing is updated.
    const auto slide = customSlideOfType(index, LyricsPresentationCustomSlideType::document);
    if (slide && slide->documentFit() != fit)
        updateActiveCustomSlide(index, slide->copyWith({.documentFit = fit}));
}

void LyricsPresentationNotifier::setVideoCustomSlideFit(int index,
                                                        LyricsPresentationDocumentFit fit)
{
    const auto slide = customSlideOfType(index, LyricsPresentationCustomSlideType::video);
    if (slide && slide->videoFit() != fit)
        updateActiveCustomSlide(index, slide->copyWith({.videoFit = fit}));
}

} // namespace melodeck
