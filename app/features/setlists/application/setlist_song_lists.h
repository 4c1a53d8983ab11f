#pragma once

#include "models/api/setlist_detail_response.h"
#include "models/api/setlist_song_response.h"
#include "models/api/song_response.h"

#include <QList>
#include <QSet>

#include <optional>

namespace melodeck {

// In the three functions below, `setlistSongIds` limits which entries of the song are looked
// at; an empty set means all of them.

// Entries of the song whose held version is not newer than `song`'s hold it instead; the input
// itself (sharing its data) when none changed. `changed` tells which happened.
QList<SetlistSongResponse> replaceUpdatedSongInSetlist(const QList<SetlistSongResponse> &songs,
                                                       const SongResponse &song,
                                                       const QSet<qint64> &setlistSongIds,
                                                       bool *changed = nullptr);
// The newest version of the song among its entries; 0 when it is not in the set (an entry
// without an embedded song counts as version 0).
qint64 highestSongVersionInSetlist(const QList<SetlistSongResponse> &songs, qint64 songId,
                                   const QSet<qint64> &setlistSongIds);

// The fields copySetlistDetail may replace; an absent one keeps the old value.
struct SetlistDetailChanges
{
    std::optional<bool> chatAvailable = {};
    std::optional<bool> hasActiveSession = {};
    std::optional<bool> isChatParticipant = {};
    std::optional<QList<ParticipantResponse>> participants = {};
    std::optional<QDateTime> performanceDate = {};
    std::optional<qint64> reminderMinutesBefore = {};
    std::optional<SetlistType> setType = {};
    std::optional<qint64> songCount = {};
    std::optional<QList<SetlistSongResponse>> songs = {};
    std::optional<QString> title = {};
    std::optional<qint64> unreadChatCount = {};
    std::optional<QDateTime> updatedAt = {};
    std::optional<qint64> venueId = {};
};

// The id, owner, organisation and creation time always stay. The song count is the given
// one, else the number of given songs, else the old count.
SetlistDetailResponse copySetlistDetail(const SetlistDetailResponse &detail,
                                        const SetlistDetailChanges &changes);

} // namespace melodeck
