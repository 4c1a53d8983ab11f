// Selection, layout settings and live follow of the presentation.
#include "features/lyrics_presentation/generated_background.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/presentation_preference_keys.h"
#include "features/lyrics_presentation/slide_index_rules.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr double kColumnsFontScale = 0.63;

QString songTitle(const SetlistSongResponse &entry)
{
    if (entry.song()) {
        const QString title = entry.song()->title().trimmed();
        if (!title.isEmpty())
            return title;
    }
    const QString own = entry.songTitle().value_or(QString()).trimmed();
    return own.isEmpty() ? u"Untitled song"_s : own;
}

} // namespace

void LyricsPresentationNotifier::showSlide(int index)
{
    const LyricsPresentationState &s = state();
    LyricsPresentationStyle style = s.draftStyle();
    const auto previous = s.draftSlide();
    std::optional<LyricsPresentationSlide> target;
    if (!s.draftSlides().isEmpty())
        target = s.draftSlides().at(std::clamp(index, 0, int(s.draftSlides().size()) - 1));
    bool regenerated = false;
    if (previous && target && previous->songIndex() != target->songIndex() &&
        style.backgroundMode() == LyricsPresentationBackgroundMode::generated &&
        style.regenerateBackgroundOnSongChange()) {
        style = generatedBackgroundForSongChange(*previous, *target, style);
        regenerated = true;
    }
    setState(s.syncLiveIfFollowing(index, style));
    if (regenerated)
        queueStylePersistence(style);
}

void LyricsPresentationNotifier::nextSlide()
{
    if (!state().draftSlides().isEmpty())
        showSlide(state().draftSlideIndex() + 1);
}

void LyricsPresentationNotifier::previousSlide()
{
    const Slides &slides = state().draftSlides();
    if (slides.isEmpty())
        return;
    int index = state().draftSlideIndex() - 1;
    while (index >= 0 && slides.at(index).isSongEndSlide())
        --index;
    showSlide(std::max(index, 0));
}

void LyricsPresentationNotifier::showCustomSlide(int index)
{
    const LyricsPresentationState &s = state();
    const CustomSlides &slides = s.draftCustomSlides();
    if (slides.isEmpty())
        return;
    index = std::clamp(index, 0, int(slides.size()) - 1);
    const LyricsPresentationCustomSlide &slide = slides.at(index);
    if (s.isDraftCustomSlideActive() && s.draftCustomSlideIndex() == index &&
        !slide.style().isBlanked())
        return;
    updateActiveCustomSlide(
        index, slide.copyWith({.style = slide.style().copyWith({.isBlanked = false})}));
}

void LyricsPresentationNotifier::nextCustomSlide()
{
    if (!state().draftCustomSlides().isEmpty())
        showCustomSlide(state().draftCustomSlideIndex() + 1);
}

void LyricsPresentationNotifier::previousCustomSlide()
{
    if (!state().draftCustomSlides().isEmpty())
        showCustomSlide(state().draftCustomSlideIndex() - 1);
}

void LyricsPresentationNotifier::toggleBlank()
{
    const LyricsPresentationState &s = state();
    const LyricsPresentationStyle style =
        s.draftStyle().copyWith({.isBlanked = !s.draftStyle().isBlanked()});
    LyricsPresentationState::Changes changes{.draftStyle = style};
    if (!s.isEditMode())
        changes.liveStyle = style;
    setState(s.copyWith(changes));
}

void LyricsPresentationNotifier::cueLiveSetSong()
{
    const LyricsPresentationState &s = state();
    if (const auto index = firstSlideIndexForSetlistSong(
            s.draftSlides(), s.effectiveLiveCurrentSetlistSongId(), s.effectiveLiveCurrentSongId()))
        showSlide(*index);
}

void LyricsPresentationNotifier::setMaxLinesPerSlide(double value)
{
    if (!std::isfinite(value))
        return;
    const LyricsPresentationState &s = state();
    const int lines = int(std::clamp(std::round(value), 6.0, 12.0));
    if (lines == s.maxLinesPerSlide())
        return;
    const PresentationSettingsMap before = presentationSettingsSnapshot(s);
    const Slides slides =
        buildSlides(s.appendBlankSongSlide(), lines, s.songs(), s.splitSongsIntoColumns());
    const int index = slideIndexFor(slides, s.draftSlide());
    LyricsPresentationState::Changes changes{
        .draftSlides = slides, .draftSlideIndex = index, .maxLinesPerSlide = lines};
    if (!s.isEditMode()) {
        changes.liveSlides = slides;
        changes.liveSlideIndex = index;
        changes.liveMaxLinesPerSlide = lines;
    }
    setState(s.copyWith(changes));
    if (!state().isEditMode())
        storeInt(kMaxLinesPerSlidePreference, lines);
    emitSettingsEdit(before);
}

void LyricsPresentationNotifier::setSplitSongsIntoColumns(bool on)
{
    const LyricsPresentationState &s = state();
    if (on == s.splitSongsIntoColumns())
        return;
    const PresentationSettingsMap before = presentationSettingsSnapshot(s);
    const auto current = s.draftSlide();
    const Slides slides =
        buildSlides(s.appendBlankSongSlide(), s.maxLinesPerSlide(), s.songs(), on);
    const int index = firstSlideIndexForSong(slides, current ? current->songIndex() : 0);
    const double scale = on ? kColumnsFontScale : LyricsPresentationStyle().fontScale();
    const LyricsPresentationStyle style = s.draftStyle().copyWith({.fontScale = scale});
    LyricsPresentationState::Changes changes{.draftSlides = slides,
                                             .draftSlideIndex = index,
                                             .draftStyle = style,
                                             .splitSongsIntoColumns = on};
    if (!s.isEditMode()) {
        changes.liveSlides = slides;
        changes.liveSlideIndex = index;
        changes.liveStyle = s.liveStyle().copyWith({.fontScale = scale});
        changes.liveSplitSongsIntoColumns = on;
    }
    setState(s.copyWith(changes));
    if (!state().isEditMode())
        storeBool(kSplitSongsIntoColumnsPreference, on);
    emitSettingsEdit(before);
    queueStylePersistence(state().draftStyle());
}

void LyricsPresentationNotifier::setAppendBlankSongSlide(bool on)
{
    const LyricsPresentationState &s = state();
    if (on == s.appendBlankSongSlide())
        return;
    const PresentationSettingsMap before = presentationSettingsSnapshot(s);
    const Slides slides =
        buildSlides(on, s.maxLinesPerSlide(), s.songs(), s.splitSongsIntoColumns());
    const int index = slideIndexFor(slides, s.draftSlide());
    LyricsPresentationState::Changes changes{
        .draftSlides = slides, .draftSlideIndex = index, .appendBlankSongSlide = on};
    if (!s.isEditMode()) {
        changes.liveSlides = slides;
        changes.liveSlideIndex = index;
        changes.liveAppendBlankSongSlide = on;
    }
    setState(s.copyWith(changes));
    if (!state().isEditMode())
        storeBool(kAppendBlankSongSlidePreference, on);
    emitSettingsEdit(before);
}

void LyricsPresentationNotifier::updateLiveSessionAwareness(
    const std::optional<LiveSessionAwareness> &session)
{
    if (!session) {
        setState(state().copyWith({.clearLiveSessionAwareness = true}));
        return;
    }
    const auto previous = state().effectiveLiveCurrentSetlistSongId();
    setState(state().copyWith({.liveSessionId = session->sessionId,
                               .liveCurrentSetlistSongId = session->currentSetlistSongId,
                               .liveCurrentSongId = session->currentSongId,
                               .hasActiveLiveSession = true,
                               .isLiveSessionPaused = session->isPaused,
                               .replaceLiveCurrentPosition = true}));
    if (state().followLiveSong())
        queueLiveFollowIfNeeded(false, previous);
}

void LyricsPresentationNotifier::setFollowLiveSong(bool on)
{
    if (on == state().followLiveSong())
        return;
    setState(state().copyWith(
        {.followLiveSong = on, .clearPendingLiveFollow = !on, .clearSkippedLiveFollow = true}));
    if (on)
        queueLiveFollowIfNeeded(true);
}

void LyricsPresentationNotifier::setAutoFollowLiveSongOnTimeout(bool on)
{
    if (on != state().autoFollowLiveSongOnTimeout())
        setState(state().copyWith({.autoFollowLiveSongOnTimeout = on}));
}

void LyricsPresentationNotifier::queueLiveFollowIfNeeded(
    bool force, std::optional<qint64> previousLiveSetlistSongId)
{
    const LyricsPresentationState &s = state();
    if (!s.followLiveSong() || !s.hasActiveLiveSession() || s.isEditMode())
        return;
    const auto p = s.effectiveLiveCurrentSetlistSongId();
    const auto q = s.effectiveLiveCurrentSongId();
    if (!p && !q)
        return;
    if (!force && p && p == previousLiveSetlistSongId)
        return;
    if (s.isProjectingLiveSong()) {
        if (s.pendingLiveFollowSetlistSongId() || s.pendingLiveFollowSongId() ||
            s.pendingLiveFollowTitle())
            setState(s.copyWith({.clearPendingLiveFollow = true}));
        return;
    }
    if (!force && p && p == s.skippedLiveFollowSetlistSongId())
        return;
    if (!firstSlideIndexForSetlistSong(s.draftSlides(), p, q))
        return;
    if (s.pendingLiveFollowSetlistSongId() == p && s.pendingLiveFollowSongId() == q)
        return;
    LyricsPresentationState::Changes changes{.clearPendingLiveFollow = true,
                                             .clearSkippedLiveFollow = true};
    LyricsPresentationState cleared = s.copyWith(changes);
    setState(cleared.copyWith({.pendingLiveFollowSetlistSongId = p,
                               .pendingLiveFollowSongId = q,
                               .pendingLiveFollowTitle = liveFollowSongTitle(p, q)}));
}

std::optional<QString>
LyricsPresentationNotifier::liveFollowSongTitle(std::optional<qint64> setlistSongId,
                                                std::optional<qint64> songId) const
{
    const QList<SetlistSongResponse> &songs = state().songs();
    for (const SetlistSongResponse &entry : songs) {
        if (setlistSongId && entry.id() == *setlistSongId)
            return songTitle(entry);
    }
    for (const SetlistSongResponse &entry : songs) {
        if (songId && entry.songId() == *songId)
            return songTitle(entry);
    }
    return std::nullopt;
}

void LyricsPresentationNotifier::acceptPendingLiveFollow()
{
    const LyricsPresentationState &s = state();
    const auto index = firstSlideIndexForSetlistSong(
        s.draftSlides(), s.pendingLiveFollowSetlistSongId(), s.pendingLiveFollowSongId());
    if (!index) {
        setState(s.copyWith({.clearPendingLiveFollow = true}));
        return;
    }
    showSlide(*index);
    setState(state().copyWith({.clearPendingLiveFollow = true, .clearSkippedLiveFollow = true}));
}

void LyricsPresentationNotifier::keepCurrentLiveFollowSelection()
{
    const LyricsPresentationState &s = state();
    LyricsPresentationState::Changes changes{.clearPendingLiveFollow = true};
    if (s.pendingLiveFollowSetlistSongId())
        changes.skippedLiveFollowSetlistSongId = s.pendingLiveFollowSetlistSongId();
    else
        changes.clearSkippedLiveFollow = true;
    setState(s.copyWith(changes));
}

LyricsPresentationStyle
LyricsPresentationNotifier::generatedBackgroundForSongChange(const LyricsPresentationSlide &current,
                                                             const LyricsPresentationSlide &target,
                                                             const LyricsPresentationStyle &style)
{
    if (state().appendBlankSongSlide()) {
        m_generatedSongBackgrounds.insert(current.setlistSongId(), style);
        const auto recorded = m_generatedSongBackgrounds.constFind(target.setlistSongId());
        if (recorded != m_generatedSongBackgrounds.constEnd())
            return withGeneratedColorsOf(style, *recorded);
    }
    return generatedBackgroundStyle(style, *m_random);
}

} // namespace melodeck
