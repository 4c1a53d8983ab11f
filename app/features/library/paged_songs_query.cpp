/*
 * Turns a song list query into a repository filter and a hash key, and judges whether a changed
 * song belongs in the query's list. The hash follows the order-blind equality of the key, so tags
 * or search fields given in another order still find the same list.
 */
#include "features/library/paged_songs_query.h"

#include "models/api/song_tags.h"

namespace melodeck {

// The page size is left out because it travels in the page request.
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
    // Addition makes the order irrelevant, and unsigned overflow merely wraps.
    for (const ApiSongSearchField member : members)
        hash += ::qHash(static_cast<int>(member), seed);
    return hash;
}

size_t qHash(const PagedSongsQuery &query, size_t seed) noexcept
{
    // -2 marks a missing id for hashing only; a real -2 would at worst collide, since equality
    // compares the optionals themselves.
    return qHashMulti(
        seed, static_cast<int>(query.scope), query.organizationId.value_or(-2),
        query.songbookId.value_or(-2), query.songbookUnfiled, unorderedHash(query.tags),
        query.search.value_or(QString()), query.search.has_value(), unorderedHash(query.searchIn),
        static_cast<int>(query.sortBy), static_cast<int>(query.sortOrder), query.pageSize);
}

// Certain exclusions are tested before the unknown cases, which spares the caller a reload for a
// song that cannot belong.
QueryFit queryFit(const PagedSongsQuery &query, const SongResponse &song)
{
    const std::optional<qint64> organizationId = song.organizationId();
    switch (query.scope) {
    case ApiSongScope::personal:
        if (organizationId)
            return QueryFit::excludes;
        break;
    case ApiSongScope::organization:
    case ApiSongScope::allAccessible:
        if (query.organizationId && organizationId != query.organizationId)
            return QueryFit::excludes;
        break;
    }
    // Whether the service asks for every tag or any of them, a song with all of them belongs
    // and a song with none does not.
    const QSet<QString> held = songTagKeys(song.tags());
    // With rock and live wanted, a song tagged jazz is excluded, one tagged only rock is unknown,
    // and one with both goes on to the next test.
    const QSet<QString> wanted = songTagKeys(query.tags);
    if (!wanted.isEmpty() && !held.intersects(wanted))
        return QueryFit::excludes;
    if (!held.contains(wanted))
        return QueryFit::unknown;
    // A search of nothing but spaces counts as no search.
    if ((query.search && !query.search->trimmed().isEmpty()) || query.songbookId ||
        query.songbookUnfiled)
        return QueryFit::unknown;
    return QueryFit::holds;
}

} // namespace melodeck
