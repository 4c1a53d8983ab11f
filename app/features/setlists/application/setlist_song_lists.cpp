/*
 * Pure helpers that build changed copies of a set list's songs and detail; the inputs stay
 * untouched. Song updates are matched by song id, optionally narrowed to certain entries, and
 * ordered by version so that late arrivals can't undo newer data.
 */
#include "features/setlists/application/setlist_song_lists.h"

namespace melodeck {

namespace {

// An empty id set means no restriction, so every entry of the song matches; it doesn't mean that
// none does.
bool concerns(const SetlistSongResponse &entry, qint64 songId, const QSet<qint64> &setlistSongIds)
{
    return entry.songId() == songId &&
           (setlistSongIds.isEmpty() || setlistSongIds.contains(entry.id()));
}

// An entry without a song record counts as version 0, so an update with version 0 or higher can
// fill it.
qint64 versionOf(const SetlistSongResponse &entry)
{
    return entry.song() ? entry.song()->version() : 0;
}

} // namespace

// Entries are judged one by one: if a song is held at versions 3 and 5, an update of version 4
// replaces the first and leaves the second. `changed` may be null; it also becomes true when the
// same version is written again.
QList<SetlistSongResponse> replaceUpdatedSongInSetlist(const QList<SetlistSongResponse> &songs,
                                                       const SongResponse &song,
                                                       const QSet<qint64> &setlistSongIds,
                                                       bool *changed)
{
    QList<SetlistSongResponse> updated;
    bool replaced = false;
    for (qsizetype i = 0; i < songs.size(); ++i) {
        const SetlistSongResponse &entry = songs.at(i);
        // An older update never replaces a newer song; the same version does.
        if (!concerns(entry, song.id(), setlistSongIds) || versionOf(entry) > song.version())
            continue;
        // The list is copied at the first match only. `updated` is empty until then, so indexing
        // it is valid only after this step.
        if (!replaced)
            updated = songs;
        replaced = true;
        updated[i] = entry.copyWithSong(song);
    }
    if (changed)
        *changed = replaced;
    return replaced ? updated : songs;
}

// Returns 0 both when no entry matches and when the matching ones have no song record, so 0
// doesn't prove that the song is absent.
qint64 highestSongVersionInSetlist(const QList<SetlistSongResponse> &songs, qint64 songId,
                                   const QSet<qint64> &setlistSongIds)
{
    qint64 highest = 0;
    for (const SetlistSongResponse &entry : songs) {
        if (concerns(entry, songId, setlistSongIds))
            highest = std::max(highest, versionOf(entry));
    }
    return highest;
}

SetlistDetailResponse copySetlistDetail(const SetlistDetailResponse &detail,
                                        const SetlistDetailChanges &changes)
{
    SetlistResponse::Fields fields = detail.fields();
    const auto take = [](auto &field, const auto &change) {
        if (change)
            field = *change;
    };
    take(fields.chatAvailable, changes.chatAvailable);
    take(fields.hasActiveSession, changes.hasActiveSession);
    take(fields.isChatParticipant, changes.isChatParticipant);
    take(fields.participants, changes.participants);
    take(fields.performanceDate, changes.performanceDate);
    take(fields.reminderMinutesBefore, changes.reminderMinutesBefore);
    take(fields.setType, changes.setType);
    take(fields.title, changes.title);
    take(fields.unreadChatCount, changes.unreadChatCount);
    take(fields.updatedAt, changes.updatedAt);
    take(fields.venueId, changes.venueId);
    // An explicit count takes precedence; otherwise new songs set it, so a detail counting 10 that
    // gets 8 songs ends with 8, and an empty list gives 0. With neither given, the old count
    // stays.
    if (changes.songCount)
        fields.songCount = changes.songCount;
    else if (changes.songs)
        fields.songCount = changes.songs->size();
    return SetlistDetailResponse(std::move(fields), changes.songs.value_or(detail.songs()));
}

} // namespace melodeck
