/*
 * Loads the deleted songs of one scope page by page and keeps restored ones out of sight. Visible
 * loads go through loadPage, which shows progress and errors; silent refreshes queue on a serial
 * chain and publish only a complete result. Both drop staged ids after their last await, so a
 * removal that arrives during a request still counts. Alive guards are tested after awaits because
 * the notifier may be gone by then.
 */
#include "features/library/recently_deleted_songs_notifier.h"

#include "core/serial_stage.h"
#include "core/state_error.h"
#include "features/library/library_session.h"
#include "features/library/paged_list_updates.h"
#include "features/library/song_change_events.h"
#include "features/library/song_repository.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

RecentlyDeletedSongsQuery RecentlyDeletedSongsQuery::forScopeFilter(std::optional<qint64> filter)
{
    if (!filter)
        return {};
    if (*filter == -1)
        return {.scope = ApiSongScope::personal};
    // 7 gives organization 7, while 0 keeps the organization scope without an id instead of
    // widening to everything.
    return {.scope = ApiSongScope::organization,
            .organizationId = *filter >= 1 ? filter : std::nullopt};
}

size_t qHash(const RecentlyDeletedSongsQuery &query, size_t seed) noexcept
{
    // has_value keeps a missing id distinct from a real -2 in the hash input.
    return qHashMulti(seed, static_cast<int>(query.scope), query.organizationId.value_or(-2),
                      query.organizationId.has_value(), query.pageSize);
}

RecentlyDeletedSongsNotifier::RecentlyDeletedSongsNotifier(Ref &ref,
                                                           RecentlyDeletedSongsQuery query)
    : Notifier(ref, State(pageSize)), m_query(std::move(query)),
      m_silentRefreshChain(std::make_shared<SerialStage>())
{
    ref.listen(recentlyDeletedSongRemovedProvider,
               [this](const auto &, const std::optional<SongIdEvent> &event) {
                   if (!event)
                       return;
                   // Staging comes first and happens even when the song is not listed, so a page
                   // still on its way cannot bring it back.
                   stageRemoval(event->songId);
                   removeLocally(event->songId);
               });
    // The first load is posted, so it starts after construction; the captured guard turns it into
    // a no-op if the notifier has gone by then.
    ref.scheduler().post([this, alive = aliveGuard()] {
        if (alive)
            refresh();
    });
}

QCoro::Task<> RecentlyDeletedSongsNotifier::refresh()
{
    co_await loadPage(true);
}

QCoro::Task<> RecentlyDeletedSongsNotifier::loadNextPage()
{
    // loadPage sets isLoadingMore before its first await and QCoro tasks start at once, so a
    // second call during a load returns here.
    if (state().isInitialLoading() || state().isLoadingMore() || !state().hasMore())
        co_return;
    co_await loadPage(false);
}

// A reset clears the rows before asking for page 1; otherwise the rows stay and the page after the
// last loaded one is merged into them.
QCoro::Task<> RecentlyDeletedSongsNotifier::loadPage(bool reset)
{
    auto alive = aliveGuard();
    if (reset)
        setState(State(pageSize));
    else
        setState(state().copyWith({.isLoadingMore = true, .clearError = true}));
    const PageRequest page = reset ? makePageRequest(1, pageSize) : state().nextPageRequest();
    std::optional<PaginatedResponse<RecentlyDeletedSongResponse>> reply;
    std::exception_ptr failure;
    try {
        const AuthState session = co_await currentSession(ref().container());
        if (!alive)
            co_return;
        // Caught just below, so being signed out ends up as the list's error like a failed
        // request.
        if (!session.isAuthenticated)
            throw StateError("Not authenticated");
        std::shared_ptr<SongRepository> repository = ref().read(songRepositoryProvider);
        reply = co_await repository->listRecentlyDeletedSongs(page, m_query.scope,
                                                              m_query.organizationId);
    } catch (...) {
        failure = std::current_exception();
    }
    // One check serves both outcomes, since the exception was only stored in the handler.
    if (!alive)
        co_return;
    if (failure) {
        // The rows in the state are kept beside the error, so a failed further page does not empty
        // the list.
        setState(state().copyWith(
            {.isInitialLoading = false, .isLoadingMore = false, .error = failure}));
        co_return;
    }
    QList<RecentlyDeletedSongResponse> items =
        reset ? QList<RecentlyDeletedSongResponse>() : state().items();
    qsizetype kept = 0;
    for (const RecentlyDeletedSongResponse &song : reply->content()) {
        if (m_stagedRemovalIds.contains(song.id()))
            continue;
        // Counts rows that are shown, whether they are appended or replace a copy already held.
        ++kept;
        const auto held = std::find_if(items.begin(), items.end(), [&song](const auto &item) {
            return item.id() == song.id();
        });
        if (held == items.end())
            items.append(song);
        else
            *held = song;
    }
    const qint64 reported = reply->meta().totalItems();
    // Takes this reply's hidden rows off the reported total: 45 reported, 30 received and 28 kept
    // gives 43. The clamp keeps the result between 0 and the reported number.
    const qint64 total = std::clamp<qint64>(reported + kept - reply->content().size(), 0,
                                            std::max<qint64>(reported, 0));
    // lastPageItemCount takes the size the service sent, hidden rows included, so a full page with
    // two staged songs still counts as full.
    setState(state().copyWith({.items = std::move(items),
                               .pageSize = reply->meta().pageSize(),
                               .lastLoadedPage = reply->meta().page(),
                               .lastPageItemCount = reply->content().size(),
                               .totalItems = total,
                               .isInitialLoading = false,
                               .isLoadingMore = false,
                               .clearError = true}));
}

void RecentlyDeletedSongsNotifier::removeLocally(qint64 songId)
{
    QList<RecentlyDeletedSongResponse> items = state().items();
    const qsizetype before = items.size();
    // When nothing was removed the method stops below, so a repeated event for the same song
    // cannot lower the total twice.
    items.removeIf([songId](const auto &song) { return song.id() == songId; });
    if (items.size() == before)
        return;
    // An unknown total starts from the number of rows held: 4 rows become a total of 3.
    const qint64 total = state().totalItems().value_or(before);
    setState(state().copyWith(
        {.items = std::move(items), .totalItems = std::max<qint64>(total - 1, 0)}));
}

QCoro::Task<> RecentlyDeletedSongsNotifier::refreshLoadedPagesSilently()
{
    auto alive = aliveGuard();
    const qint64 pages = std::max<qint64>(state().lastLoadedPage(), 1);
    // The chain outlives this holder, so a queued refresh can still take its turn.
    const std::shared_ptr<SerialStage> chain = m_silentRefreshChain;
    // turn lives until the coroutine ends, so it spans the whole reload. The notifier may have
    // gone while this call waited, hence the check before any member is used.
    auto turn = co_await chain->enter();
    if (alive)
        co_await reloadLoadedPages(pages);
}

// Gathers all pages before touching the state, so the old rows stay visible meanwhile and a
// failure halfway leaves no mixed list.
QCoro::Task<> RecentlyDeletedSongsNotifier::reloadLoadedPages(qint64 pages)
{
    auto alive = aliveGuard();
    try {
        const AuthState session = co_await currentSession(ref().container());
        // Being signed out leaves the list as it is, whereas loadPage reports it as an error.
        if (!alive || !session.isAuthenticated)
            co_return;
        std::shared_ptr<SongRepository> repository = ref().read(songRepositoryProvider);
        QList<RecentlyDeletedSongResponse> fetched;
        std::optional<PaginationMeta> lastMeta;
        qint64 lastCount = 0;
        for (qint64 page = 1; page <= pages; ++page) {
            const auto reply = co_await repository->listRecentlyDeletedSongs(
                makePageRequest(page, pageSize), m_query.scope, m_query.organizationId);
            if (!alive)
                co_return;
            fetched.append(reply.content());
            lastMeta = reply.meta();
            lastCount = reply.content().size();
            // A page with 12 rows of 30 is the last one, so later pages are not requested even if
            // they were loaded before.
            if (lastCount < reply.meta().pageSize())
                break;
        }
        QList<RecentlyDeletedSongResponse> items;
        QSet<qint64> seen;
        qint64 hidden = 0;
        // Filtering waits until every page is in, so an id staged during the page 2 request also
        // hides its row from page 1. Repeats caused by rows shifting between pages are dropped,
        // but only staged rows count as hidden.
        for (const RecentlyDeletedSongResponse &song : fetched) {
            if (m_stagedRemovalIds.contains(song.id())) {
                ++hidden;
            } else if (!seen.contains(song.id())) {
                seen.insert(song.id());
                items.append(song);
            }
        }
        // Worked out before items is moved into the new state. With 45 reported and 2 hidden, the
        // total becomes 43.
        const qint64 reported = lastMeta ? lastMeta->totalItems() : items.size();
        setState(state().copyWith({.items = std::move(items),
                                   .pageSize = lastMeta ? lastMeta->pageSize() : pageSize,
                                   .lastLoadedPage = lastMeta ? lastMeta->page() : 0,
                                   .lastPageItemCount = lastCount,
                                   .totalItems = std::max<qint64>(reported - hidden, 0),
                                   .isInitialLoading = false,
                                   .isLoadingMore = false,
                                   .clearError = true}));
    } catch (...) {
        // A quiet refresh that fails changes nothing; the next one tries again.
    }
}

const NotifierFamily<RecentlyDeletedSongsQuery, RecentlyDeletedSongsNotifier>
    recentlyDeletedSongsProvider =
        makeNotifierFamily<RecentlyDeletedSongsQuery, RecentlyDeletedSongsNotifier>(
            u"recentlyDeletedSongsProvider"_s);

} // namespace melodeck
