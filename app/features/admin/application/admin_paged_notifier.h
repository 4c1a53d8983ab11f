#pragma once

#include "core/cancel_token.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/data/admin_stats_repository.h"
#include "models/api/paged_list_state.h"
#include "models/api/paginated_response.h"
#include "registry/notifier.h"

#include <QCoroTask>
#include <QHash>

#include <exception>
#include <optional>

namespace melodeck {

// An admin list: the paged state, and whether a successful load made it. Only such a page
// ends the list on an empty last page (pages that repeat entries can leave the total above
// what the merge holds); the start states and the copies made while loading use the plain
// rule, so a list with nothing loaded yet still has more.
template <typename Item> struct AdminPagedState
{
    static constexpr qint64 kPageSize = 50;

    PagedListState<Item> list{kPageSize};
    bool loadedPage = false;

    bool hasMore() const { return list.hasMore() && (!loadedPage || list.lastPageItemCount() > 0); }
    bool isBusy() const { return list.isInitialLoading() || list.isLoadingMore(); }

    static AdminPagedState idle()
    {
        return {PagedListState<Item>(kPageSize).copyWith({.isInitialLoading = false}), false};
    }
    static AdminPagedState loading() { return {PagedListState<Item>(kPageSize), false}; }
};

// The held items then the page's, one per id: a repeated id keeps its place and takes the
// newer entry.
template <typename Item, typename IdOf>
QList<Item> mergeAdminPage(QList<Item> items, const QList<Item> &page, IdOf idOf)
{
    QHash<qint64, qsizetype> places;
    places.reserve(items.size() + page.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        places.insert(idOf(items.at(i)), i);
    for (const Item &item : page) {
        const auto place = places.constFind(idOf(item));
        if (place != places.constEnd()) {
            items[*place] = item;
        } else {
            places.insert(idOf(item), items.size());
            items.append(item);
        }
    }
    return items;
}

// One paged admin list for the admin it was built for. At most one request is in flight: a
// load cancels the one before and bumps the generation, and a reply counts only while the
// holder is mounted, its generation is the latest and the admin is unchanged. The first page
// is asked on the next turn; a new admin or repository rebuilds the holder.
template <typename Item> class AdminPagedNotifier : public Notifier<AdminPagedState<Item>>
{
public:
    using State = AdminPagedState<Item>;

    // Reloads from page 1, emptying the list at once.
    QCoro::Task<> refresh() { co_await load(true); }
    // The next page, unless a load runs or the list has ended.
    QCoro::Task<> loadMore()
    {
        const State &now = this->state();
        if (now.isBusy() || !now.hasMore())
            co_return;
        co_await load(false);
    }

protected:
    explicit AdminPagedNotifier(Ref &ref) : AdminPagedNotifier(ref, start(ref)) {}

    virtual QCoro::Task<PaginatedResponse<Item>>
    fetch(AdminStatsRepository &repository, qint64 page, qint64 pageSize, CancelToken cancel) = 0;
    virtual qint64 idOf(const Item &item) const = 0;

private:
    struct Start
    {
        std::optional<qint64> adminId;
        State state;
    };
    static Start start(Ref &ref)
    {
        const std::optional<qint64> adminId = ref.watch(adminUiUserIdProvider);
        ref.watch(adminStatsRepositoryProvider);
        return {adminId, adminId ? State::loading() : State::idle()};
    }

    AdminPagedNotifier(Ref &ref, Start start)
        : Notifier<State>(ref, std::move(start.state)), m_adminId(start.adminId),
          m_life(adminProviderLife(ref)), m_container(&ref.container())
    {
        ++m_generation;
        ref.onDispose([this] {
            ++m_generation;
            if (m_cancel)
                m_cancel->cancel();
        });
        if (!m_adminId)
            return;
        const int generation = m_generation;
        ref.scheduler().post([this, generation, alive = this->aliveGuard()] {
            if (alive && generation == m_generation) {
                auto loading = refresh();
                Q_UNUSED(loading);
            }
        });
    }

    QCoro::Task<> load(bool reset)
    {
        const std::optional<qint64> adminId = m_adminId;
        if (!adminId || m_container->read(adminUiUserIdProvider) != adminId)
            co_return;
        auto alive = this->aliveGuard();
        const int generation = ++m_generation;
        if (m_cancel)
            m_cancel->cancel();
        const CancelToken cancel;
        m_cancel = cancel;
        const qint64 page = reset ? 1 : this->state().list.lastLoadedPage() + 1;
        if (reset)
            this->setState(State::loading());
        else
            this->setState(
                {this->state().list.copyWith({.isLoadingMore = true, .clearError = true}), false});
        const qint64 pageSize = this->state().list.pageSize();
        ProviderContainer &container = *m_container;
        const auto current = [&] {
            return alive && generation == m_generation &&
                   container.read(adminUiUserIdProvider) == adminId;
        };
        std::optional<PaginatedResponse<Item>> reply;
        std::exception_ptr failure;
        try {
            const auto repository = container.read(adminStatsRepositoryProvider);
            auto fetching = fetch(*repository, page, pageSize, cancel);
            reply = co_await fetching;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!current())
            co_return;
        if (failure) {
            handleAdminStatsError(container, m_life, failure, *adminId);
            if (current())
                this->setState(
                    {this->state().list.copyWith(
                         {.isInitialLoading = false, .isLoadingMore = false, .error = failure}),
                     false});
            co_return;
        }
        this->setState({this->state().list.copyWith(
                            {.items = mergeAdminPage(
                                 reset ? QList<Item>() : this->state().list.items(),
                                 reply->content(), [this](const Item &item) { return idOf(item); }),
                             .pageSize = reply->meta().pageSize(),
                             .lastLoadedPage = reply->meta().page(),
                             .lastPageItemCount = reply->content().size(),
                             .totalItems = reply->meta().totalItems(),
                             .isInitialLoading = false,
                             .isLoadingMore = false,
                             .clearError = true}),
                        true});
    }

    std::optional<qint64> m_adminId;
    AdminProviderLife m_life;
    ProviderContainer *m_container;
    int m_generation = 0;
    std::optional<CancelToken> m_cancel;
};

} // namespace melodeck
