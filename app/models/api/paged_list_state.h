#pragma once

#include "models/api/page_request.h"

#include <QList>
#include <QString>

#include <exception>
#include <optional>

namespace melodeck {

// What a paged list on screen has loaded so far, and whether it is loading or failed.
template <typename T> class PagedListState
{
public:
    // Every field is optional; a field left out keeps its value (so totalItems cannot be
    // cleared). clearError drops the error and its trace whatever else is given.
    struct Changes
    {
        std::optional<QList<T>> items = {};
        std::optional<qint64> pageSize = {};
        std::optional<qint64> lastLoadedPage = {};
        std::optional<qint64> lastPageItemCount = {};
        std::optional<qint64> totalItems = {};
        std::optional<bool> isInitialLoading = {};
        std::optional<bool> isLoadingMore = {};
        std::exception_ptr error = {};
        std::optional<QString> stackTrace = {};
        bool clearError = false;
    };

    // The start of every paged list: nothing loaded, the first page on its way.
    explicit PagedListState(qint64 pageSize) : m_pageSize(pageSize) {}

    const QList<T> &items() const { return m_items; }
    qint64 pageSize() const { return m_pageSize; }
    // 0 before the first page.
    qint64 lastLoadedPage() const { return m_lastLoadedPage; }
    qint64 lastPageItemCount() const { return m_lastPageItemCount; }
    std::optional<qint64> totalItems() const { return m_totalItems; }
    bool isInitialLoading() const { return m_isInitialLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    const std::exception_ptr &error() const { return m_error; }
    // Where the last failure arose, when the caller knows.
    const std::optional<QString> &stackTrace() const { return m_stackTrace; }

    PagedListState copyWith(const Changes &changes) const
    {
        PagedListState next = *this;
        if (changes.items)
            next.m_items = *changes.items;
        if (changes.pageSize)
            next.m_pageSize = *changes.pageSize;
        if (changes.lastLoadedPage)
            next.m_lastLoadedPage = *changes.lastLoadedPage;
        if (changes.lastPageItemCount)
            next.m_lastPageItemCount = *changes.lastPageItemCount;
        if (changes.totalItems)
            next.m_totalItems = changes.totalItems;
        if (changes.isInitialLoading)
            next.m_isInitialLoading = *changes.isInitialLoading;
        if (changes.isLoadingMore)
            next.m_isLoadingMore = *changes.isLoadingMore;
        if (changes.clearError) {
            next.m_error = nullptr;
            next.m_stackTrace.reset();
        } else {
            if (changes.error)
                next.m_error = changes.error;
            if (changes.stackTrace)
                next.m_stackTrace = changes.stackTrace;
        }
        return next;
    }

    // A fresh list always has more; with a known total, until every item is loaded; without
    // one, until a page comes back short.
    bool hasMore() const
    {
        if (m_lastLoadedPage <= 0)
            return true;
        if (m_totalItems)
            return m_items.size() < *m_totalItems;
        return m_lastPageItemCount >= m_pageSize;
    }

    PageRequest nextPageRequest() const
    {
        return PageRequest({.page = m_lastLoadedPage + 1, .pageSize = m_pageSize});
    }

private:
    QList<T> m_items;
    qint64 m_pageSize = 0;
    qint64 m_lastLoadedPage = 0;
    qint64 m_lastPageItemCount = 0;
    std::optional<qint64> m_totalItems;
    bool m_isInitialLoading = true;
    bool m_isLoadingMore = false;
    std::exception_ptr m_error;
    std::optional<QString> m_stackTrace;
};

} // namespace melodeck
