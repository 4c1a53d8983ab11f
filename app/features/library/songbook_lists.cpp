#include "features/library/songbook_lists.h"

#include <QHash>

namespace melodeck {

QList<SongbookResponse> putFreshestSongbook(const QList<SongbookResponse> &rows)
{
    QList<SongbookResponse> kept;
    QHash<qint64, qsizetype> positions;
    for (const SongbookResponse &row : rows) {
        const auto found = positions.constFind(row.id());
        if (found == positions.cend()) {
            positions.insert(row.id(), kept.size());
            kept.append(row);
        } else if (row.updatedAt() > kept.at(*found).updatedAt()) {
            kept[*found] = row;
        }
    }
    return kept;
}

QList<SongbookResponse> replaceSongbook(QList<SongbookResponse> list,
                                        const SongbookResponse &songbook)
{
    for (SongbookResponse &entry : list) {
        if (entry.id() == songbook.id())
            entry = songbook;
    }
    return list;
}

} // namespace melodeck
