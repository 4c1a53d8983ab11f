#pragma once

#include "features/lyrics_presentation/lyrics_presentation_custom_slide.h"
#include "features/lyrics_presentation/lyrics_presentation_output_snapshot.h"
#include "models/api/setlist_song_response.h"

#include <QList>

#include <optional>

namespace melodeck {

// One set list's presentation: a draft copy that the operator selects and edits, and a live
// copy that the output shows. Outside edit mode the operations write both copies alike; in edit
// mode only the draft. Immutable and replaced whole; copies share their lists.
class LyricsPresentationState
{
public:
    struct Fields
    {
        qint64 setlistId = 0;
        QString setlistTitle = {};
        QList<SetlistSongResponse> songs = {};
        QList<LyricsPresentationSlide> draftSlides = {};
        QList<LyricsPresentationSlide> liveSlides = {};
        QList<LyricsPresentationCustomSlide> draftCustomSlides = {};
        QList<LyricsPresentationCustomSlide> liveCustomSlides = {};
        int draftSlideIndex = 0;
        int draftCustomSlideIndex = 0;
        LyricsPresentationStyle draftStyle = {};
        int liveSlideIndex = 0;
        int liveCustomSlideIndex = 0;
        LyricsPresentationStyle liveStyle = {};
        bool appendBlankSongSlide = false;
        bool liveAppendBlankSongSlide = false;
        bool isDraftCustomSlideActive = false;
        bool isLiveCustomSlideActive = false;
        bool isDraftSelectionCleared = false;
        bool isLiveSelectionCleared = false;
        bool isEditMode = false;
        bool splitSongsIntoColumns = false;
        bool liveSplitSongsIntoColumns = false;
        int maxLinesPerSlide = 8;
        int liveMaxLinesPerSlide = 8;
        std::optional<qint64> liveSessionId = {};
        std::optional<qint64> liveCurrentSetlistSongId = {};
        std::optional<qint64> liveCurrentSongId = {};
        bool hasActiveLiveSession = false;
        bool isLiveSessionPaused = false;
        bool followLiveSong = false;
        bool autoFollowLiveSongOnTimeout = true;
        std::optional<qint64> pendingLiveFollowSetlistSongId = {};
        std::optional<qint64> pendingLiveFollowSongId = {};
        std::optional<QString> pendingLiveFollowTitle = {};
        std::optional<qint64> skippedLiveFollowSetlistSongId = {};
    };

    // Every field but the set-list id; an absent value keeps the current one.
    struct Changes
    {
        std::optional<QString> setlistTitle = {};
        std::optional<QList<SetlistSongResponse>> songs = {};
        std::optional<QList<LyricsPresentationSlide>> draftSlides = {};
        std::optional<QList<LyricsPresentationSlide>> liveSlides = {};
        std::optional<QList<LyricsPresentationCustomSlide>> draftCustomSlides = {};
        std::optional<QList<LyricsPresentationCustomSlide>> liveCustomSlides = {};
        std::optional<int> draftSlideIndex = {};
        std::optional<int> draftCustomSlideIndex = {};
        std::optional<LyricsPresentationStyle> draftStyle = {};
        std::optional<int> liveSlideIndex = {};
        std::optional<int> liveCustomSlideIndex = {};
        std::optional<LyricsPresentationStyle> liveStyle = {};
        std::optional<bool> appendBlankSongSlide = {};
        std::optional<bool> liveAppendBlankSongSlide = {};
        std::optional<bool> isDraftCustomSlideActive = {};
        std::optional<bool> isLiveCustomSlideActive = {};
        std::optional<bool> isDraftSelectionCleared = {};
        std::optional<bool> isLiveSelectionCleared = {};
        std::optional<bool> isEditMode = {};
        std::optional<bool> splitSongsIntoColumns = {};
        std::optional<bool> liveSplitSongsIntoColumns = {};
        std::optional<int> maxLinesPerSlide = {};
        std::optional<int> liveMaxLinesPerSlide = {};
        std::optional<qint64> liveSessionId = {};
        std::optional<qint64> liveCurrentSetlistSongId = {};
        std::optional<qint64> liveCurrentSongId = {};
        std::optional<bool> hasActiveLiveSession = {};
        std::optional<bool> isLiveSessionPaused = {};
        std::optional<bool> followLiveSong = {};
        std::optional<bool> autoFollowLiveSongOnTimeout = {};
        std::optional<qint64> pendingLiveFollowSetlistSongId = {};
        std::optional<qint64> pendingLiveFollowSongId = {};
        std::optional<QString> pendingLiveFollowTitle = {};
        std::optional<qint64> skippedLiveFollowSetlistSongId = {};
        // Drops the session id, both live positions and the pending and skipped follow;
        // the active and paused flags become false unless given.
        bool clearLiveSessionAwareness = false;
        // The two live positions take the given values, also when absent.
        bool replaceLiveCurrentPosition = false;
        bool clearPendingLiveFollow = false;
        bool clearSkippedLiveFollow = false;
    };

    LyricsPresentationState() = default;
    explicit LyricsPresentationState(Fields fields);

    // Keeps the invariants: each index within its list (0 for an empty list), and a copy shows
    // a custom slide only while it has some.
    LyricsPresentationState copyWith(const Changes &changes) const;
    const Fields &fields() const { return m_fields; }

    qint64 setlistId() const { return m_fields.setlistId; }
    const QString &setlistTitle() const { return m_fields.setlistTitle; }
    const QList<SetlistSongResponse> &songs() const { return m_fields.songs; }
    const QList<LyricsPresentationSlide> &draftSlides() const { return m_fields.draftSlides; }
    const QList<LyricsPresentationSlide> &liveSlides() const { return m_fields.liveSlides; }
    const QList<LyricsPresentationCustomSlide> &draftCustomSlides() const
    {
        return m_fields.draftCustomSlides;
    }
    const QList<LyricsPresentationCustomSlide> &liveCustomSlides() const
    {
        return m_fields.liveCustomSlides;
    }
    int draftSlideIndex() const { return m_fields.draftSlideIndex; }
    int draftCustomSlideIndex() const { return m_fields.draftCustomSlideIndex; }
    const LyricsPresentationStyle &draftStyle() const { return m_fields.draftStyle; }
    int liveSlideIndex() const { return m_fields.liveSlideIndex; }
    int liveCustomSlideIndex() const { return m_fields.liveCustomSlideIndex; }
    const LyricsPresentationStyle &liveStyle() const { return m_fields.liveStyle; }
    bool appendBlankSongSlide() const { return m_fields.appendBlankSongSlide; }
    bool liveAppendBlankSongSlide() const { return m_fields.liveAppendBlankSongSlide; }
    bool isDraftCustomSlideActive() const { return m_fields.isDraftCustomSlideActive; }
    bool isLiveCustomSlideActive() const { return m_fields.isLiveCustomSlideActive; }
    bool isDraftSelectionCleared() const { return m_fields.isDraftSelectionCleared; }
    bool isLiveSelectionCleared() const { return m_fields.isLiveSelectionCleared; }
    bool isEditMode() const { return m_fields.isEditMode; }
    bool splitSongsIntoColumns() const { return m_fields.splitSongsIntoColumns; }
    bool liveSplitSongsIntoColumns() const { return m_fields.liveSplitSongsIntoColumns; }
    int maxLinesPerSlide() const { return m_fields.maxLinesPerSlide; }
    int liveMaxLinesPerSlide() const { return m_fields.liveMaxLinesPerSlide; }
    std::optional<qint64> liveSessionId() const { return m_fields.liveSessionId; }
    std::optional<qint64> liveCurrentSetlistSongId() const
    {
        return m_fields.liveCurrentSetlistSongId;
    }
    std::optional<qint64> liveCurrentSongId() const { return m_fields.liveCurrentSongId; }
    bool hasActiveLiveSession() const { return m_fields.hasActiveLiveSession; }
    bool isLiveSessionPaused() const { return m_fields.isLiveSessionPaused; }
    bool followLiveSong() const { return m_fields.followLiveSong; }
    bool autoFollowLiveSongOnTimeout() const { return m_fields.autoFollowLiveSongOnTimeout; }
    std::optional<qint64> pendingLiveFollowSetlistSongId() const
    {
        return m_fields.pendingLiveFollowSetlistSongId;
    }
    std::optional<qint64> pendingLiveFollowSongId() const
    {
        return m_fields.pendingLiveFollowSongId;
    }
    const std::optional<QString> &pendingLiveFollowTitle() const
    {
        return m_fields.pendingLiveFollowTitle;
    }
    std::optional<qint64> skippedLiveFollowSetlistSongId() const
    {
        return m_fields.skippedLiveFollowSetlistSongId;
    }

    // The draft's selections (a list is read at its index clamped; none for an empty list).
    std::optional<LyricsPresentationSlide> draftSlide() const;
    std::optional<LyricsPresentationSlide> activeSlide() const;
    std::optional<LyricsPresentationCustomSlide> draftCustomSlide() const;
    std::optional<LyricsPresentationCustomSlide> activeCustomSlide() const;
    std::optional<LyricsPresentationSlide> activeRenderableSlide() const;
    // The style being edited and previewed: the active custom slide's own style (with the
    // presentation's ratio and blank flag, text shown), else the draft style.
    LyricsPresentationStyle activeRenderableStyle() const;
    LyricsPresentationOutputSnapshot draftSnapshot() const;

    // The live copy's counterparts; the output window shows `outputSnapshot`.
    std::optional<LyricsPresentationSlide> liveSlide() const;
    std::optional<LyricsPresentationCustomSlide> liveCustomSlide() const;
    std::optional<LyricsPresentationSlide> liveRenderableSlide() const;
    LyricsPresentationStyle liveRenderableStyle() const;
    LyricsPresentationOutputSnapshot outputSnapshot() const;

    // Live follow: which entry the session is on (the first entry while a session runs without
    // a position) and whether the projection shows it.
    std::optional<qint64> projectedSetlistSongId() const;
    std::optional<SetlistSongResponse> fallbackLiveSong() const;
    std::optional<qint64> effectiveLiveCurrentSetlistSongId() const;
    std::optional<qint64> effectiveLiveCurrentSongId() const;
    bool isProjectingLiveSong() const;

    // The draft (and outside edit mode the live copy) shows the song slide at `index` in
    // `style`, no custom slide and no cleared selection.
    LyricsPresentationState syncLiveIfFollowing(int index,
                                                const LyricsPresentationStyle &style) const;

private:
    Fields m_fields;
};

// The style shown in place of a blanked one: a plain black background in the given style's
// shape.
LyricsPresentationStyle blankRenderableStyleFor(const LyricsPresentationStyle &style);

} // namespace melodeck
