#pragma once

#include "models/api/paged_list_state.h"
#include "models/api/paginated_response.h"

#include <QHash>
#include <QList>

#include <exception>

namespace melodeck {

// The list after a page arrived: these items, the page's numbers, loading over, no error.
template <typename T>
PagedListState<T> withLoadedPage(const PagedListState<T> &state, QList<T> items,
                                 const PaginationMeta &meta, qint64 received)
{
    return state.copyWith({.items = std::move(items),
                           .pageSize = meta.pageSize(),
                           .lastLoadedPage = meta.page(),
                           .lastPageItemCount = received,
                           .totalItems = meta.totalItems(),
                           .isInitialLoading = false,
                           .isLoadingMore = false,
                           .clearError = true});
}

// A failed load keeps what is shown and carries the error.
template <typename T>
PagedListState<T> withFailure(const PagedListState<T> &state, std::exception_ptr error)
{
    return state.copyWith({.isInitialLoading = false, .isLoadingMore = false, .error = error});
}

// Nobody signed in: an empty, finished list.
template <typename T> PagedListState<T> signedOutList(const PagedListState<T> &state)
{
    return state.copyWith({.items = QList<T>(),
                           .lastLoadedPage = 0,
                           .lastPageItemCount = 0,
                           .totalItems = 0,
                           .isInitialLoading = false,
                           .isLoadingMore = false,
                           .clearError = true});
}

// `incoming` joined to `held` by key: a new key goes to the end, a held one is replaced where
// it stands when replace(held, incoming) says so. Looks up the few incoming keys, not the
// many held ones, so a page joins a long list in one pass.
template <typename T, typename KeyOf, typename Replace>
QList<T> mergeByKey(QList<T> held, const QList<T> &incoming, KeyOf keyOf, Replace replace)
{
    QHash<qint64, qsizetype> incomingAt;
    incomingAt.reserve(incoming.size());
    for (qsizetype i = 0; i < incoming.size(); ++i)
        incomingAt.insert(keyOf(incoming.at(i)), i);
    QHash<qint64, qsizetype> placed;
    for (qsizetype i = 0; i < held.size() && placed.size() < incomingAt.size(); ++i) {
        const qint64 key = keyOf(held.at(i));
        if (incomingAt.contains(key) && !placed.contains(key))
            placed.insert(key, i);
    }
    for (const T &item : incoming) {
        const qint64 key = keyOf(item);
        const auto found = placed.constFind(key);
        if (found == placed.cend()) {
            placed.insert(key, held.size());
            held.append(item);
        } else if (replace(held.at(*found), item)) {
            held[*found] = item;
        }
    }
    return held;
}

} // namespace melodeck
