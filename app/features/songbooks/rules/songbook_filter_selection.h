#pragma once

#include "features/library/songbook_state.h"

namespace melodeck {

// The working copy of a songbook sort and search scope while a filter dialog or popover is
// open; also the songbook library's sort (without the search scope).
struct SongbookFilterSelection
{
    SongbookSearchSortField sortField = SongbookSearchSortField::lastViewed;
    SortOrder sortOrder = SortOrder::desc;
    bool searchLyrics = false;
    bool searchAuthor = false;

    static SongbookFilterSelection of(const SongbookState &state);

    // Title sorts A to Z, the dates newest first.
    SongbookFilterSelection withSortField(SongbookSearchSortField field) const;
    // What confirming gives: last viewed is always newest first.
    SongbookFilterSelection applied() const;
    // Last viewed is shown without an order choice.
    bool showsOrderSection() const { return sortField != SongbookSearchSortField::lastViewed; }

    friend bool operator==(const SongbookFilterSelection &,
                           const SongbookFilterSelection &) = default;
};

} // namespace melodeck
