#pragma once

#include "models/api/setlist_song_response.h"

#include <QList>

namespace melodeck {

// The entries with the one at `oldIndex` moved to the gap `newIndex`, counted before it was
// taken out (a drag's drop position); the input is not changed.
QList<SetlistSongResponse> reorderSetlistSongsOptimistically(QList<SetlistSongResponse> entries,
                                                             int oldIndex, int newIndex);

} // namespace melodeck
