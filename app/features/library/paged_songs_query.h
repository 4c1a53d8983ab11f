#pragma once

#include "features/library/song_list_filter.h"
#include "models/api/song_list_query.h"
#include "models/api/song_response.h"

#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QStringList>

#include <optional>

namespace melodeck {

// True when both hold the same members, whatever their order.
template <typename T> bool setEquals(const QList<T> &a, const QList<T> &b)
{
    if (a.size() != b.size())
        return false;
    for (const T &member : b) {
        if (!a.contains(member))
            return false;
    }
    return true;
}

// The key of one paged song list. The tag and search-field sets compare and hash without
// regard to order, so a query rebuilt with the same values finds the same list.
struct PagedSongsQuery
{
    ApiSongScope scope = ApiSongScope::allAccessible;
    std::optional<qint64> organizationId = {};
    std::optional<qint64> songbookId = {};
    bool songbookUnfiled = false;
    QStringList tags = {};
    std::optional<QString> search = {};
    QList<ApiSongSearchField> searchIn = {ApiSongSearchField::title};
    ApiSongSortField sortBy = ApiSongSortField::lastOpenedAt;
    ApiSortOrder sortOrder = ApiSortOrder::desc;
    qint64 pageSize = 20;

    SongListFilter filter() const;

    friend bool operator==(const PagedSongsQuery &a, const PagedSongsQuery &b)
    {
        return a.scope == b.scope && a.organizationId == b.organizationId &&
               a.songbookId == b.songbookId && a.songbookUnfiled == b.songbookUnfiled &&
               setEquals(a.tags, b.tags) && a.search == b.search &&
               setEquals(a.searchIn, b.searchIn) && a.sortBy == b.sortBy &&
               a.sortOrder == b.sortOrder && a.pageSize == b.pageSize;
    }
};

size_t qHash(const PagedSongsQuery &query, size_t seed = 0) noexcept;

// Whether a song belongs in a query's list as far as the song itself tells: its library and
// its tags can be read from it, while a search or a songbook only the service can judge.
enum class QueryFit { holds, excludes, unknown };
QueryFit queryFit(const PagedSongsQuery &query, const SongResponse &song);

// Order-independent hashes of sets.
size_t unorderedHash(const QStringList &members, size_t seed = 0) noexcept;
size_t unorderedHash(const QList<ApiSongSearchField> &members, size_t seed = 0) noexcept;

} // namespace melodeck

Q_DECLARE_METATYPE(melodeck::PagedSongsQuery)
