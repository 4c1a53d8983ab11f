/*
 * Keeps a presentation as two parallel selections, the draft being edited and the live one sent to
 * the output, each with its slides, custom slides, indexes and style. Changes go through
 * copyWith(), which builds a new state whose constructor brings the indexes back into range. The
 * getters then derive what to show: a cleared selection gives no slide, an active custom slide
 * takes precedence over the lyrics, and blanking replaces the style. A last group of getters
 * relates the draft selection to the song of the running live session.
 */
#include "features/lyrics_presentation/lyrics_presentation_state.h"

#include "features/lyrics_presentation/presentation_record_helpers.h"

#include <algorithm>

namespace melodeck {

namespace {

// With three slides, 5 becomes 2 and -1 becomes 0. An empty list is handled apart, because its
// upper bound of -1 would lie below the lower one, which std::clamp does not allow.
template <typename T> int clampedIndex(int index, const QList<T> &list)
{
    return list.isEmpty() ? 0 : std::clamp(index, 0, int(list.size()) - 1);
}

// Returns a copy of the nearest element for an index out of range, and none only for an empty
// list.
template <typename T> std::optional<T> at(const QList<T> &list, int index)
{
    if (list.isEmpty())
        return std::nullopt;
    return list.at(clampedIndex(index, list));
}

// A custom slide keeps its own look but takes blanking and aspect ratio from the presentation, so
// both hold for the whole output. Hiding the song text is switched off here, as it must not affect
// a custom slide.
LyricsPresentationStyle customSlideRenderableStyle(const LyricsPresentationCustomSlide &slide,
                                                   const LyricsPresentationStyle &presentation)
{
    return slide.style().copyWith({.isBlanked = presentation.isBlanked(),
                                   .hideSongText = false,
                                   .aspectRatio = presentation.aspectRatio()});
}

// Blanking changes the style alone. The slide stays in the snapshot, so two blanked snapshots with
// different slides still compare unequal.
LyricsPresentationOutputSnapshot snapshotOf(std::optional<LyricsPresentationSlide> slide,
                                            const LyricsPresentationStyle &style)
{
    return {std::move(slide), style.isBlanked() ? blankRenderableStyleFor(style) : style};
}

} // namespace

// Restores the invariants after every copyWith(), so a caller may shorten a list without adjusting
// its index.
LyricsPresentationState::LyricsPresentationState(Fields fields) : m_fields(std::move(fields))
{
    auto &f = m_fields;
    f.draftSlideIndex = clampedIndex(f.draftSlideIndex, f.draftSlides);
    f.liveSlideIndex = clampedIndex(f.liveSlideIndex, f.liveSlides);
    f.draftCustomSlideIndex = clampedIndex(f.draftCustomSlideIndex, f.draftCustomSlides);
    f.liveCustomSlideIndex = clampedIndex(f.liveCustomSlideIndex, f.liveCustomSlides);
    // An active flag cannot outlive its last custom slide; once the list is empty the getters
    // return to the lyrics.
    f.isDraftCustomSlideActive = f.isDraftCustomSlideActive && !f.draftCustomSlides.isEmpty();
    f.isLiveCustomSlideActive = f.isLiveCustomSlideActive && !f.liveCustomSlides.isEmpty();
}

// The order matters: plain changes come first and the clear flags last, so a clear wins over a
// value given in the same call. For example, a pendingLiveFollowSongId of 7 together with
// clearPendingLiveFollow ends as none.
LyricsPresentationState LyricsPresentationState::copyWith(const Changes &c) const
{
    Fields f = m_fields;
    applyChange(f.setlistTitle, c.setlistTitle);
    applyChange(f.songs, c.songs);
    applyChange(f.draftSlides, c.draftSlides);
    applyChange(f.liveSlides, c.liveSlides);
    applyChange(f.draftCustomSlides, c.draftCustomSlides);
    applyChange(f.liveCustomSlides, c.liveCustomSlides);
    applyChange(f.draftSlideIndex, c.draftSlideIndex);
    applyChange(f.draftCustomSlideIndex, c.draftCustomSlideIndex);
    applyChange(f.draftStyle, c.draftStyle);
    applyChange(f.liveSlideIndex, c.liveSlideIndex);
    applyChange(f.liveCustomSlideIndex, c.liveCustomSlideIndex);
    applyChange(f.liveStyle, c.liveStyle);
    applyChange(f.appendBlankSongSlide, c.appendBlankSongSlide);
    applyChange(f.liveAppendBlankSongSlide, c.liveAppendBlankSongSlide);
    applyChange(f.isDraftCustomSlideActive, c.isDraftCustomSlideActive);
    applyChange(f.isLiveCustomSlideActive, c.isLiveCustomSlideActive);
    applyChange(f.isDraftSelectionCleared, c.isDraftSelectionCleared);
    applyChange(f.isLiveSelectionCleared, c.isLiveSelectionCleared);
    applyChange(f.isEditMode, c.isEditMode);
    applyChange(f.splitSongsIntoColumns, c.splitSongsIntoColumns);
    applyChange(f.liveSplitSongsIntoColumns, c.liveSplitSongsIntoColumns);
    applyChange(f.maxLinesPerSlide, c.maxLinesPerSlide);
    applyChange(f.liveMaxLinesPerSlide, c.liveMaxLinesPerSlide);
    applyChange(f.liveSessionId, c.liveSessionId);
    // Assigns both ids exactly as given, so an absent one erases the stored id and the pair cannot
    // mix an old entry with a new song.
    if (c.replaceLiveCurrentPosition) {
        f.liveCurrentSetlistSongId = c.liveCurrentSetlistSongId;
        f.liveCurrentSongId = c.liveCurrentSongId;
    } else {
        applyChange(f.liveCurrentSetlistSongId, c.liveCurrentSetlistSongId);
        applyChange(f.liveCurrentSongId, c.liveCurrentSongId);
    }
    applyChange(f.followLiveSong, c.followLiveSong);
    applyChange(f.autoFollowLiveSongOnTimeout, c.autoFollowLiveSongOnTimeout);
    applyChange(f.pendingLiveFollowSetlistSongId, c.pendingLiveFollowSetlistSongId);
    applyChange(f.pendingLiveFollowSongId, c.pendingLiveFollowSongId);
    applyChange(f.pendingLiveFollowTitle, c.pendingLiveFollowTitle);
    applyChange(f.skippedLiveFollowSetlistSongId, c.skippedLiveFollowSetlistSongId);
    // Forgets the session's ids and the pending and skipped follow offers, but leaves the two
    // follow settings as they are.
    if (c.clearLiveSessionAwareness) {
        f.liveSessionId.reset();
        f.liveCurrentSetlistSongId.reset();
        f.liveCurrentSongId.reset();
        // Falls back to false rather than to the previous value, unless the same change says
        // otherwise; the ids can thus be cleared while a session is still marked active.
        f.hasActiveLiveSession = c.hasActiveLiveSession.value_or(false);
        f.isLiveSessionPaused = c.isLiveSessionPaused.value_or(false);
        f.pendingLiveFollowSetlistSongId.reset();
        f.pendingLiveFollowSongId.reset();
        f.pendingLiveFollowTitle.reset();
        f.skippedLiveFollowSetlistSongId.reset();
    } else {
        applyChange(f.hasActiveLiveSession, c.hasActiveLiveSession);
        applyChange(f.isLiveSessionPaused, c.isLiveSessionPaused);
    }
    if (c.clearPendingLiveFollow) {
        f.pendingLiveFollowSetlistSongId.reset();
        f.pendingLiveFollowSongId.reset();
        f.pendingLiveFollowTitle.reset();
    }
    if (c.clearSkippedLiveFollow)
        f.skippedLiveFollowSetlistSongId.reset();
    return LyricsPresentationState(std::move(f));
}

std::optional<LyricsPresentationSlide> LyricsPresentationState::draftSlide() const
{
    return at(m_fields.draftSlides, m_fields.draftSlideIndex);
}

// Looks at the cleared flag only, so it still gives the selected lyrics slide while a custom slide
// is active. activeRenderableSlide() is the one that tells what is shown.
std::optional<LyricsPresentationSlide> LyricsPresentationState::activeSlide() const
{
    return m_fields.isDraftSelectionCleared ? std::nullopt : draftSlide();
}

std::optional<LyricsPresentationCustomSlide> LyricsPresentationState::draftCustomSlide() const
{
    return at(m_fields.draftCustomSlides, m_fields.draftCustomSlideIndex);
}

std::optional<LyricsPresentationCustomSlide> LyricsPresentationState::activeCustomSlide() const
{
    return m_fields.isDraftSelectionCleared ? std::nullopt : draftCustomSlide();
}

std::optional<LyricsPresentationSlide> LyricsPresentationState::activeRenderableSlide() const
{
    if (m_fields.isDraftSelectionCleared)
        return std::nullopt;
    // The list size and index go along because the converted slide is numbered among the custom
    // slides, not within a song.
    if (m_fields.isDraftCustomSlideActive) {
        if (const auto custom = draftCustomSlide())
            return custom->toPresentationSlide(int(m_fields.draftCustomSlides.size()),
                                               m_fields.draftCustomSlideIndex);
    }
    return draftSlide();
}

// Does not depend on the cleared flag: with nothing selected there is still a style to render.
LyricsPresentationStyle LyricsPresentationState::activeRenderableStyle() const
{
    if (m_fields.isDraftCustomSlideActive) {
        if (const auto custom = draftCustomSlide())
            return customSlideRenderableStyle(*custom, m_fields.draftStyle);
    }
    return m_fields.draftStyle;
}

LyricsPresentationOutputSnapshot LyricsPresentationState::draftSnapshot() const
{
    return snapshotOf(activeRenderableSlide(), activeRenderableStyle());
}

std::optional<LyricsPresentationSlide> LyricsPresentationState::liveSlide() const
{
    return at(m_fields.liveSlides, m_fields.liveSlideIndex);
}

std::optional<LyricsPresentationCustomSlide> LyricsPresentationState::liveCustomSlide() const
{
    return at(m_fields.liveCustomSlides, m_fields.liveCustomSlideIndex);
}

// Follows the same precedence as activeRenderableSlide(), reading only live fields, so draft edits
// do not reach the output through it.
std::optional<LyricsPresentationSlide> LyricsPresentationState::liveRenderableSlide() const
{
    if (m_fields.isLiveSelectionCleared)
        return std::nullopt;
    if (m_fields.isLiveCustomSlideActive) {
        if (const auto custom = liveCustomSlide())
            return custom->toPresentationSlide(int(m_fields.liveCustomSlides.size()),
                                               m_fields.liveCustomSlideIndex);
    }
    return liveSlide();
}

LyricsPresentationStyle LyricsPresentationState::liveRenderableStyle() const
{
    if (m_fields.isLiveCustomSlideActive) {
        if (const auto custom = liveCustomSlide())
            return customSlideRenderableStyle(*custom, m_fields.liveStyle);
    }
    return m_fields.liveStyle;
}

LyricsPresentationOutputSnapshot LyricsPresentationState::outputSnapshot() const
{
    return snapshotOf(liveRenderableSlide(), liveRenderableStyle());
}

// Taken from the draft selection, and none once that selection is cleared or there are no lyrics
// slides.
std::optional<qint64> LyricsPresentationState::projectedSetlistSongId() const
{
    const auto slide = activeSlide();
    return slide ? std::optional(slide->setlistSongId()) : std::nullopt;
}

// An active session that has reported neither id counts as being at the first song. One known id
// is enough to rule this out: with song id 42 but no entry id, effectiveLiveCurrentSetlistSongId()
// is none.
std::optional<SetlistSongResponse> LyricsPresentationState::fallbackLiveSong() const
{
    if (m_fields.hasActiveLiveSession && !m_fields.songs.isEmpty() &&
        !m_fields.liveCurrentSetlistSongId && !m_fields.liveCurrentSongId)
        return m_fields.songs.first();
    return std::nullopt;
}

std::optional<qint64> LyricsPresentationState::effectiveLiveCurrentSetlistSongId() const
{
    if (m_fields.liveCurrentSetlistSongId)
        return m_fields.liveCurrentSetlistSongId;
    const auto fallback = fallbackLiveSong();
    return fallback ? std::optional(fallback->id()) : std::nullopt;
}

std::optional<qint64> LyricsPresentationState::effectiveLiveCurrentSongId() const
{
    if (m_fields.liveCurrentSongId)
        return m_fields.liveCurrentSongId;
    const auto fallback = fallbackLiveSong();
    return fallback ? std::optional(fallback->songId()) : std::nullopt;
}

// Entry ids decide first, because a song may occur twice in a set list. If entries 11 and 14 both
// hold song 7 and 14 is live, projecting 11 gives false although the song ids match.
bool LyricsPresentationState::isProjectingLiveSong() const
{
    const auto projected = projectedSetlistSongId();
    const auto live = effectiveLiveCurrentSetlistSongId();
    if (projected && live &&
        std::any_of(m_fields.songs.cbegin(), m_fields.songs.cend(),
                    [&](const SetlistSongResponse &entry) { return entry.id() == *live; }))
        return *projected == *live;
    // Reached when an entry id is missing or the live entry is not among the songs held here; the
    // song id is then the best remaining match.
    const auto liveSong = effectiveLiveCurrentSongId();
    const auto slide = activeSlide();
    if (slide && liveSong)
        return slide->songId() == *liveSong;
    return false;
}

// Selects a lyrics slide with its style, leaving any custom slide and undoing a cleared selection.
// Whether the live copy moves too depends on edit mode alone; followLiveSong is not consulted.
LyricsPresentationState
LyricsPresentationState::syncLiveIfFollowing(int index, const LyricsPresentationStyle &style) const
{
    Changes changes{.draftSlideIndex = index,
                    .draftStyle = style,
                    .isDraftCustomSlideActive = false,
                    .isDraftSelectionCleared = false};
    if (!m_fields.isEditMode) {
        // The same index is used for both lists, and the constructor clamps it against each one
        // separately.
        changes.liveSlideIndex = index;
        changes.liveStyle = style;
        changes.isLiveCustomSlideActive = false;
        changes.isLiveSelectionCleared = false;
    }
    return copyWith(changes);
}

// Starts from a default style and takes over only the aspect ratio, so no image, font or colour of
// the given style shows through, and the output keeps its shape when blanked.
LyricsPresentationStyle blankRenderableStyleFor(const LyricsPresentationStyle &style)
{
    return LyricsPresentationStyle().copyWith(
        {.backgroundColor = 0xFF000000,
         .isBlanked = true,
         .backgroundMode = LyricsPresentationBackgroundMode::solid,
         .useGeneratedBackground = false,
         .solidBackgroundDimLevel = 0,
         .aspectRatio = style.aspectRatio()});
}

} // namespace melodeck
