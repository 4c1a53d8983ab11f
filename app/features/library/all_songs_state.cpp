/*
 * Translates the library's choices into the query for the paged list and clears groups of state
 * fields that belong together. AllSongsNotifier uses buildPagedSongsQuery for the visible list and
 * for selecting all, so both describe the same songs. The clearing methods only change the value
 * they are called on; the notifier publishes it afterwards.
 */
#include "features/library/all_songs_state.h"

namespace melodeck {

SongSortField songSortFieldFor(AllSongsSearchSortField choice)
{
    switch (choice) {
    case AllSongsSearchSortField::lastViewed:
        return SongSortField::lastOpenedAt;
    case AllSongsSearchSortField::dateCreated:
        return SongSortField::createdAt;
    case AllSongsSearchSortField::title:
        return SongSortField::title;
    }
    Q_UNREACHABLE();
    return SongSortField::lastOpenedAt;
}

QList<ApiSongSearchField> searchFieldsFor(bool searchAuthor, bool searchLyrics)
{
    QList<ApiSongSearchField> fields{ApiSongSearchField::title};
    if (searchAuthor)
        fields.append(ApiSongSearchField::author);
    if (searchLyrics)
        fields.append(ApiSongSearchField::lyrics);
    return fields;
}

QList<ApiSongSearchField> AllSongsState::searchIn() const
{
    return searchFieldsFor(searchAuthor, searchLyrics);
}

qint64 AllSongsState::effectiveSelectedSongCount() const
{
    // With all selected and a total of 120 this gives 120, however many ids are listed. Until the
    // total arrives, the list's size stands in for it.
    if (isAllMatchingSongsSelected)
        return selectAllTotalCount.value_or(selectedSongIds.size());
    return selectedSongIds.size();
}

void AllSongsState::clearSelectAll()
{
    isSelectingAll = false;
    isAllMatchingSongsSelected = false;
    selectAllTotalCount.reset();
    selectAllQuery.reset();
}

void AllSongsState::clearSelection()
{
    isSelectionMode = false;
    selectedSongIds.clear();
    selectedSongOrganizationIds.clear();
    // Selected ids and the select-all fields are dropped together, as a leftover flag would make
    // the count report the old total.
    clearSelectAll();
}

void AllSongsState::clearSongbookFilter()
{
    filterSongbookId.reset();
    filterSongbookName.reset();
    filterSongbookOrganizationId.reset();
    filterSongbookUnfiled = false;
}

PagedSongsQuery buildPagedSongsQuery(const AllSongsState &state)
{
    PagedSongsQuery query;
    // With organization filter 5 and songbook 12 of organization 8, the query asks for
    // organization 8. A songbook without an organization gives the personal scope.
    if (state.filterSongbookId) {
        // A songbook filter decides the scope; the organisation filter is ignored then.
        query.scope = state.filterSongbookOrganizationId ? ApiSongScope::organization
                                                         : ApiSongScope::personal;
        query.organizationId = state.filterSongbookOrganizationId;
    } else if (!state.filterOrganizationId) {
        query.scope = ApiSongScope::allAccessible;
    } else if (*state.filterOrganizationId == -1) {
        query.scope = ApiSongScope::personal;
    } else {
        query.scope = ApiSongScope::organization;
        query.organizationId = state.filterOrganizationId;
    }
    query.songbookId = state.filterSongbookId;
    query.songbookUnfiled = state.filterSongbookUnfiled;
    query.tags = state.filterTags;
    // Uses the applied text, not the typed one. Blank text leaves query.search unassigned, so
    // spaces alone give the same query as no search.
    const QString search = state.appliedSearchQuery.trimmed();
    if (!search.isEmpty())
        query.search = search;
    query.searchIn = state.searchIn();
    switch (state.sortField) {
    case SongSortField::lastOpenedAt:
        query.sortBy = ApiSongSortField::lastOpenedAt;
        break;
    case SongSortField::createdAt:
        query.sortBy = ApiSongSortField::createdAt;
        break;
    case SongSortField::title:
        query.sortBy = ApiSongSortField::title;
        break;
    }
    query.sortOrder =
        state.sortOrder == SongSortOrder::asc ? ApiSortOrder::asc : ApiSortOrder::desc;
    query.pageSize = 20;
    return query;
}

} // namespace melodeck
