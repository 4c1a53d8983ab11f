#pragma once

#include "features/library/insertion_ordered_map.h"
#include "models/api/song_response.h"
#include "registry/provider.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

// What the client remembers about songs between requests, for the whole process and for one
// account at a time: songs handed over by a change (read once), songs the user just opened,
// when each song's opening was last reported, and the organisation of every song read.
class SongCacheStore
{
public:
    // The process-wide store.
    static std::shared_ptr<SongCacheStore> shared();

    // Binds the maps to the signed-in account (none when signed out or still loading): the
    // first account seen keeps what is held, any later change of account empties every map.
    void syncAuth(const std::optional<QString> &email);
    const std::optional<QString> &authEmail() const { return m_authEmail; }

    // A cached copy is used once: taking it removes it.
    std::optional<SongResponse> takeCachedSong(qint64 songId);
    void recordLoadedSong(const SongResponse &song);

    // Stores the song stamped as opened at `nowUtc` and returns the stamped copy.
    SongResponse promoteRecentlyOpened(const SongResponse &song, const QDateTime &nowUtc);
    // Also refreshes an optimistic recent entry, keeping its opened time when the song has none.
    void setCachedSong(const SongResponse &song);
    void removeCachedSong(qint64 songId);
    QList<qint64> removeSongsForOrganization(qint64 organizationId);
    QList<qint64> removeLoadedSongsForOrganization(qint64 organizationId);

    const InsertionOrderedMap<qint64, SongResponse> &recentlyOpened() const
    {
        return m_optimisticRecentlyOpenedSongs;
    }
    const InsertionOrderedMap<qint64, SongResponse> &cachedSongs() const { return m_songCache; }
    const InsertionOrderedMap<qint64, std::optional<qint64>> &loadedSongOrganizations() const
    {
        return m_loadedSongOrganizationIds;
    }

    std::optional<QDateTime> lastOpenedReport(qint64 songId) const
    {
        return m_lastOpenedSyncAt.value(songId);
    }
    void setLastOpenedReport(qint64 songId, const QDateTime &atUtc)
    {
        m_lastOpenedSyncAt.insert(songId, atUtc);
    }
    void forgetLastOpenedReport(qint64 songId) { m_lastOpenedSyncAt.remove(songId); }

private:
    void clear();

    InsertionOrderedMap<qint64, SongResponse> m_songCache;
    InsertionOrderedMap<qint64, SongResponse> m_optimisticRecentlyOpenedSongs;
    InsertionOrderedMap<qint64, QDateTime> m_lastOpenedSyncAt;
    InsertionOrderedMap<qint64, std::optional<qint64>> m_loadedSongOrganizationIds;
    std::optional<QString> m_authEmail;
};

// The store the registry's song providers use: the process-wide one; tests give their own.
extern const Provider<std::shared_ptr<SongCacheStore>> songCacheStoreProvider;

} // namespace melodeck
