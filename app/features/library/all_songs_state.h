#pragma once

#include "features/library/paged_songs_query.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace melodeck {

// Stored in the preferences by member name.
enum class SongSortField { lastOpenedAt, createdAt, title };
enum class SongSortOrder { asc, desc };
// The sort choice of the songs filter dialog.
enum class AllSongsSearchSortField { lastViewed, dateCreated, title };

SongSortField songSortFieldFor(AllSongsSearchSortField choice);

// The fields a library search looks in: the title always, then author and lyrics.
QList<ApiSongSearchField> searchFieldsFor(bool searchAuthor, bool searchLyrics);

// What the song library screens show besides the list itself.
struct AllSongsState
{
    QString searchQuery;
    QString appliedSearchQuery;
    SongSortField sortField = SongSortField::lastOpenedAt;
    SongSortOrder sortOrder = SongSortOrder::desc;
    bool searchLyrics = false;
    bool searchAuthor = false;
    bool isSelectionMode = false;
    // In selection order.
    QList<qint64> selectedSongIds;
    // The organisation of each selected song (none: personal).
    QHash<qint64, std::optional<qint64>> selectedSongOrganizationIds;
    bool isSelectingAll = false;
    bool isAllMatchingSongsSelected = false;
    std::optional<qint64> selectAllTotalCount;
    std::optional<PagedSongsQuery> selectAllQuery;
    bool showSearchMinLengthHint = false;
    std::optional<qint64> filterSongbookId;
    std::optional<QString> filterSongbookName;
    std::optional<qint64> filterSongbookOrganizationId;
    bool filterSongbookUnfiled = false;
    QStringList filterTags;
    // None: everything accessible; -1: the personal library; else that organisation.
    std::optional<qint64> filterOrganizationId;

    // Title always, then author and lyrics when switched on.
    QList<ApiSongSearchField> searchIn() const;
    qint64 effectiveSelectedSongCount() const;

    void clearSelectAll();
    void clearSelection();
    void clearSongbookFilter();

    friend bool operator==(const AllSongsState &, const AllSongsState &) = default;
};

// The paged song list the library shows for a state (page size 20).
PagedSongsQuery buildPagedSongsQuery(const AllSongsState &state);

// The outcome of deleting songs one by one.
struct SongDeleteBatchResult
{
    // In the order they were deleted.
    QList<qint64> deletedSongIds;
    QHash<qint64, std::exception_ptr> failuresBySongId;
};

} // namespace melodeck
