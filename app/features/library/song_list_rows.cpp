/*
 * Flattens song and songbook membership records into plain row values, with missing optional
 * values replaced by empty ones.
 */
#include "features/library/song_list_rows.h"

namespace melodeck {

SongListRow SongListRow::fromSong(const SongResponse &song)
{
    return SongListRow{
        .key = song.id(),
        .songId = song.id(),
        .title = song.title(),
        .subtitle = song.author().value_or(song.alternativeTitle().value_or(QString())),
        .originalKey = song.originalKey().value_or(QString()),
        .tags = song.tags(),
        .organizationId = song.organizationId() ? QVariant(*song.organizationId()) : QVariant(),
        .lastOpenedAt = song.lastOpenedAt().value_or(QDateTime()),
        .updatedAt = song.updatedAt(),
    };
}

SongListRow SongListRow::fromMembership(const SongbookSongResponse &row)
{
    SongListRow songRow = row.song() ? fromSong(*row.song()) : SongListRow();
    // Must follow fromSong, which sets the key to the song id. A membership without its song
    // record still gets both ids here, with an empty title. The membership's own opening time
    // replaces the song's, even when it is absent.
    songRow.key = row.id();
    songRow.songId = row.songId();
    songRow.lastOpenedAt = row.lastOpenedAt().value_or(QDateTime());
    return songRow;
}

} // namespace melodeck
