/*
 * Maps the sort choice offered in the search to the one kept in the state, and turns that state
 * into the query for a songbook's songs.
 */
#include "features/library/songbook_state.h"

namespace melodeck {

SongbookSortField songbookSortFieldFor(SongbookSearchSortField choice)
{
    // Without a default label the compiler can warn when an added choice is missing here.
    switch (choice) {
    case SongbookSearchSortField::lastViewed:
        return SongbookSortField::lastOpenedAt;
    case SongbookSearchSortField::dateAdded:
        return SongbookSortField::createdAt;
    case SongbookSearchSortField::title:
        return SongbookSortField::name;
    }
    Q_UNREACHABLE();
    return SongbookSortField::lastOpenedAt;
}

QList<ApiSongSearchField> SongbookState::searchIn() const
{
    return searchFieldsFor(searchAuthor, searchLyrics);
}

PagedSongbookSongsQuery buildSongbookSongsQuery(qint64 songbookId, const SongbookState &state,
                                                qint64 pageSize)
{
    PagedSongbookSongsQuery query{.songbookId = songbookId, .pageSize = pageSize};
    // Takes the applied text, not the typed one, so typing alone does not change the query. Text
    // of blanks only leaves query.search unset, which differs from a search for an empty string.
    const QString search = state.appliedSearchQuery.trimmed();
    if (!search.isEmpty())
        query.search = search;
    switch (state.sortField) {
    case SongbookSortField::createdAt:
        query.sortBy = ApiSongbookSongSortField::addedAt;
        break;
    case SongbookSortField::lastOpenedAt:
        query.sortBy = ApiSongbookSongSortField::lastOpenedAt;
        break;
    case SongbookSortField::name:
        query.sortBy = ApiSongbookSongSortField::title;
        break;
    }
    query.sortOrder = state.sortOrder == SortOrder::asc ? ApiSortOrder::asc : ApiSortOrder::desc;
    query.searchIn = state.searchIn();
    return query;
}

} // namespace melodeck
