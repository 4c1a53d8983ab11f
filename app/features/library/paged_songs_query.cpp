#include "features/library/paged_songs_query.h"

namespace melodeck {

SongListFilter PagedSongsQuery::filter() const
{
    return SongListFilter{
        .scope = scope,
        .sortBy = sortBy,
        .sortOrder = sortOrder,
        .organizationId = organizationId,
        .songbookId = songbookId,
        .songbookUnfiled = songbookUnfiled,
        .tags = tags,
        .search = search,
        .searchIn = searchIn,
    };
}

size_t unorderedHash(const QStringList &members, size_t seed) noexcept
{
    return qHashRangeCommutative(members.cbegin(), members.cend(), seed);
}

size_t unorderedHash(const QList<ApiSongSearchField> &members, size_t seed) noexcept
{
    size_t hash = seed;
    for (const ApiSongSearchField member : members)
        hash += ::qHash(static_cast<int>(member), seed);
    return hash;
}

size_t qHash(const PagedSongsQuery &query, size_t seed) noexcept
{
    return qHashMulti(
        seed, static_cast<int>(query.scope), query.organizationId.value_or(-2),
        query.songbookId.value_or(-2), query.songbookUnfiled, unorderedHash(query.tags),
        query.search.value_or(QString()), query.search.has_value(), unorderedHash(query.searchIn),
        static_cast<int>(query.sortBy), static_cast<int>(query.sortOrder), query.pageSize);
}

} // namespace melodeck
