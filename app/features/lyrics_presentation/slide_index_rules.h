#pragma once

#include "features/lyrics_presentation/lyrics_presentation_slide.h"
#include "models/api/setlist_song_response.h"

#include <QList>
#include <QPair>

#include <optional>

namespace melodeck {

// Where the selection lands after the slides are rebuilt (max lines, end slides, a song
// refresh): the same entry, else the same song, else the nearest remaining entry; at the same
// position within the song, or on its last slide when the old one was an end slide.
int slideIndexFor(const QList<LyricsPresentationSlide> &slides,
                  const std::optional<LyricsPresentationSlide> &previous,
                  const QList<SetlistSongResponse> &newSongs = {},
                  const QList<SetlistSongResponse> &oldSongs = {});

QList<QPair<int, LyricsPresentationSlide>>
matchingSlides(const QList<LyricsPresentationSlide> &slides,
               const LyricsPresentationSlide &previous, const QList<SetlistSongResponse> &newSongs,
               const QList<SetlistSongResponse> &oldSongs);

// The position in newSongs of the old entry nearest to old index a that survived (looking at
// a, a + 1, a − 1, a + 2, …); without old songs, or when none survived, a clamped to newSongs.
std::optional<int> nearestRemainingSongIndex(int a, const QList<SetlistSongResponse> &newSongs,
                                             const QList<SetlistSongResponse> &oldSongs);

// The first slide of the entry (when given), else of the song (when given).
std::optional<int> firstSlideIndexForSetlistSong(const QList<LyricsPresentationSlide> &slides,
                                                 std::optional<qint64> setlistSongId,
                                                 std::optional<qint64> songId);

// The first slide with that song index, else 0.
int firstSlideIndexForSong(const QList<LyricsPresentationSlide> &slides, int songIndex);

} // namespace melodeck
