#pragma once

#include "registry/provider.h"

#include <QList>

#include <memory>

namespace melodeck {

// What the organisation access cleanup asks of the song library's caches. The song library
// overrides songLibraryCleanupPortProvider with its own; until then nothing of it is cached,
// so the default finds no ids and has nothing to drop.
class SongLibraryCleanupPort
{
public:
    virtual ~SongLibraryCleanupPort() = default;

    // The organisation's songbooks in the cached list of the current scope, then in the
    // cached list of every accessible songbook.
    virtual QList<qint64> cachedSongbookIds(qint64 organizationId);
    // The organisation's songs in the cached recently opened page, then list.
    virtual QList<qint64> recentlyOpenedSongIds(qint64 organizationId);
    // Both drop the organisation's songs from the process-wide caches as they answer.
    virtual QList<qint64> removeOptimisticSongsForOrganization(qint64 organizationId);
    virtual QList<qint64> removeLoadedSongsForOrganization(qint64 organizationId);
    // Publishes the cached songbook list without the organisation's; their ids.
    virtual QList<qint64> removeCachedSongbooksByOrganization(qint64 organizationId);
    // Every paged song list, the recently opened songs and every song's display settings.
    virtual void invalidateSongLists();
    // Drops the song from the song cache and the optimistic recently opened songs, and
    // invalidates the song.
    virtual void forgetSong(qint64 songId);
    // The songbook lists and every songbook's paged songs.
    virtual void invalidateSongbookLists();
    // The songbook's song count and memberships.
    virtual void invalidateSongbook(qint64 songbookId);
    // The songbook list of the current scope, every paged song list and the recently opened
    // songs, after a change of what an organisation shows without a loss of access.
    virtual void invalidateOrganizationDerivedLists();
};

extern const Provider<std::shared_ptr<SongLibraryCleanupPort>> songLibraryCleanupPortProvider;

} // namespace melodeck
