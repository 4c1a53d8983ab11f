/*
 * Keeps songs, report times and organisation ids in maps by song id, reached through one instance
 * for the process. Changes put songs in and a later read takes them out, while the recently opened
 * copies stay until they are removed. `syncAuth` has to be told of each change of account, since
 * it is what empties the maps between accounts.
 */
#include "features/library/song_cache_store.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck {

std::shared_ptr<SongCacheStore> SongCacheStore::shared()
{
    static const auto store = std::make_shared<SongCacheStore>();
    return store;
}

void SongCacheStore::syncAuth(const std::optional<QString> &email)
{
    if (email == m_authEmail)
        return;
    // None to A keeps the entries; A to B and A to none both empty the maps. None to none has
    // already returned above.
    if (m_authEmail || !email)
        clear();
    m_authEmail = email;
}

std::optional<SongResponse> SongCacheStore::takeCachedSong(qint64 songId)
{
    return m_songCache.take(songId);
}

void SongCacheStore::recordLoadedSong(const SongResponse &song)
{
    // A song without an organisation is recorded too, with an empty value.
    m_loadedSongOrganizationIds.insert(song.id(), song.organizationId());
}

SongResponse SongCacheStore::promoteRecentlyOpened(const SongResponse &song,
                                                   const QDateTime &nowUtc)
{
    SongResponse stamped = song.copyWith(nowUtc.toUTC());
    m_optimisticRecentlyOpenedSongs.insert(song.id(), stamped);
    return stamped;
}

void SongCacheStore::setCachedSong(const SongResponse &song)
{
    m_songCache.insert(song.id(), song);
    const std::optional<SongResponse> optimistic = m_optimisticRecentlyOpenedSongs.value(song.id());
    // A song that is not among the recently opened ones is not added to them here.
    if (!optimistic)
        return;
    m_optimisticRecentlyOpenedSongs.insert(
        song.id(), song.lastOpenedAt() ? song : song.copyWith(optimistic->lastOpenedAt()));
}

void SongCacheStore::removeCachedSong(qint64 songId)
{
    // The last report time and the recorded organisation of the song stay; they have their own
    // removals.
    m_songCache.remove(songId);
    m_optimisticRecentlyOpenedSongs.remove(songId);
}

QList<qint64> SongCacheStore::removeSongsForOrganization(qint64 organizationId)
{
    QList<qint64> ids;
    QSet<qint64> seen;
    // A song can be in both maps; `seen` keeps its id from being returned twice. Songs without an
    // organisation never match.
    const auto collect = [&](const InsertionOrderedMap<qint64, SongResponse> &songs) {
        for (const qint64 id : songs.keys()) {
            if (songs.value(id)->organizationId() == organizationId && !seen.contains(id)) {
                seen.insert(id);
                ids.append(id);
            }
        }
    };
    collect(m_songCache);
    collect(m_optimisticRecentlyOpenedSongs);
    // Removal waits until both maps have been walked, so neither changes while its keys are being
    // read.
    for (const qint64 id : ids)
        removeCachedSong(id);
    return ids;
}

QList<qint64> SongCacheStore::removeLoadedSongsForOrganization(qint64 organizationId)
{
    QList<qint64> ids;
    for (const qint64 id : m_loadedSongOrganizationIds.keys()) {
        // The outer optional says whether the key exists, the inner one whether the song has an
        // organisation.
        if (*m_loadedSongOrganizationIds.value(id) == organizationId)
            ids.append(id);
    }
    for (const qint64 id : ids)
        m_loadedSongOrganizationIds.remove(id);
    return ids;
}

void SongCacheStore::clear()
{
    m_songCache.clear();
    m_optimisticRecentlyOpenedSongs.clear();
    m_lastOpenedSyncAt.clear();
    m_loadedSongOrganizationIds.clear();
}

const Provider<std::shared_ptr<SongCacheStore>> songCacheStoreProvider{
    u"songCacheStoreProvider"_s, [](Ref &) { return SongCacheStore::shared(); }};

} // namespace melodeck
