/*
 * Stands between the set list's presentation notifier and the inspector's view: state goes out as
 * maps, text ids and translated labels, and edits go back as calls on the notifier. Each change
 * the notifier reports runs through onStateChanged, which lets the video follower catch up, moves
 * the tab if the selection is new, and then emits `changed`. The tab is kept here, together with
 * the last slide tab, so that leaving the settings page can lead back to it. Without a notifier
 * the getters give empty or default values and the edits do nothing.
 */
#include "features/presentation_cockpit/inspector/presentation_inspector_state.h"

#include "features/lyrics_presentation/canvas/presentation_fonts.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/lyrics_presentation_video_playback_status.h"
#include "features/lyrics_presentation/presentation_display_texts.h"
#include "features/lyrics_presentation/presentation_enumerations.h"
#include "features/presentation_cockpit/inspector/inspector_selection.h"
#include "features/presentation_cockpit/inspector/preview_transport.h"
#include "features/presentation_cockpit/inspector/style_control_values.h"
#include "features/presentation_cockpit/workspace/inspector_tab_rules.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString alignId(PresentationTextAlign align)
{
    switch (align) {
    case PresentationTextAlign::left:
        return u"left"_s;
    case PresentationTextAlign::center:
        return u"center"_s;
    case PresentationTextAlign::right:
        return u"right"_s;
    default:
        // "other" matches no branch of setTextAlign, so handing it back leaves the alignment
        // alone.
        return u"other"_s;
    }
}

QString customKindOf(const LyricsPresentationCustomSlide &slide)
{
    // Whatever is neither countdown nor document is reported as video, so a further kind of slide
    // needs its own test here.
    return slide.isCountdown() ? u"countdown"_s : slide.isDocument() ? u"document"_s : u"video"_s;
}

QString footerIcon(SelectedSlideFooterData::Icon icon)
{
    switch (icon) {
    case SelectedSlideFooterData::Icon::countdown:
        return u"countdown"_s;
    case SelectedSlideFooterData::Icon::document:
        return u"document"_s;
    case SelectedSlideFooterData::Icon::video:
        return u"video"_s;
    case SelectedSlideFooterData::Icon::songSlide:
        return u"song"_s;
    }
    return u"song"_s;
}

std::optional<LyricsPresentationAspectRatio> aspectRatioOf(const QString &id)
{
    // Compares with the same presentationId that style() publishes, so both directions agree. A
    // ratio missing from this list could be shown but not chosen; an unknown id gives nullopt,
    // which setAspectRatio ignores.
    for (auto ratio :
         {LyricsPresentationAspectRatio::wide, LyricsPresentationAspectRatio::current,
          LyricsPresentationAspectRatio::classic, LyricsPresentationAspectRatio::ultrawide}) {
        if (presentationId(ratio) == id)
            return ratio;
    }
    return std::nullopt;
}

} // namespace

PresentationInspectorState::PresentationInspectorState(QObject *parent) : ScreenState(parent) {}

QObject *PresentationInspectorState::notifier() const
{
    return m_notifier.data();
}

void PresentationInspectorState::setNotifier(QObject *notifier)
{
    // The cast gives null for an object of another type, so such an object clears the notifier
    // just as null does.
    auto *presentation = qobject_cast<LyricsPresentationNotifier *>(notifier);
    if (presentation == m_notifier)
        return;
    // Cuts every connection from the old notifier to this object; otherwise its changes would go
    // on driving the tab and the view.
    if (m_notifier)
        disconnect(m_notifier, nullptr, this, nullptr);
    m_notifier = presentation;
    // The follower must have the same notifier before onStateChanged, called below, asks it to
    // follow that notifier's state.
    m_video.setNotifier(presentation);
    if (m_notifier)
        connect(m_notifier, &NotifierBase::stateChanged, this,
                &PresentationInspectorState::onStateChanged);
    Q_EMIT notifierChanged();
    // Called by hand, since the new notifier may not change for a while and the tab, video and
    // view should match it at once.
    onStateChanged();
}

void PresentationInspectorState::onStateChanged()
{
    // The preview redraws from what is published here; its player may report meanwhile.
    const auto building = m_video.buildingFrame();
    // `building` lives until the method returns, so it covers this step and also the signals
    // below, during which the view reads the new values.
    followVideo();
    if (const LyricsPresentationState *current = state()) {
        // Only a new selection moves the tab: the tab the operator chose stays while the
        // same slide changes, and the settings page stays open.
        const std::optional<QString> key = presentationInspectorSelectionKey(*current);
        // Two missing keys compare equal, so going from no selection to no selection is not a new
        // one.
        if (key != m_selectionKey) {
            // Stored before any signal goes out, so a handler that leads back here finds this
            // selection already dealt with.
            m_selectionKey = key;
            const PresentationInspectorTab fitting = inspectorTabForSelection(*current, m_tab);
            if (fitting != m_tab) {
                setTab(fitting);
                // Tells the view that the tab moved without its asking; selectTab does not send
                // it. It comes after setTab so that selectedTab() already names the new tab.
                Q_EMIT tabMoved(selectedTab());
            }
        }
    }
    Q_EMIT changed();
}

void PresentationInspectorState::setTab(PresentationInspectorTab tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    // settingsMode() reads m_tab, so the tab has to be stored first. General and output are never
    // remembered: going from text to output leaves text as the tab to come back to.
    if (!settingsMode())
        m_rememberedSlideTab = tab;
    Q_EMIT tabChanged();
}

const LyricsPresentationState *PresentationInspectorState::state() const
{
    // Points into the notifier's own state and is null without one. Callers use it at once and do
    // not keep it, since the notifier may change or go away.
    return m_notifier ? &m_notifier->state() : nullptr;
}

std::optional<LyricsPresentationCustomSlide> PresentationInspectorState::selectedCustom() const
{
    return state() ? selectedInspectorCustomSlide(*state()) : std::nullopt;
}

QString PresentationInspectorState::selectedTab() const
{
    return inspectorTabId(m_tab);
}

void PresentationInspectorState::selectTab(const QString &tab)
{
    const PresentationInspectorTab chosen = inspectorTabFromId(tab);
    if (chosen == m_tab)
        return;
    setTab(chosen);
    // Sent besides tabChanged, because slideTab() and settingsMode() also follow from the tab.
    Q_EMIT changed();
}

bool PresentationInspectorState::settingsMode() const
{
    return m_tab == PresentationInspectorTab::general || m_tab == PresentationInspectorTab::output;
}

PresentationInspectorTab PresentationInspectorState::givenSlideTab() const
{
    // Outside the settings page the current tab is the slide tab. On it, the remembered tab is
    // fitted to the present selection, which may have changed since; with no slide to draw, text
    // is the answer.
    if (!settingsMode())
        return m_tab;
    if (!state() || !state()->activeRenderableSlide())
        return PresentationInspectorTab::text;
    return inspectorTabForSelection(*state(), m_rememberedSlideTab);
}

QString PresentationInspectorState::slideTab() const
{
    if (!state())
        return inspectorTabId(givenSlideTab());
    // The correction is made in the answer alone: m_tab keeps the operator's choice even when the
    // selected kind of slide does not offer that tab.
    return inspectorTabId(
        correctedInspectorTab(givenSlideTab(), inspectorSelectionKinds(*state())));
}

void PresentationInspectorState::backToSlide()
{
    if (!settingsMode())
        return;
    // givenSlideTab() is worked out while the settings tab is still current, so it takes the
    // remembered tab. Storing the result then makes it the remembered one as well.
    setTab(givenSlideTab());
    Q_EMIT tabMoved(selectedTab());
    Q_EMIT changed();
}

QVariantList PresentationInspectorState::tabs() const
{
    QVariantList items;
    if (!state())
        return items;
    // Labels are translated at each reading, so a language switch needs no stored list to be
    // rebuilt.
    for (PresentationInspectorTab tab : offeredInspectorTabs(inspectorTabFlags(*state())))
        items.append(QVariantMap{{u"label"_s, Tr::t(inspectorTabLabelKey(tab))},
                                 {u"value"_s, inspectorTabId(tab)}});
    return items;
}

bool PresentationInspectorState::selectionCleared() const
{
    return state() && state()->isDraftSelectionCleared();
}

QString PresentationInspectorState::customKind() const
{
    const auto custom = selectedCustom();
    // Empty when a song slide or nothing is selected, so an empty kind also means "no custom
    // slide".
    return custom ? customKindOf(*custom) : QString();
}

int PresentationInspectorState::customIndex() const
{
    // The 0 without a state is just a filler; the operations that pass this index test the
    // notifier first.
    return state() ? state()->draftCustomSlideIndex() : 0;
}

bool PresentationInspectorState::songSlideSelected() const
{
    // Takes the layout flag as the sign of a song slide, so a change to when that flag is set also
    // changes this answer.
    return state() && inspectorTabFlags(*state()).showLayout;
}

QVariantMap PresentationInspectorState::style() const
{
    if (!state())
        return {};
    // Two styles feed the map: this one, of the slide now being drawn, gives font, colours and
    // background, while the draft style gives aspect ratio, hidden song text and blanking.
    const LyricsPresentationStyle style = state()->activeRenderableStyle();
    const LyricsPresentationStyle &draft = state()->draftStyle();
    QVariantList gradient;
    for (QRgb colour : style.backgroundGradientColors())
        gradient.append(QColor::fromRgba(colour));
    // True for an uploaded image held as base64 data with no address beside it. With data and an
    // unset or empty URL the hint shows; as soon as there is a URL it does not.
    const bool legacyUpload =
        style.backgroundImageSource() == LyricsPresentationBackgroundImageSource::uploaded &&
        style.uploadedBackgroundImageBase64().has_value() &&
        !style.uploadedBackgroundImageBase64()->isEmpty() &&
        style.uploadedBackgroundImageUrl().value_or(QString()).isEmpty();
    return {
        {u"fontFamily"_s, style.fontFamily()},
        {u"fontWeight"_s, int(style.fontWeight())},
        {u"weightPosition"_s, presentationWeightPosition(int(style.fontWeight()))},
        {u"fontScale"_s, style.fontScale()},
        {u"lineHeight"_s, style.lineHeight()},
        {u"textAlign"_s, alignId(style.textAlign())},
        {u"noteEnabled"_s, style.noteEnabled()},
        {u"notePosition"_s, presentationId(style.notePosition())},
        {u"uppercaseLyrics"_s, style.uppercaseLyrics()},
        {u"countdownHorizontalAlignment"_s, style.countdownHorizontalAlignment()},
        {u"countdownVerticalAlignment"_s, style.countdownVerticalAlignment()},
        {u"textColor"_s, QColor::fromRgba(style.textColor())},
        {u"textColorHue"_s, style.textColorHue()},
        {u"textColorNeutral"_s, isNeutralPresentationColor(style.textColor())},
        {u"textColorDimLevel"_s, style.textColorDimLevel()},
        {u"backgroundColor"_s, QColor::fromRgba(style.backgroundColor())},
        {u"backgroundColorHue"_s, style.backgroundColorHue()},
        {u"backgroundColorNeutral"_s, isNeutralPresentationColor(style.backgroundColor())},
        {u"backgroundMode"_s, presentationId(style.backgroundMode())},
        {u"backgroundImageSource"_s, presentationId(style.backgroundImageSource())},
        {u"backgroundImageFit"_s, presentationId(style.backgroundImageFit())},
        {u"backgroundTemplateId"_s, style.backgroundTemplateId().value_or(QString())},
        {u"uploadedBackgroundImageId"_s, style.uploadedBackgroundImageId()
                                             ? QVariant(*style.uploadedBackgroundImageId())
                                             : QVariant()},
        {u"legacyUploadHint"_s, legacyUpload},
        {u"gradientColors"_s, gradient},
        {u"regenerateBackgroundOnSongChange"_s, style.regenerateBackgroundOnSongChange()},
        {u"solidBackgroundDimLevel"_s, style.solidBackgroundDimLevel()},
        {u"generatedBackgroundDimLevel"_s, style.generatedBackgroundDimLevel()},
        {u"imageBackgroundDimLevel"_s, style.imageBackgroundDimLevel()},
        {u"aspectRatio"_s, presentationId(draft.aspectRatio())},
        {u"hideSongText"_s, draft.hideSongText()},
        {u"isBlanked"_s, draft.isBlanked()},
    };
}

QVariantMap PresentationInspectorState::custom() const
{
    const auto slide = selectedCustom();
    if (!slide)
        return {};
    // Both stay empty for a countdown, which has neither a file nor a fit.
    QString fileName;
    QString fit;
    if (slide->isDocument()) {
        // The translated word stands in for a name that is not set; a name that is set but empty
        // is passed on as it is.
        fileName = slide->documentFileName().value_or(Tr::t(u"presentation.document"_s));
        fit = presentationId(slide->documentFit());
    } else if (slide->isVideo()) {
        fileName = slide->videoFileName().value_or(Tr::t(u"presentation.video"_s));
        fit = presentationId(slide->videoFit());
    }
    // state() needs no test here, since selectedCustom() finds a slide only when there is a state.
    // The countdown's times go out as doubles, the type seekCountdown takes back.
    return {
        {u"kind"_s, customKindOf(*slide)},
        {u"index"_s, state()->draftCustomSlideIndex()},
        {u"id"_s, slide->id()},
        {u"durationMs"_s, double(slide->countdownDuration().count())},
        {u"remainingMs"_s, double(slide->countdownRemainingDuration().count())},
        {u"isRunning"_s, slide->isCountdownRunning()},
        {u"hideZeroHours"_s, slide->hideCountdownHoursWhenZero()},
        {u"highlightLastSeconds"_s, slide->countdownLastSecondsHighlightEnabled()},
        {u"lastSecondsThreshold"_s, slide->countdownLastSecondsThreshold()},
        {u"isVideoPlaying"_s, slide->isVideoPlaying()},
        {u"fileName"_s, fileName},
        {u"fit"_s, fit},
    };
}

QVariantMap PresentationInspectorState::presentation() const
{
    if (!state())
        return {};
    const LyricsPresentationState &s = *state();
    return {
        {u"appendBlankSongSlide"_s, s.appendBlankSongSlide()},
        {u"splitSongsIntoColumns"_s, s.splitSongsIntoColumns()},
        {u"maxLinesPerSlide"_s, s.maxLinesPerSlide()},
        {u"followLiveSong"_s, s.followLiveSong()},
        {u"autoFollowLiveSongOnTimeout"_s, s.autoFollowLiveSongOnTimeout()},
        {u"isEditMode"_s, s.isEditMode()},
        {u"hasActiveLiveSession"_s, s.hasActiveLiveSession()},
    };
}

QVariant PresentationInspectorState::footer() const
{
    const auto data = state() ? selectedSlideFooterData(*state()) : std::nullopt;
    // An invalid value rather than an empty map, so the view can tell "no footer" from a footer
    // with empty texts.
    if (!data)
        return QVariant();
    return QVariantMap{
        {u"icon"_s, footerIcon(data->icon)}, {u"title"_s, data->title}, {u"meta"_s, data->meta}};
}

QVariantMap PresentationInspectorState::output() const
{
    if (!state())
        return {};
    const LyricsPresentationState &s = *state();
    // The one optional serves twice: its presence decides whether the live song can be cued, and
    // its absence shows the translated "none".
    const std::optional<QString> liveSong = livePresentationSongTitle(s);
    return {
        {u"currentSong"_s, outputPanelCurrentSong(s)},
        {u"currentSlide"_s, outputPanelCurrentSlide(s)},
        {u"liveState"_s, livePresentationSessionStatus(s)},
        {u"hasActiveLiveSession"_s, s.hasActiveLiveSession()},
        {u"liveSong"_s, liveSong.value_or(Tr::t(u"common.none"_s))},
        {u"canCue"_s, liveSong.has_value()},
        {u"liveAlignment"_s,
         Tr::t(s.isProjectingLiveSong() ? u"presentation.projecting_live_song"_s
                                        : u"presentation.projecting_manual_song"_s)},
        {u"isBlanked"_s, s.draftStyle().isBlanked()},
    };
}

void PresentationInspectorState::setPreviewSlide(const QVariant &slide)
{
    // A value of another type becomes an invalid one, which means that no preview slide is given.
    const QVariant given = slide.canConvert<LyricsPresentationSlide>() ? slide : QVariant();
    // Returns when nothing really changes: both invalid, or both valid with equal slides.
    // Comparing validity first keeps a missing slide from passing as equal to a default one.
    if (given.isValid() == m_previewSlide.isValid() &&
        (!given.isValid() ||
         given.value<LyricsPresentationSlide>() == m_previewSlide.value<LyricsPresentationSlide>()))
        return;
    m_previewSlide = given;
    // Held to the end of the method as in onStateChanged, since the view redraws its preview on
    // `changed` and the player may report during that.
    const auto building = m_video.buildingFrame();
    followVideo();
    Q_EMIT changed();
}

QVariant PresentationInspectorState::previewSnapshot() const
{
    // A default snapshot instead of an invalid value, so the view receives the same type in both
    // cases.
    if (!state())
        return QVariant::fromValue(LyricsPresentationOutputSnapshot{});
    LyricsPresentationOutputSnapshot snapshot = state()->draftSnapshot();
    // Replaces the slide alone; style and the rest remain those of the draft.
    if (m_previewSlide.isValid())
        snapshot.slide = m_previewSlide.value<LyricsPresentationSlide>();
    return QVariant::fromValue(snapshot);
}

double PresentationInspectorState::previewAspectRatio() const
{
    // Without a state the ratio of a default style is used, so the preview still has a shape.
    const LyricsPresentationStyle style =
        state() ? state()->draftSnapshot().style : LyricsPresentationStyle();
    return aspectRatioValue(style.aspectRatio());
}

QStringList PresentationInspectorState::fontFamilies() const
{
    // The font menu draws each family in its own face.
    registerPresentationFonts();
    // Asked for after registering, so the faces are there by the time the menu draws the names.
    return presentationFontFamilies();
}

void PresentationInspectorState::followVideo()
{
    if (const LyricsPresentationState *current = state()) {
        // An absent preview slide is passed as nullopt, not as a default slide, so the follower
        // can tell the two apart.
        const std::optional<LyricsPresentationSlide> given =
            m_previewSlide.isValid()
                ? std::optional(m_previewSlide.value<LyricsPresentationSlide>())
                : std::nullopt;
        m_video.follow(*current, given);
    }
}

Scheduler *PresentationInspectorState::scheduler() const
{
    // Null while there is no registry; reportVideoStatus hands it on in that case too.
    return registry() ? &registry()->scheduler() : nullptr;
}

QVariant PresentationInspectorState::videoStatus() const
{
    const auto &status = m_video.status();
    // Until the follower has a status the answer is an invalid value, which differs from a video
    // standing at position 0.
    if (!status)
        return QVariant();
    return QVariantMap{{u"position"_s, double(status->position().count())},
                       {u"duration"_s, double(status->duration().count())},
                       {u"volume"_s, status->volume()},
                       {u"muted"_s, status->isMuted()}};
}

void PresentationInspectorState::reportVideoStatus(const QVariant &status)
{
    if (!status.canConvert<LyricsPresentationVideoPlaybackStatus>())
        return;
    // Handed over at each report and before the status is handled, because the scheduler depends
    // on the registry, which may not have been there earlier.
    m_video.setScheduler(scheduler());
    m_video.handleVideoPlaybackStatusChanged(status.value<LyricsPresentationVideoPlaybackStatus>());
}

// Operations: each reaches the set list's presentation, which ignores what does not apply.

void PresentationInspectorState::setHideSongText(bool hide)
{
    if (m_notifier)
        m_notifier->setHideSongText(hide);
}

void PresentationInspectorState::setAppendBlankSongSlide(bool on)
{
    if (m_notifier)
        m_notifier->setAppendBlankSongSlide(on);
}

void PresentationInspectorState::setSplitSongsIntoColumns(bool on)
{
    if (m_notifier)
        m_notifier->setSplitSongsIntoColumns(on);
}

void PresentationInspectorState::setMaxLinesPerSlide(double lines)
{
    // The control's value goes on as a double; no rounding or limit is applied here.
    if (m_notifier)
        m_notifier->setMaxLinesPerSlide(lines);
}

void PresentationInspectorState::setFollowLiveSong(bool on)
{
    if (m_notifier)
        m_notifier->setFollowLiveSong(on);
}

void PresentationInspectorState::setAutoFollowLiveSongOnTimeout(bool on)
{
    if (m_notifier)
        m_notifier->setAutoFollowLiveSongOnTimeout(on);
}

void PresentationInspectorState::toggleBlank()
{
    if (m_notifier)
        m_notifier->toggleBlank();
}

void PresentationInspectorState::cueLiveSetSong()
{
    if (m_notifier)
        m_notifier->cueLiveSetSong();
}

void PresentationInspectorState::setAspectRatio(const QString &id)
{
    // An id that matches no listed ratio leaves the current one in place.
    if (const auto ratio = aspectRatioOf(id); ratio && m_notifier)
        m_notifier->setAspectRatio(*ratio);
}

void PresentationInspectorState::chooseFontFamily(const QString &family,
                                                  const QString &shownWhenOpened)
{
    // Choosing the family that was shown when the menu opened counts as no choice. If the menu
    // opened on family A and the style has since moved to B, picking A leaves B in place.
    if (m_notifier && !family.isEmpty() && family != shownWhenOpened)
        m_notifier->setFontFamily(family);
}

void PresentationInspectorState::setFontScale(double scale)
{
    if (m_notifier)
        m_notifier->setFontScale(scale);
}

void PresentationInspectorState::setLineHeight(double height)
{
    if (m_notifier)
        m_notifier->setLineHeight(height);
}

void PresentationInspectorState::setFontWeightPosition(double position)
{
    // The reverse of the weightPosition that style() publishes: the position gives a numeric
    // weight, and that gives the font's weight value. A change to one mapping needs the other
    // changed too.
    if (m_notifier)
        m_notifier->setFontWeight(presentationFontWeight(presentationWeightAt(position)));
}

void PresentationInspectorState::setTextAlign(const QString &align)
{
    if (!m_notifier)
        return;
    // Only the three known ids act; any other text, "other" included, falls through and changes
    // nothing.
    if (align == u"left"_s)
        m_notifier->setTextAlign(PresentationTextAlign::left);
    else if (align == u"center"_s)
        m_notifier->setTextAlign(PresentationTextAlign::center);
    else if (align == u"right"_s)
        m_notifier->setTextAlign(PresentationTextAlign::right);
}

void PresentationInspectorState::setNoteEnabled(bool on)
{
    if (m_notifier)
        m_notifier->setNoteEnabled(on);
}

void PresentationInspectorState::setNotePosition(const QString &id)
{
    // Unlike the text alignment, an unknown id is not stopped here: whatever notePositionFromId
    // returns for it is set.
    if (m_notifier)
        m_notifier->setNotePosition(notePositionFromId(id));
}

void PresentationInspectorState::setUppercaseLyrics(bool on)
{
    if (m_notifier)
        m_notifier->setUppercaseLyrics(on);
}

void PresentationInspectorState::setCountdownHorizontalAlignment(double percent)
{
    if (m_notifier)
        m_notifier->setCountdownHorizontalAlignment(percent);
}

void PresentationInspectorState::setCountdownVerticalAlignment(double percent)
{
    if (m_notifier)
        m_notifier->setCountdownVerticalAlignment(percent);
}

void PresentationInspectorState::setTextColor(const QColor &color)
{
    // The colour is passed with its alpha as 0xAARRGGBB, so opaque blue becomes 0xFF0000FF, the
    // form style() turns back into a QColor.
    if (m_notifier)
        m_notifier->setTextColor(color.rgba());
}

void PresentationInspectorState::setTextColorHue(double hue)
{
    if (m_notifier)
        m_notifier->setTextColorHue(hue);
}

void PresentationInspectorState::setTextColorDimLevel(double level)
{
    if (m_notifier)
        m_notifier->setTextColorDimLevel(level);
}

void PresentationInspectorState::setCountdownHideHoursWhenZero(bool on)
{
    // The index is read at the moment of the call, so this and the other countdown operations act
    // on the custom slide selected now, not on the one selected when the control was drawn.
    if (m_notifier)
        m_notifier->setCountdownHideHoursWhenZero(customIndex(), on);
}

void PresentationInspectorState::setCountdownLastSecondsHighlightEnabled(bool on)
{
    if (m_notifier)
        m_notifier->setCountdownLastSecondsHighlightEnabled(customIndex(), on);
}

void PresentationInspectorState::setCountdownLastSecondsThreshold(int seconds)
{
    if (m_notifier)
        m_notifier->setCountdownLastSecondsThreshold(customIndex(), seconds);
}

void PresentationInspectorState::setMediaFit(const QString &fit)
{
    // The slide is needed to choose between two setters; without a custom slide there is nothing
    // to fit.
    const auto slide = selectedCustom();
    if (!m_notifier || !slide)
        return;
    const LyricsPresentationDocumentFit chosen = documentFitFromId(fit);
    // Both kinds share the same fit ids. Everything that is not a video takes the document branch,
    // so a countdown would also reach that setter.
    if (slide->isVideo())
        m_notifier->setVideoCustomSlideFit(customIndex(), chosen);
    else
        m_notifier->setDocumentCustomSlideFit(customIndex(), chosen);
}

void PresentationInspectorState::startCountdown()
{
    if (m_notifier)
        m_notifier->startCountdownCustomSlide(customIndex());
}

void PresentationInspectorState::stopCountdown()
{
    if (m_notifier)
        m_notifier->stopCountdownCustomSlide(customIndex());
}

void PresentationInspectorState::resetCountdown()
{
    if (m_notifier)
        m_notifier->resetCountdownCustomSlide(customIndex());
}

void PresentationInspectorState::seekCountdown(double remainingMs)
{
    // The cast drops fractions of a millisecond: 1500.9 becomes 1500.
    if (m_notifier)
        m_notifier->seekCountdownCustomSlide(customIndex(), Milliseconds(qint64(remainingMs)));
}

void PresentationInspectorState::sendVideoCommand(const QString &command)
{
    // The video operations below all come through here as text commands, so the notifier test and
    // the slide index sit in one place.
    if (m_notifier)
        m_notifier->sendVideoCustomSlideCommand(customIndex(), command);
}

void PresentationInspectorState::toggleVideoPlay()
{
    const auto slide = selectedCustom();
    // The direction comes from the slide's own state, not from the player's last report. Without a
    // selected custom slide the command is "play".
    sendVideoCommand(slide && slide->isVideoPlaying() ? u"pause"_s : u"play"_s);
}

void PresentationInspectorState::stopVideo()
{
    sendVideoCommand(u"stop"_s);
}

void PresentationInspectorState::seekVideo(double positionMs)
{
    // Cut to whole milliseconds before the command text is built, so 2750.6 is sent as 2750.
    sendVideoCommand(videoSeekCommand(qint64(positionMs)));
}

void PresentationInspectorState::setVideoVolume(double volume)
{
    sendVideoCommand(videoVolumeCommand(volume));
}

void PresentationInspectorState::toggleVideoMute()
{
    // The command itself asks for the switch, so the current mute state need not be read here,
    // unlike play and pause.
    sendVideoCommand(u"toggle_mute"_s);
}

void PresentationInspectorState::setBackgroundColor(const QColor &color)
{
    // Alpha goes along here too, as with the text colour.
    if (m_notifier)
        m_notifier->setBackgroundColor(color.rgba());
}

void PresentationInspectorState::setBackgroundColorHue(double hue)
{
    if (m_notifier)
        m_notifier->setBackgroundColorHue(hue);
}

void PresentationInspectorState::setSolidBackgroundDimLevel(double level)
{
    // Solid, generated and image backgrounds each have a dim level of their own, so this call
    // leaves the other two levels to their own setters.
    if (m_notifier)
        m_notifier->setSolidBackgroundDimLevel(level);
}

void PresentationInspectorState::setGeneratedBackgroundDimLevel(double level)
{
    if (m_notifier)
        m_notifier->setGeneratedBackgroundDimLevel(level);
}

void PresentationInspectorState::setImageBackgroundDimLevel(double level)
{
    if (m_notifier)
        m_notifier->setImageBackgroundDimLevel(level);
}

void PresentationInspectorState::useGeneratedBackground()
{
    if (m_notifier)
        m_notifier->useGeneratedBackground();
}

void PresentationInspectorState::generateBackground()
{
    if (m_notifier)
        m_notifier->generateBackground();
}

void PresentationInspectorState::setRegenerateBackgroundOnSongChange(bool on)
{
    if (m_notifier)
        m_notifier->setRegenerateBackgroundOnSongChange(on);
}

void PresentationInspectorState::setCountdownBackgroundImageFit(const QString &fit)
{
    // Reads the same fit ids as setMediaFit, but passes no slide index and does not look at the
    // selected slide.
    if (m_notifier)
        m_notifier->setCountdownBackgroundImageFit(documentFitFromId(fit));
}

} // namespace melodeck
