#pragma once

#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/song_rows_model.h"
#include "registry/subscription.h"

namespace melodeck {

class ProviderContainer;

// The rows of one paged list of a registry; follows the list through rebuilds and asks for
// the next page when the view scrolls to the end (fetchMore).
template <typename Query, typename Notifier, typename Item>
class PagedRowsModel : public SongRowsModel
{
public:
    using Family = NotifierFamily<Query, Notifier>;
    using RowOf = SongListRow (*)(const Item &);

    PagedRowsModel(ProviderContainer &container, const Family &family, RowOf rowOf, QObject *parent)
        : SongRowsModel(parent), m_container(&container), m_family(&family), m_rowOf(rowOf)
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
        QList<SongListRow> rows;
        rows.reserve(state.items().size());
        for (const Item &item : state.items())
            rows.append(m_rowOf(item));
        // A freshly loaded first page replaces the rows at once.
        const bool firstPage = state.lastLoadedPage() == 1 && m_lastLoadedPage == 0;
        m_lastLoadedPage = state.lastLoadedPage();
        showRows(std::move(rows), reset || (firstPage && rowCount() > 0), state.isInitialLoading(),
                 state.isLoadingMore(), static_cast<bool>(state.error()));
    }

    ProviderContainer *m_container;
    const Family *m_family;
    RowOf m_rowOf;
    const NotifierProvider<Notifier> *m_provider = nullptr;
    qint64 m_lastLoadedPage = -1;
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
