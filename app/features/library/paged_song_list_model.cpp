/*
 * Binds the generic paged rows model to library songs and to songbook memberships by giving each a
 * row builder and a test for unchanged records.
 */
#include "features/library/paged_song_list_model.h"

#include "registry/provider_container.h"

namespace melodeck {

namespace {

// Compares shared storage, not content: an equal but separate copy merely has its row rebuilt and
// compared.
bool sameSong(const SongResponse &a, const SongResponse &b)
{
    return a.sharesDataWith(b);
}

bool sameMembership(const SongbookSongResponse &a, const SongbookSongResponse &b)
{
    // Presence of the song is compared here so that the last line can dereference both sides.
    if (a.id() != b.id() || a.lastOpenedAt() != b.lastOpenedAt() ||
        a.song().has_value() != b.song().has_value())
        return false;
    return !a.song() || a.song()->sharesDataWith(*b.song());
}

} // namespace

PagedSongListModel::PagedSongListModel(ProviderContainer &container, const PagedSongsQuery &query,
                                       QObject *parent)
    : PagedRowsModel(container, pagedSongsProvider, &SongListRow::fromSong, &sameSong, parent)
{
    // The base constructor only stores its arguments; this call subscribes and fills the rows.
    setQuery(query);
}

SongbookSongListModel::SongbookSongListModel(ProviderContainer &container,
                                             const PagedSongbookSongsQuery &query, QObject *parent)
    : PagedRowsModel(container, pagedSongbookSongsProvider, &SongListRow::fromMembership,
                     &sameMembership, parent)
{
    setQuery(query);
}

} // namespace melodeck
