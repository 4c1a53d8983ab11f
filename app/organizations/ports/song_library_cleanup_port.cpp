/*
 * Supplies the inert default for the song library's cleanup: each query or removal reports an
 * empty id list and the invalidations do nothing, so loops over the returned ids simply run zero
 * times.
 */
#include "organizations/ports/song_library_cleanup_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QList<qint64> SongLibraryCleanupPort::cachedSongbookIds(qint64)
{
    return {};
}

QList<qint64> SongLibraryCleanupPort::recentlyOpenedSongIds(qint64)
{
    return {};
}

// The removal calls return ids as well as dropping entries; an empty list tells the caller that no
// song needs further cleanup.
QList<qint64> SongLibraryCleanupPort::removeOptimisticSongsForOrganization(qint64)
{
    return {};
}

QList<qint64> SongLibraryCleanupPort::removeLoadedSongsForOrganization(qint64)
{
    return {};
}

QList<qint64> SongLibraryCleanupPort::removeCachedSongbooksByOrganization(qint64)
{
    return {};
}

void SongLibraryCleanupPort::invalidateSongLists() {}
void SongLibraryCleanupPort::forgetSong(qint64) {}
void SongLibraryCleanupPort::invalidateSongbookLists() {}
void SongLibraryCleanupPort::invalidateSongbook(qint64) {}
void SongLibraryCleanupPort::invalidateOrganizationDerivedLists() {}

const Provider<std::shared_ptr<SongLibraryCleanupPort>> songLibraryCleanupPortProvider{
    u"songLibraryCleanupPortProvider"_s,
    [](Ref &) { return std::make_shared<SongLibraryCleanupPort>(); }};

} // namespace melodeck
