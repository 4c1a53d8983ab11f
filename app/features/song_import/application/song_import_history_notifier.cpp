/*
 * Keeps the signed-in user's paged list of import jobs and loads it from the repository. The
 * constructor posts the first load; fetchPage replaces the list, while loadNextPage merges a
 * further page into it. Both go through the same steps: session check, page request, details of
 * the running jobs, then showPage, or recordFailure when something throws. After each wait they
 * check the alive guard and m_generation, which fetchPage raises and loadNextPage only reads, so a
 * superseded load ends without touching the state.
 */
#include "features/song_import/application/song_import_history_notifier.h"

#include "features/auth/application/auth_notifier.h"
#include "features/song_import/application/account_change.h"
#include "features/song_import/data/song_import_repository.h"
#include "shell/main_screen/detached.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

SongImportHistoryState initialHistory()
{
    return SongImportHistoryState(SongImportHistoryNotifier::kPageSize);
}

std::optional<SongImportResponse> loadedEntry(const SongImportHistoryState &state, qint64 id)
{
    for (const SongImportResponse &entry : state.items()) {
        if (entry.id() == id)
            return entry;
    }
    return std::nullopt;
}

} // namespace

// Progress is compared only when both sides are the same job and still running. With 60 held and
// 45 fetched the held entry stays; an end on either side lets the fetched one through, so a
// finished job is shown as finished and a job that runs again may start low.
SongImportResponse nonRegressiveImport(const SongImportDetailResponse &fetched,
                                       const std::optional<SongImportResponse> &held)
{
    if (!held || held->id() != fetched.id() || held->isTerminal() || fetched.isTerminal())
        return fetched;
    // A NaN on either side compares false and keeps the held entry.
    return fetched.displayProgress() >= held->displayProgress() ? fetched : *held;
}

SongImportHistoryNotifier::SongImportHistoryNotifier(Ref &ref)
    : Notifier<SongImportHistoryState>(ref, initialHistory())
{
    // Another account (or none) is another history.
    rebuildOnAccountChange(ref);
    // The first load is posted instead of started inside the constructor. The guard is captured by
    // value, so the task can tell that the holder is gone before it uses this.
    ref.scheduler().post([alive = aliveGuard(), this] {
        if (!alive)
            return;
        setState(initialHistory());
        runDetached(fetchPage());
    });
}

std::shared_ptr<SongImportRepository> SongImportHistoryNotifier::repository()
{
    return ref().read(songImportRepositoryProvider);
}

// Waits for the session to be resolved instead of reading its present value, so a load begun
// during start-up is not mistaken for a signed-out one.
QCoro::Task<bool> SongImportHistoryNotifier::signedIn()
{
    auto session = ref().notifier(authProvider).future();
    const AuthState auth = co_await session;
    co_return auth.isAuthenticated;
}

// Replaces the running jobs of a page by their details, keeping the page's order and size.
// Finished jobs cost no extra request.
QCoro::Task<QList<SongImportResponse>>
SongImportHistoryNotifier::withRunningDetails(QList<SongImportResponse> page)
{
    auto alive = aliveGuard();
    auto repo = repository();
    // Every running job's detail is asked for at once.
    std::vector<std::pair<qsizetype, QCoro::Task<SongImportDetailResponse>>> requests;
    for (qsizetype i = 0; i < page.size(); ++i) {
        if (!page.at(i).isTerminal())
            requests.emplace_back(i, repo->getImport(page.at(i).id()));
    }
    // The requests already run, so awaiting them in turn takes about as long as the slowest one.
    // Each has its own try block: one failed detail leaves that entry's summary and the others go
    // on.
    for (auto &[index, request] : requests) {
        std::optional<SongImportDetailResponse> detail;
        try {
            detail = co_await request;
        } catch (...) {
            // The summary is shown instead.
        }
        // The guard is tested before state() is read, because the holder may have gone during the
        // wait. The comparison is with the list as it is now, not as it was when the page was
        // requested.
        if (detail && alive)
            page[index] = nonRegressiveImport(*detail, loadedEntry(state(), detail->id()));
    }
    co_return page;
}

// The paging values come from the reply, not from items. After a merge of two pages of 30 with one
// job in both, items holds 59 entries while lastPageItemCount is 30.
void SongImportHistoryNotifier::showPage(QList<SongImportResponse> items,
                                         const PaginatedResponse<SongImportResponse> &reply)
{
    setState(state().copyWith({.items = std::move(items),
                               .pageSize = reply.meta().pageSize(),
                               .lastLoadedPage = reply.meta().page(),
                               .lastPageItemCount = reply.content().size(),
                               .totalItems = reply.meta().totalItems(),
                               .isInitialLoading = false,
                               .isLoadingMore = false,
                               .clearError = true}));
}

// The loaded items and the paging stay, so a failed reload still leaves the earlier list to show.
// Both flags are cleared since either kind of load can end here.
void SongImportHistoryNotifier::recordFailure(std::exception_ptr failure)
{
    setState(state().copyWith(
        {.isInitialLoading = false, .isLoadingMore = false, .error = std::move(failure)}));
}

QCoro::Task<> SongImportHistoryNotifier::fetchPage()
{
    auto alive = aliveGuard();
    // Taking a new number makes every load already under way stale. If this call takes 5 and
    // another then takes 6, the reply to 5 finds the numbers unequal and is dropped.
    const int generation = ++m_generation;
    std::exception_ptr failure;
    try {
        auto session = signedIn();
        const bool signedInNow = co_await session;
        if (!alive || generation != m_generation)
            co_return;
        // No session is an empty history, not an error: nothing is requested, and the zero total
        // and cleared flags end the loading state.
        if (!signedInNow) {
            setState(state().copyWith({.items = QList<SongImportResponse>(),
                                       .lastLoadedPage = 0,
                                       .lastPageItemCount = 0,
                                       .totalItems = 0,
                                       .isInitialLoading = false,
                                       .isLoadingMore = false,
                                       .clearError = true}));
            co_return;
        }
        auto request = repository()->listImports(PageRequest({.page = 1, .pageSize = kPageSize}));
        const PaginatedResponse<SongImportResponse> reply = co_await request;
        if (!alive || generation != m_generation)
            co_return;
        auto filling = withRunningDetails(reply.content());
        QList<SongImportResponse> entries = co_await filling;
        if (!alive || generation != m_generation)
            co_return;
        showPage(std::move(entries), reply);
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure is held to the same test as a reply, so an old request that fails late cannot put
    // its error over a newer list.
    if (failure && alive && generation == m_generation)
        recordFailure(failure);
}

QCoro::Task<> SongImportHistoryNotifier::loadNextPage()
{
    const SongImportHistoryState &current = state();
    if (current.isInitialLoading() || current.isLoadingMore() || !current.hasMore())
        co_return;
    auto alive = aliveGuard();
    // The number is read and not raised: a next page must not displace a reload, but a reload
    // begun from here on displaces this page.
    const int generation = m_generation;
    // Set before the first wait, so a second call made meanwhile returns at the check above and
    // the same page is not requested twice.
    setState(current.copyWith({.isLoadingMore = true, .clearError = true}));
    std::exception_ptr failure;
    try {
        auto session = signedIn();
        const bool signedInNow = co_await session;
        if (!alive || generation != m_generation)
            co_return;
        if (!signedInNow) {
            setState(state().copyWith({.isInitialLoading = false, .isLoadingMore = false}));
            co_return;
        }
        // The page number is taken from the state after the session wait: with page 2 loaded last,
        // page 3 is requested.
        auto request = repository()->listImports(
            PageRequest({.page = state().lastLoadedPage() + 1, .pageSize = kPageSize}));
        const PaginatedResponse<SongImportResponse> reply = co_await request;
        if (!alive || generation != m_generation)
            co_return;
        auto filling = withRunningDetails(reply.content());
        const QList<SongImportResponse> entries = co_await filling;
        if (!alive || generation != m_generation)
            co_return;
        // By id, a newer entry replacing a loaded one; then newest first.
        QList<SongImportResponse> merged = state().items();
        // Jobs created between two requests shift the pages, so a job can arrive twice. With 9 and
        // 8 loaded and 8 and 7 arriving, the list becomes 9, 8, 7, with the newer copy of 8.
        for (const SongImportResponse &entry : entries) {
            const auto held = std::find_if(merged.begin(), merged.end(),
                                           [&](const auto &e) { return e.id() == entry.id(); });
            if (held != merged.end())
                *held = entry;
            else
                merged.append(entry);
        }
        // The sort is stable, so jobs created at the same moment keep their relative order from
        // one merge to the next.
        std::stable_sort(merged.begin(), merged.end(), [](const auto &a, const auto &b) {
            return a.createdAt() > b.createdAt();
        });
        showPage(std::move(merged), reply);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && alive && generation == m_generation)
        recordFailure(failure);
}

void SongImportHistoryNotifier::removeLocally(qint64 importId)
{
    QList<SongImportResponse> items = state().items();
    items.removeIf([importId](const SongImportResponse &entry) { return entry.id() == importId; });
    SongImportHistoryState next = state().copyWith({.items = std::move(items)});
    // An unknown total is left unknown. A total of 5 becomes 4, and 0 stays 0.
    if (const auto total = state().totalItems()) {
        // copyWith cannot clear a total, and one is known here.
        next = next.copyWith({.totalItems = std::max<qint64>(0, *total - 1)});
    }
    setState(std::move(next));
}

const NotifierProvider<SongImportHistoryNotifier> songImportHistoryProvider{
    u"songImportHistoryProvider"_s};

const Family<qint64, FutureProvider<SongImportDetailResponse>> songImportDetailProvider =
    makeFutureFamily<qint64, SongImportDetailResponse>(
        u"songImportDetailProvider"_s,
        [](Ref &ref, const qint64 &importId) -> QCoro::Task<SongImportDetailResponse> {
            // Watching the session's email makes a held detail be read again when the account
            // changes, so it is not carried over to another user.
            ref.watch(sessionEmailProvider);
            auto repository = ref.read(songImportRepositoryProvider);
            co_return co_await repository->getImport(importId);
        });

} // namespace melodeck
