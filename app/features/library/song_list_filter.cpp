/*
 * Translates a song list filter into the ordered name and value pairs of a request. Scope and
 * sorting are always present, while the other parameters appear only when the filter sets them.
 */
#include "features/library/song_list_filter.h"

using namespace Qt::StringLiterals;

namespace melodeck {

PageRequest makePageRequest(qint64 page, qint64 pageSize)
{
    return PageRequest({.page = page, .pageSize = pageSize});
}

void appendSearchParameters(QList<QPair<QString, QString>> &query,
                            const std::optional<QString> &search,
                            const QList<ApiSongSearchField> &searchIn)
{
    // A missing text and one made of blanks both end as an empty string here, so search_in is
    // never sent without search. The text " amazing " is sent as "amazing".
    const QString trimmed = search ? search->trimmed() : QString();
    if (trimmed.isEmpty())
        return;
    query.append({u"search"_s, trimmed});
    query.append({u"search_in"_s, searchInParameter(searchIn)});
}

QList<QPair<QString, QString>> songListQueryParameters(const SongListFilter &filter)
{
    QList<QPair<QString, QString>> query{{u"scope"_s, wireForm(filter.scope)}};
    if (filter.organizationId)
        query.append({u"organization_id"_s, QString::number(*filter.organizationId)});
    if (filter.songbookId)
        query.append({u"songbook_id"_s, QString::number(*filter.songbookId)});
    if (filter.songbookUnfiled)
        query.append({u"songbook_unfiled"_s, u"true"_s});
    // All tags travel in one parameter: the list "slow", "evening" becomes tags=slow,evening.
    if (!filter.tags.isEmpty())
        query.append({u"tags"_s, filter.tags.join(u',')});
    appendSearchParameters(query, filter.search, filter.searchIn);
    query.append({u"sort_by"_s, wireForm(filter.sortBy)});
    query.append({u"sort_order"_s, wireForm(filter.sortOrder)});
    return query;
}

} // namespace melodeck
