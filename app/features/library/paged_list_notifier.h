#pragma once

#include "features/auth/domain/auth_state.h"
#include "features/library/library_session.h"
#include "features/library/paged_list_updates.h"
#include "features/library/song_list_filter.h"
#include "registry/notifier.h"
#include "registry/ref.h"

#include <QCoroTask>

namespace melodeck {

// A list that loads page 1 as soon as it exists and further pages on request, each through
// the signed-in session. A failed page keeps what is shown and records the error.
template <typename T> class PagedListNotifier : public Notifier<PagedListState<T>>
{
public:
    // Empties the list and loads page 1 again.
    QCoro::Task<> loadInitialPage()
    {
        this->setState(PagedListState<T>(m_firstPageSize));
        co_await load(makePageRequest(1, m_firstPageSize), false);
    }

    // Appends the next page (in the page size the service reported) unless a load runs or
    // nothing is left.
    QCoro::Task<> loadNextPage()
    {
        const PagedListState<T> &current = this->state();
        if (current.isInitialLoading() || current.isLoadingMore() || !current.hasMore())
            co_return;
        this->setState(current.copyWith({.isLoadingMore = true, .clearError = true}));
        co_await load(this->state().nextPageRequest(), true);
    }

protected:
    PagedListNotifier(Ref &ref, qint64 firstPageSize)
        : Notifier<PagedListState<T>>(ref, PagedListState<T>(firstPageSize)),
          m_firstPageSize(firstPageSize)
    {
        ref.scheduler().post([this, alive = this->aliveGuard()] {
            if (alive)
                loadInitialPage();
        });
    }

    virtual QCoro::Task<PaginatedResponse<T>> fetchPage(PageRequest page) = 0;
    // How a next page joins the items held.
    virtual QList<T> mergePage(QList<T> held, const QList<T> &incoming) const = 0;
    // Told of the session before every load.
    virtual void sessionSeen(const AuthState &) {}

    // The settled session, after sessionSeen; nullopt when the holder went meanwhile.
    QCoro::Task<std::optional<AuthState>> settledSession()
    {
        auto alive = this->aliveGuard();
        const AuthState session = co_await currentSession(this->ref().container());
        if (!alive)
            co_return std::nullopt;
        sessionSeen(session);
        co_return session;
    }

private:
    QCoro::Task<> load(PageRequest page, bool merge)
    {
        auto alive = this->aliveGuard();
        std::optional<PaginatedResponse<T>> reply;
        std::exception_ptr failure;
        bool authenticated = false;
        try {
            const std::optional<AuthState> session = co_await settledSession();
            if (!session)
                co_return;
            authenticated = session->isAuthenticated;
            if (authenticated)
                reply = co_await fetchPage(page);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive)
            co_return;
        const PagedListState<T> &current = this->state();
        if (failure)
            this->setState(withFailure(current, failure));
        else if (!authenticated && merge)
            this->setState(current.copyWith({.isInitialLoading = false, .isLoadingMore = false}));
        else if (!authenticated)
            this->setState(signedOutList(current));
        else
            this->setState(withLoadedPage(
                current, merge ? mergePage(current.items(), reply->content()) : reply->content(),
                reply->meta(), reply->content().size()));
    }

    qint64 m_firstPageSize;
};

} // namespace melodeck
