/*
 * Lifts one entry out of its own copy of the list and puts it back at the drop gap.
 */
#include "features/setlists/application/setlist_song_order.h"

namespace melodeck {

QList<SetlistSongResponse> reorderSetlistSongsOptimistically(QList<SetlistSongResponse> entries,
                                                             int oldIndex, int newIndex)
{
    if (oldIndex < 0 || oldIndex >= entries.size())
        return entries;
    const SetlistSongResponse moved = entries.takeAt(oldIndex);
    // Taking the entry out shifts later gaps down: from 1 to gap 3 inserts at 2.
    const int target = oldIndex < newIndex ? newIndex - 1 : newIndex;
    entries.insert(std::clamp(target, 0, int(entries.size())), moved);
    return entries;
}

} // namespace melodeck
