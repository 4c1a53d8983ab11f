/*
 * Applies the shared freshest-row rule to songbooks and swaps an updated songbook into a list by
 * id.
 */
#include "features/library/songbook_lists.h"

#include "features/library/freshest_rows.h"

namespace melodeck {

QList<SongbookResponse> putFreshestSongbook(const QList<SongbookResponse> &rows)
{
    return keepFreshestRows(rows);
}

QList<SongbookResponse> replaceSongbook(QList<SongbookResponse> list,
                                        const SongbookResponse &songbook)
{
    // Works on the by-value parameter, leaving the caller's list untouched.
    for (SongbookResponse &entry : list) {
        if (entry.id() == songbook.id())
            entry = songbook;
    }
    return list;
}

} // namespace melodeck
