#include "features/library/paged_song_list_model.h"

#include "registry/provider_container.h"

namespace melodeck {

PagedSongListModel::PagedSongListModel(ProviderContainer &container, const PagedSongsQuery &query,
                                       QObject *parent)
    : PagedRowsModel(container, pagedSongsProvider, &SongListRow::fromSong, parent)
{
    setQuery(query);
}

SongbookSongListModel::SongbookSongListModel(ProviderContainer &container,
                                             const PagedSongbookSongsQuery &query, QObject *parent)
    : PagedRowsModel(container, pagedSongbookSongsProvider, &SongListRow::fromMembership, parent)
{
    setQuery(query);
}

} // namespace melodeck
