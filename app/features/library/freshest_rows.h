#pragma once

#include <QHash>
#include <QList>

namespace melodeck {

// Records with an id and an update time (songbooks, set lists) as lists hold them: one entry
// per id at the place of its first row; a later row replaces it only when it was updated
// strictly later.
template <typename T> void putFreshestRow(QList<T> &kept, const T &row)
{
    for (T &entry : kept) {
        if (entry.id() != row.id())
            continue;
        if (row.updatedAt() > entry.updatedAt())
            entry = row;
        return;
    }
    kept.append(row);
}

template <typename T> QList<T> keepFreshestRows(const QList<T> &rows)
{
    QList<T> kept;
    QHash<qint64, qsizetype> positions;
    for (const T &row : rows) {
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

} // namespace melodeck
