/*
 * Carries a songbook's stored sort and search scope into the value that a filter dialog edits;
 * every step returns a changed copy.
 */
#include "features/songbooks/rules/songbook_filter_selection.h"

#include "features/songbooks/rules/songbook_sort_labels.h"

namespace melodeck {

SongbookFilterSelection SongbookFilterSelection::of(const SongbookState &state)
{
    return {viewSortField(state.sortField), state.sortOrder, state.searchLyrics,
            state.searchAuthor};
}

SongbookFilterSelection SongbookFilterSelection::withSortField(SongbookSearchSortField field) const
{
    SongbookFilterSelection next = *this;
    next.sortField = field;
    next.sortOrder = field == SongbookSearchSortField::title ? SortOrder::asc : SortOrder::desc;
    return next;
}

SongbookFilterSelection SongbookFilterSelection::applied() const
{
    // An ascending order can still be here when it came straight from the state, since only
    // withSortField resets it.
    SongbookFilterSelection result = *this;
    if (sortField == SongbookSearchSortField::lastViewed)
        result.sortOrder = SortOrder::desc;
    return result;
}

} // namespace melodeck
