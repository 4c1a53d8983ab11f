#pragma once

#include "models/api/song_response.h"
#include "models/api/songbook_song_response.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace melodeck {

// What a song row shows, read once from the record.
struct SongListRow
{
    qint64 key = 0;
    qint64 songId = 0;
    QString title;
    // The author, else the alternative title.
    QString subtitle;
    QString originalKey;
    QStringList tags;
    // Null for a personal song.
    QVariant organizationId;
    QDateTime lastOpenedAt;
    QDateTime updatedAt;

    static SongListRow fromSong(const SongResponse &song);
    // Keyed by the membership, so a song twice in a songbook is two rows.
    static SongListRow fromMembership(const SongbookSongResponse &row);

    friend bool operator==(const SongListRow &, const SongListRow &) = default;
};

} // namespace melodeck
