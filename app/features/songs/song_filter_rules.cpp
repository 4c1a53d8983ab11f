/*
 * Turns the library's sort and filter state into the texts and chips of the filter controls, and
 * narrows lists of songbooks and tags. The functions return new values and leave their arguments
 * alone, so a result takes effect only when the caller uses it. The sort chip falls back on the
 * sort button's label for every field but the title, which keeps both wordings alike.
 */
#include "features/songs/song_filter_rules.h"

#include "components/active_filter_chips.h"
#include "features/songs/songs_header_texts.h"
#include "localization/translator.h"
#include "organizations/application/workspace_scope_preferences.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

QString songsSortButtonLabel(SongSortField field)
{
    switch (field) {
    case SongSortField::title:
        return Tr::t(u"songbook.title"_s);
    case SongSortField::createdAt:
        return Tr::t(u"songbook.date_created"_s);
    // Shares the return below the switch, which also gives a value outside the enumerators a
    // label.
    case SongSortField::lastOpenedAt:
        break;
    }
    return Tr::t(u"songbook.last_viewed"_s);
}

QString allSongsSortChipLabel(SongSortField field, SongSortOrder order)
{
    if (field == SongSortField::title)
        return Tr::t(order == SongSortOrder::desc ? u"songbook.title_z_a"_s
                                                  : u"songbook.title_a_z"_s);
    return songsSortButtonLabel(field);
}

bool songsFiltersActive(const AllSongsState &state)
{
    // Field and order both count: last viewed in ascending order already differs.
    return state.sortField != SongSortField::lastOpenedAt ||
           state.sortOrder != SongSortOrder::desc || state.searchAuthor || state.searchLyrics ||
           !state.filterTags.isEmpty();
}

QList<SongbookResponse> songbooksOfScope(const QList<SongbookResponse> &songbooks,
                                         std::optional<qint64> scope)
{
    QList<SongbookResponse> shown;
    for (const SongbookResponse &songbook : songbooks) {
        // The absent scope is tested first, so *scope is read only when it holds a value.
        if (!scope || (*scope == personalWorkspaceScope ? !songbook.organizationId()
                                                        : songbook.organizationId() == scope))
            shown.append(songbook);
    }
    // Stable, so names equal in lower case, such as "Set" and "set", keep their incoming order.
    std::stable_sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) {
        return a.name().toLower() < b.name().toLower();
    });
    return shown;
}

QList<AllSongsFilterChip> allSongsActiveFilterChips(const AllSongsState &state)
{
    // The song pickers' row, with the songbook chip after the search options.
    const QList<ActiveFilterChip> shared =
        songPickerActiveFilterChips(allSongsSortChipLabel(state.sortField, state.sortOrder),
                                    state.sortOrder == SongSortOrder::asc, state.searchAuthor,
                                    state.searchLyrics, state.filterTags);
    QList<AllSongsFilterChip> chips;
    for (const ActiveFilterChip &chip : shared)
        chips.append(
            {chip.key, chip.label, true, chip.removable, chip.showsSortDirection, chip.ascending});
    // Without tag chips this is the end of the list, and the songbook chip then goes last.
    const auto firstTag = std::find_if(
        chips.begin(), chips.end(), [](const auto &chip) { return chip.id.startsWith(u"tag-"_s); });
    // The chip is there without a songbook filter too, then unselected. The fields left out keep
    // their defaults, so it is not removable.
    chips.insert(firstTag,
                 {u"songbook"_s,
                  songbookChipLabel(state.filterSongbookUnfiled, state.filterSongbookName),
                  state.filterSongbookId || state.filterSongbookUnfiled});
    return chips;
}

QStringList tagFiltersWithout(const QStringList &tags, const QString &tag)
{
    // Inner blanks still count: " rock" removes "Rock", but "hard rock" leaves a "Hard  Rock"
    // written with two blanks.
    const QString key = tag.trimmed().toUpper();
    QStringList kept = tags;
    kept.removeIf([&](const QString &filter) { return filter.trimmed().toUpper() == key; });
    return kept;
}

} // namespace melodeck
