#pragma once

#include "models/api/page_request.h"
#include "models/api/song_list_query.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// What a song list asks the service for, shared by the paged list and the id list.
struct SongListFilter
{
    ApiSongScope scope = ApiSongScope::allAccessible;
    ApiSongSortField sortBy = ApiSongSortField::lastOpenedAt;
    ApiSortOrder sortOrder = ApiSortOrder::desc;
    std::optional<qint64> organizationId = {};
    std::optional<qint64> songbookId = {};
    // Only songs that are in no songbook.
    bool songbookUnfiled = false;
    // Sent in this order.
    QStringList tags = {};
    std::optional<QString> search = {};
    QList<ApiSongSearchField> searchIn = {ApiSongSearchField::title};
};

// A page request built outside a coroutine frame (g++ 12 miscompiles designated
// initialisers of temporaries inside coroutines).
PageRequest makePageRequest(qint64 page, qint64 pageSize);

// The list's query parameters in the service's order (without paging).
QList<QPair<QString, QString>> songListQueryParameters(const SongListFilter &filter);

// The search parameters of a list: the trimmed text and its fields, or nothing when blank.
void appendSearchParameters(QList<QPair<QString, QString>> &query,
                            const std::optional<QString> &search,
                            const QList<ApiSongSearchField> &searchIn);

} // namespace melodeck
