#pragma once

#include "models/api/songbook_response.h"

#include <QList>

namespace melodeck {

// One entry per songbook id at the place of its first row; a later row replaces it only
// when it was updated strictly later.
QList<SongbookResponse> putFreshestSongbook(const QList<SongbookResponse> &rows);

// The list with `songbook` in place of the entry with its id; unchanged when absent.
QList<SongbookResponse> replaceSongbook(QList<SongbookResponse> list,
                                        const SongbookResponse &songbook);

} // namespace melodeck
