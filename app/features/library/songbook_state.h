#pragma once

#include "features/library/all_songs_state.h"
#include "features/library/paged_songbook_songs_notifier.h"

#include <QList>
#include <QString>

namespace melodeck {

// The sort of the songs of one songbook; stored by member name.
enum class SongbookSortField { lastOpenedAt, createdAt, name };
// The choice the songbook screens' filter controls offer.
enum class SongbookSearchSortField { lastViewed, dateAdded, title };
// The songbook library shares the song library's two orders.
using SortOrder = SongSortOrder;

SongbookSortField songbookSortFieldFor(SongbookSearchSortField choice);

// One opened songbook's search, sort and selection.
struct SongbookState
{
    QString searchQuery;
    QString appliedSearchQuery;
    SongbookSortField sortField = SongbookSortField::lastOpenedAt;
    SortOrder sortOrder = SortOrder::desc;
    bool searchLyrics = false;
    bool searchAuthor = false;
    bool isSelectionMode = false;
    QList<qint64> selectedSongIds;
    bool showSearchMinLengthHint = false;

    QList<ApiSongSearchField> searchIn() const;

    friend bool operator==(const SongbookState &, const SongbookState &) = default;
};

// The paged list query the songbook screens show for a state (page size 20 on the
// songbook screen, 30 in the desktop workspace).
PagedSongbookSongsQuery buildSongbookSongsQuery(qint64 songbookId, const SongbookState &state,
                                                qint64 pageSize);

} // namespace melodeck
