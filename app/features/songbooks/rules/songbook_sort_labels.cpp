/*
 * Converts between the sort enums of the stored state, the library, the search and the sort chips,
 * and picks the translation keys that name a sort. The label functions return keys, so the caller
 * still has to translate them. The library chip reuses the wording of a songbook's own sort label
 * by converting its value twice.
 */
#include "features/songbooks/rules/songbook_sort_labels.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongbookSearchSortField viewSortField(SongbookSortField field)
{
    switch (field) {
    case SongbookSortField::lastOpenedAt:
        return SongbookSearchSortField::lastViewed;
    case SongbookSortField::createdAt:
        return SongbookSearchSortField::dateAdded;
    case SongbookSortField::name:
        return SongbookSearchSortField::title;
    }
    // The cases must cover every enumerator: reaching Q_UNREACHABLE is undefined behaviour, so a
    // new field needs its case here first.
    Q_UNREACHABLE();
    return SongbookSearchSortField::lastViewed;
}

AllSongbooksSortField allSongbooksSortField(SongbookSortChip chip)
{
    switch (chip) {
    case SongbookSortChip::lastViewed:
        return AllSongbooksSortField::lastViewed;
    case SongbookSortChip::dateAdded:
        return AllSongbooksSortField::dateAdded;
    case SongbookSortChip::titleAZ:
        return AllSongbooksSortField::title;
    }
    Q_UNREACHABLE();
    return AllSongbooksSortField::lastViewed;
}

QString songbookSortLabelKey(SongbookSearchSortField field, SortOrder order)
{
    switch (field) {
    case SongbookSearchSortField::title:
        // Only the title's label depends on the order; both date labels read the same either way.
        return order == SortOrder::desc ? u"songbook.title_z_a"_s : u"songbook.title_a_z"_s;
    case SongbookSearchSortField::dateAdded:
        return u"songbook.date_added"_s;
    case SongbookSearchSortField::lastViewed:
        return u"songbook.last_viewed"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString workspaceSortLabelKey(SongbookSortChip chip)
{
    switch (chip) {
    case SongbookSortChip::titleAZ:
        return u"songbook.title"_s;
    case SongbookSortChip::dateAdded:
        return u"songbook.date_added"_s;
    case SongbookSortChip::lastViewed:
        return u"songbook.last_viewed"_s;
    }
    Q_UNREACHABLE();
    return {};
}

SongbookSearchSortField searchSortFieldFor(AllSongbooksSortField field)
{
    switch (field) {
    case AllSongbooksSortField::lastViewed:
        return SongbookSearchSortField::lastViewed;
    case AllSongbooksSortField::dateAdded:
        return SongbookSearchSortField::dateAdded;
    case AllSongbooksSortField::title:
        return SongbookSearchSortField::title;
    }
    Q_UNREACHABLE();
    return SongbookSearchSortField::lastViewed;
}

QString librarySortChipLabelKey(SongbookSortChip chip, SortOrder order)
{
    // titleAZ with a descending order passes through as title and ends as "songbook.title_z_a",
    // whatever the chip's name suggests.
    return songbookSortLabelKey(searchSortFieldFor(allSongbooksSortField(chip)), order);
}

std::pair<QString, QString> orderOptionKeys(SongbookSearchSortField field)
{
    if (field == SongbookSearchSortField::title)
        return {u"songbook.title_a_z"_s, u"songbook.title_z_a"_s};
    // Ascending dates run from old to new, so the usual newest first is the second entry here.
    return {u"songbook.oldest_first"_s, u"songbook.newest_first"_s};
}

bool songbookFiltersAtDefault(const SongbookState &state)
{
    // The order counts too: last opened with an ascending order is not the default.
    return state.sortField == SongbookSortField::lastOpenedAt &&
           state.sortOrder == SortOrder::desc && !state.searchAuthor && !state.searchLyrics;
}

} // namespace melodeck
