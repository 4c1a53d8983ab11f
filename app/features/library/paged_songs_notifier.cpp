/*
 * Keeps one query's song list current in three ways: pages fetched through the repository, quiet
 * reloads of the pages already loaded, and update or delete events patched into the rows. It
 * supplies the paging base with fetchPage and mergePage, while the constructor ties the events to
 * upsertLocally and removeLocally. An update whose place in the list cannot be told from the song
 * falls back to the quiet reload. Each change is built aside and then published through setState.
 */
#include "features/library/paged_songs_notifier.h"

#include "features/auth/application/auth_notifier.h"
#include "features/library/song_cache_store.h"
#include "features/library/song_change_events.h"
#include "features/library/song_repository.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck {

PagedSongsNotifier::PagedSongsNotifier(Ref &ref, PagedSongsQuery query)
    : PagedListNotifier(ref, query.pageSize), m_query(std::move(query))
{
    const AsyncValue<AuthState> session = ref.watch(authProvider);
    // A session still being settled has no value and is skipped here. The virtual call reaches
    // this class's override because this class's own constructor is running.
    if (session.hasValue())
        sessionSeen(session.value());
    ref.listen(songUpdatedProvider, [this](const auto &, const std::optional<SongResponse> &song) {
        if (song)
            upsertLocally(*song);
    });
    ref.listen(songDeletedProvider, [this](const auto &, const std::optional<SongIdEvent> &event) {
        if (event)
            removeLocally(event->songId);
    });
}

void PagedSongsNotifier::sessionSeen(const AuthState &session)
{
    ref().read(songCacheStoreProvider)->syncAuth(sessionCacheEmail(session));
}

QCoro::Task<PaginatedResponse<SongResponse>> PagedSongsNotifier::fetchPage(PageRequest page)
{
    // The local shared_ptr keeps the repository alive in the coroutine frame while the reply is
    // awaited.
    std::shared_ptr<SongRepository> repository = ref().read(songRepositoryProvider);
    co_return co_await repository->listSongsPage(page, m_query.filter());
}

QList<SongResponse> PagedSongsNotifier::mergePage(QList<SongResponse> held,
                                                  const QList<SongResponse> &incoming) const
{
    // The freshest copy of a song already held wins.
    return mergeByKey(
        std::move(held), incoming, [](const SongResponse &song) { return song.id(); },
        [](const SongResponse &current, const SongResponse &received) {
            // Strictly later, so on equal times the held copy stays; a page that was slow to
            // arrive cannot undo a newer local patch.
            return received.updatedAt() > current.updatedAt();
        });
}

QCoro::Task<> PagedSongsNotifier::refreshLoadedPagesSilently()
{
    auto alive = aliveGuard();
    // At least one page, so a list that has loaded nothing yet still asks for page 1.
    const qint64 pages = std::max<qint64>(state().lastLoadedPage(), 1);
    QList<SongResponse> items;
    QSet<qint64> seen;
    std::optional<PaginatedResponse<SongResponse>> last;
    std::exception_ptr failure;
    try {
        const std::optional<AuthState> session = co_await settledSession();
        if (!session)
            co_return;
        if (!session->isAuthenticated) {
            setState(signedOutList(state()));
            co_return;
        }
        for (qint64 page = 1; page <= pages; ++page) {
            last = co_await fetchPage(makePageRequest(page, m_query.pageSize));
            if (!alive)
                co_return;
            for (const SongResponse &song : last->content()) {
                // A song pushed from page 1 to page 2 between two requests arrives twice; the
                // first copy is kept.
                if (!seen.contains(song.id())) {
                    seen.insert(song.id());
                    items.append(song);
                }
            }
            if (last->content().size() < last->meta().pageSize())
                break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // Without a failure the loop has run at least once, so last is set. The count passed on is the
    // reply's own size, before repeats were dropped.
    if (failure)
        setState(withFailure(state(), failure));
    else
        setState(withLoadedPage(state(), std::move(items), last->meta(), last->content().size()));
}

void PagedSongsNotifier::upsertLocally(const SongResponse &song)
{
    const auto held =
        std::find_if(state().items().cbegin(), state().items().cend(),
                     [&song](const SongResponse &item) { return item.id() == song.id(); });
    if (held == state().items().cend()) {
        switch (queryFit(m_query, song)) {
        case QueryFit::holds:
            break;
        case QueryFit::unknown:
            // The task is not awaited: a QCoro coroutine runs on without its task object, and the
            // alive guard ends it if this notifier goes first.
            refreshLoadedPagesSilently();
            return;
        case QueryFit::excludes:
            return;
        }
    }
    // Unlike mergePage, the event's copy replaces the held one whatever their update times.
    setState(state().copyWith(
        {.items = mergeByKey(
             state().items(), {song}, [](const SongResponse &item) { return item.id(); },
             [](const SongResponse &, const SongResponse &) { return true; })}));
}

void PagedSongsNotifier::removeLocally(qint64 songId)
{
    QList<SongResponse> items = state().items();
    if (items.removeIf([songId](const SongResponse &song) { return song.id() == songId; }) == 0)
        return;
    PagedListState<SongResponse>::Changes changes{.items = std::move(items)};
    // An unknown total stays unknown; a known 21 becomes 20.
    if (const auto total = state().totalItems())
        changes.totalItems = std::max<qint64>(*total - 1, 0);
    setState(state().copyWith(changes));
}

const NotifierFamily<PagedSongsQuery, PagedSongsNotifier> pagedSongsProvider =
    makeNotifierFamily<PagedSongsQuery, PagedSongsNotifier>(u"pagedSongsProvider"_s);

} // namespace melodeck
