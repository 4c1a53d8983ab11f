#pragma once

#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/song_rows_model.h"
#include "registry/subscription.h"

#include <optional>
#include <utility>

namespace melodeck {

class ProviderContainer;

// Song rows built from a list of items, one row per item. A new list that keeps the items
// held in their places (some replaced, maybe more at the end) builds only the rows that
// changed; anything else is compared row by row.
template <typename Item> class ItemRowsModel : public SongRowsModel
{
public:
    using RowOf = SongListRow (*)(const Item &);
    // Whether two items are copies of one record, so that its row still stands.
    using SameItem = bool (*)(const Item &, const Item &);

    ItemRowsModel(RowOf rowOf, SameItem sameItem, QObject *parent)
        : SongRowsModel(parent), m_rowOf(rowOf), m_sameItem(sameItem)
    {
    }

    // The records behind the rows, one per row.
    const QList<Item> &items() const { return m_items; }

protected:
    void showItems(const QList<Item> &items, bool reset, Status status)
    {
        if (!reset && showInPlace(items, status))
            return;
        QList<SongListRow> rows;
        rows.reserve(items.size());
        for (const Item &item : items)
            rows.append(m_rowOf(item));
        // Held before the rows change, so a view of the rows finds their records.
        m_items = items;
        showRows(std::move(rows), reset, status);
    }

private:
    bool showInPlace(const QList<Item> &items, Status status)
    {
        if (items.size() < m_items.size() || m_items.size() != rowCount())
            return false;
        QList<QPair<qsizetype, SongListRow>> changed;
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            if (m_sameItem(m_items.at(i), items.at(i)))
                continue;
            SongListRow row = m_rowOf(items.at(i));
            if (row.key != rows().at(i).key)
                return false;
            if (!(row == rows().at(i)))
                changed.append({i, std::move(row)});
        }
        QList<SongListRow> appended;
        appended.reserve(items.size() - m_items.size());
        for (qsizetype i = m_items.size(); i < items.size(); ++i)
            appended.append(m_rowOf(items.at(i)));
        m_items = items;
        showChanges(changed, std::move(appended), status);
        return true;
    }

    RowOf m_rowOf;
    SameItem m_sameItem;
    // What the rows show.
    QList<Item> m_items;
};

// The rows of one paged list of a registry; follows the list through rebuilds and asks for
// the next page when the view scrolls to the end (fetchMore).
template <typename Query, typename Notifier, typename Item>
class PagedRowsModel : public ItemRowsModel<Item>
{
public:
    using Family = NotifierFamily<Query, Notifier>;

    PagedRowsModel(ProviderContainer &container, const Family &family,
                   typename ItemRowsModel<Item>::RowOf rowOf,
                   typename ItemRowsModel<Item>::SameItem sameItem, QObject *parent)
        : ItemRowsModel<Item>(rowOf, sameItem, parent), m_container(&container), m_family(&family)
    {
    }

    // Shows the list of another query (a reset: it is another list).
    void setQuery(const Query &query)
    {
        m_subscription.reset();
        m_lastLoadedPage = -1;
        const auto &provider = (*m_family)(query);
        m_provider = &provider;
        m_subscription =
            m_container->listen(provider, [this](const auto &, const PagedListState<Item> &next) {
                show(next, false);
            });
        show(m_container->read(provider), true);
    }

    bool canFetchMore(const QModelIndex &parent) const override
    {
        if (parent.isValid() || !m_provider)
            return false;
        const PagedListState<Item> state = m_container->read(*m_provider);
        return !state.isInitialLoading() && !state.isLoadingMore() && state.hasMore();
    }

    void fetchMore(const QModelIndex &parent) override
    {
        if (!parent.isValid() && m_provider)
            m_container->notifier(*m_provider).loadNextPage();
    }

private:
    void show(const PagedListState<Item> &state, bool reset)
    {
        // A view may ask for more while rows go in (fetchMore from a row signal): a state
        // that arrives meanwhile is shown once the current one is complete.
        if (m_showing) {
            m_pending = state;
            m_pendingReset = m_pendingReset || reset;
            return;
        }
        m_showing = true;
        showNow(state, reset);
        while (m_pending) {
            const PagedListState<Item> pending = *std::exchange(m_pending, std::nullopt);
            showNow(pending, std::exchange(m_pendingReset, false));
        }
        m_showing = false;
    }

    void showNow(const PagedListState<Item> &state, bool reset)
    {
        // A freshly loaded first page replaces the rows at once.
        const bool firstPage = state.lastLoadedPage() == 1 && m_lastLoadedPage == 0;
        m_lastLoadedPage = state.lastLoadedPage();
        this->showItems(
            state.items(), reset || (firstPage && this->rowCount() > 0),
            {state.isInitialLoading(), state.isLoadingMore(), static_cast<bool>(state.error())});
    }

    ProviderContainer *m_container;
    const Family *m_family;
    const NotifierProvider<Notifier> *m_provider = nullptr;
    qint64 m_lastLoadedPage = -1;
    bool m_showing = false;
    std::optional<PagedListState<Item>> m_pending;
    bool m_pendingReset = false;
    Subscription m_subscription;
};

// The library's song list (or any paged song list) as rows for a view.
class PagedSongListModel : public PagedRowsModel<PagedSongsQuery, PagedSongsNotifier, SongResponse>
{
    Q_OBJECT
public:
    PagedSongListModel(ProviderContainer &container, const PagedSongsQuery &query,
                       QObject *parent = nullptr);
};

// One songbook's songs as rows for a view, one row per membership.
class SongbookSongListModel
    : public PagedRowsModel<PagedSongbookSongsQuery, PagedSongbookSongsNotifier,
                            SongbookSongResponse>
{
    Q_OBJECT
public:
    SongbookSongListModel(ProviderContainer &container, const PagedSongbookSongsQuery &query,
                          QObject *parent = nullptr);
};

} // namespace melodeck
