/*
 * Loads songbook data for the current session: the accessible songbooks, one songbook's song count
 * and memberships, and the accessible songbooks ordered by visit. A build first awaits the session
 * or list it depends on, checks that its notifier is still alive, and only then watches providers,
 * so that a later change runs it again. Data already loaded is preferred: the accessible list
 * borrows the songbooks list when that covers everything, and the count looks into both lists
 * before it asks. Signed out, the results are empty or zero without asking the repository.
 */
#include "features/library/songbook_providers.h"

#include "core/state_error.h"
#include "features/auth/application/auth_notifier.h"
#include "features/library/library_session.h"
#include "features/library/song_list_filter.h"
#include "features/library/songbook_lists.h"
#include "features/library/songbook_repository.h"
#include "features/library/songbook_visits.h"
#include "features/library/songbooks_notifier.h"
#include "preferences/shared_preferences_provider.h"
#include "registry/provider_errors.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const char *const kDisposed = "The songbook data was disposed while loading";

// An unloaded list and a missing id both give nullopt, so the caller simply tries its next source.
std::optional<SongbookResponse> findSongbook(const std::optional<QList<SongbookResponse>> &list,
                                             qint64 songbookId)
{
    if (!list)
        return std::nullopt;
    for (const SongbookResponse &songbook : *list) {
        if (songbook.id() == songbookId)
            return songbook;
    }
    return std::nullopt;
}

} // namespace

QCoro::Task<QList<SongbookResponse>> AllAccessibleSongbooksNotifier::build()
{
    auto alive = aliveGuard();
    const AuthState session = co_await currentSession(ref().container());
    if (!alive)
        throw StateError(kDisposed);
    // Watched before the session check, so a signed-out empty result is also rebuilt when the
    // session changes.
    ref().watch(authProvider);
    if (!session.isAuthenticated)
        co_return QList<SongbookResponse>();
    // While the songbooks list shows everything accessible it is this list: it is read, not
    // asked for a second time (both are loaded at start and after every change of songs).
    for (int attempt = 0; attempt < 3 && ref().notifier(songbooksApiProvider).coversAllAccessible();
         ++attempt) {
        // The loop condition is asked again on each pass. After three waits without a result, or
        // once the list covers less, the request below is made instead.
        std::optional<QList<SongbookResponse>> shared;
        try {
            // Only a ProgrammingError leads to another attempt; any other failure of the shared
            // list ends this build.
            auto settled = ref().notifier(songbooksApiProvider).future();
            shared = co_await settled;
        } catch (const ProgrammingError &) {
            // The list was rebuilt while this waited: wait for the new one.
        }
        if (!alive)
            throw StateError(kDisposed);
        if (shared) {
            // Watched once settled: its own loading must not restart this build midway.
            ref().watch(songbooksApiProvider);
            co_return *shared;
        }
    }
    std::shared_ptr<SongbookRepository> repository = ref().read(songbookRepositoryProvider);
    co_return putFreshestSongbook(co_await repository->listSongbooks(u"all_accessible"_s));
}

QCoro::Task<qint64> SongbookSongCountNotifier::build()
{
    auto alive = aliveGuard();
    const AuthState session = co_await currentSession(ref().container());
    if (!alive)
        throw StateError(kDisposed);
    ref().watch(authProvider);
    if (!session.isAuthenticated)
        co_return 0;
    // valueOrNull does not wait: while the lists are loading the count comes from a request, and
    // the watch runs this build again when they change.
    std::optional<SongbookResponse> songbook =
        findSongbook(ref().watch(songbooksApiProvider).valueOrNull(), m_songbookId);
    if (!songbook)
        songbook =
            findSongbook(ref().watch(allAccessibleSongbooksProvider).valueOrNull(), m_songbookId);
    // A listed songbook may carry no count; that case falls to the request too.
    if (songbook && songbook->songCount())
        co_return *songbook->songCount();
    std::shared_ptr<SongbookRepository> repository = ref().read(songbookRepositoryProvider);
    const SongbookSongsPageOptions byTitle;
    // Only the total is needed, so a page of one row is enough: for 240 songs it brings one row
    // and a total of 240.
    const auto page =
        co_await repository->listSongbookSongsPage(m_songbookId, makePageRequest(1, 1), byTitle);
    co_return page.meta().totalItems();
}

QCoro::Task<QHash<qint64, SongbookSongResponse>> SongbookMembershipsNotifier::build()
{
    auto alive = aliveGuard();
    const AuthState session = co_await currentSession(ref().container());
    if (!alive)
        throw StateError(kDisposed);
    ref().watch(authProvider);
    QHash<qint64, SongbookSongResponse> memberships;
    if (!session.isAuthenticated)
        co_return memberships;
    std::shared_ptr<SongbookRepository> repository = ref().read(songbookRepositoryProvider);
    // If a song occurs in several rows, the last one in page order stays.
    for (const SongbookSongResponse &row : co_await repository->listAllSongbookSongs(m_songbookId))
        memberships.insert(row.songId(), row);
    co_return memberships;
}

QCoro::Task<QList<SongbookResponse>> RecentlyVisitedSongbooksNotifier::build()
{
    auto alive = aliveGuard();
    // Awaited before it is watched, so the list's own loading does not restart this build.
    QList<SongbookResponse> songbooks =
        co_await ref().notifier(allAccessibleSongbooksProvider).future();
    if (!alive)
        throw StateError(kDisposed);
    ref().watch(allAccessibleSongbooksProvider);
    const std::shared_ptr<SongbookVisitTracker> tracker = ref().watch(songbookVisitTrackerProvider);
    const PreferencesStore &preferences = *tracker->preferences();
    // Every id is entered before sorting, so operator[] in the comparator never inserts; an
    // insertion could move the entry that visitA refers to.
    QHash<qint64, std::optional<QDateTime>> visits;
    for (const SongbookResponse &songbook : songbooks)
        visits.insert(songbook.id(),
                      readSongbookVisit(preferences, tracker->userKey(), songbook.id()));
    // With A visited on Monday, B on Tuesday and C never, the order is B, A, C. Full ties keep the
    // incoming order.
    std::stable_sort(songbooks.begin(), songbooks.end(),
                     [&visits](const SongbookResponse &a, const SongbookResponse &b) {
                         const std::optional<QDateTime> &visitA = visits[a.id()];
                         const std::optional<QDateTime> &visitB = visits[b.id()];
                         if (visitA && visitB)
                             return *visitA > *visitB;
                         // Exactly one of the two has a visit here, and that one goes first.
                         if (visitA || visitB)
                             return visitA.has_value();
                         return a.updatedAt() > b.updatedAt();
                     });
    co_return songbooks;
}

const NotifierProvider<AllAccessibleSongbooksNotifier> allAccessibleSongbooksProvider{
    u"allAccessibleSongbooksProvider"_s};
const NotifierFamily<qint64, SongbookSongCountNotifier> songbookSongCountApiProvider =
    makeNotifierFamily<qint64, SongbookSongCountNotifier>(u"songbookSongCountApiProvider"_s);
const NotifierFamily<qint64, SongbookMembershipsNotifier> songbookMembershipsBySongIdProvider =
    makeNotifierFamily<qint64, SongbookMembershipsNotifier>(
        u"songbookMembershipsBySongIdProvider"_s);
const NotifierProvider<RecentlyVisitedSongbooksNotifier> recentlyVisitedSongbooksProvider{
    u"recentlyVisitedSongbooksProvider"_s};

} // namespace melodeck
