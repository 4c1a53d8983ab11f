#pragma once

#include "features/library/all_songs_state.h"
#include "models/api/songbook_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// The workspace's sort button: the sort field alone.
QString songsSortButtonLabel(SongSortField field);

// The compact screen's sort chip: the title sort names its direction.
QString allSongsSortChipLabel(SongSortField field, SongSortOrder order);

// The filters button lights up as soon as anything differs from the default view.
bool songsFiltersActive(const AllSongsState &state);

// The songbooks a scope offers (all, the personal ones for -1, else that organisation's),
// sorted by their names in lower case.
QList<SongbookResponse> songbooksOfScope(const QList<SongbookResponse> &songbooks,
                                         std::optional<qint64> scope);

// One chip of the compact screen's filter row.
struct AllSongsFilterChip
{
    QString id;
    QString label;
    bool selected = true;
    bool removable = false;
    bool showDirection = false;
    bool ascending = false;

    friend bool operator==(const AllSongsFilterChip &, const AllSongsFilterChip &) = default;
};

// Sort, author, lyrics, songbook, then one chip per tag ("tag-" + the tag in upper case).
QList<AllSongsFilterChip> allSongsActiveFilterChips(const AllSongsState &state);

// The tag filters without every written form of `tag` (same text trimmed, in upper case).
QStringList tagFiltersWithout(const QStringList &tags, const QString &tag);

} // namespace melodeck
