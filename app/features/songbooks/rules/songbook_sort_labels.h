#pragma once

#include "features/library/all_songbooks_notifier.h"
#include "features/library/songbook_state.h"

#include <QString>

namespace melodeck {

SongbookSearchSortField viewSortField(SongbookSortField field);
AllSongbooksSortField allSongbooksSortField(SongbookSortChip chip);
SongbookSearchSortField searchSortFieldFor(AllSongbooksSortField field);

// The label of the sort in force on a songbook's songs (filter button and sort chip).
QString songbookSortLabelKey(SongbookSearchSortField field, SortOrder order);
// The label of the songbook library's sort: the workspace's sort button...
QString workspaceSortLabelKey(SongbookSortChip chip);
// ... and the compact library's sort chip.
QString librarySortChipLabelKey(SongbookSortChip chip, SortOrder order);
// The labels of the two order choices for a sort field: ascending first.
std::pair<QString, QString> orderOptionKeys(SongbookSearchSortField field);

// A songbook's songs shown with the defaults: last viewed, newest first, title only.
bool songbookFiltersAtDefault(const SongbookState &state);

} // namespace melodeck
