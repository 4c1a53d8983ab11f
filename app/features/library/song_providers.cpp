/*
 * Loads single songs, song settings and the recently opened songs for the signed-in user, and
 * offers the functions through which other code changes the shared song cache store. The loaders
 * that depend on the session first await it, stop if they were disposed meanwhile, and only then
 * watch authentication and ask the repository. Opening a song writes to the store first and then
 * invalidates the recent lists, whose rebuild merges the store's entries with the service's reply.
 */
#include "features/library/song_providers.h"

#include "core/state_error.h"
#include "features/auth/application/auth_notifier.h"
#include "features/library/library_session.h"
#include "features/library/song_cache_store.h"
#include "features/library/song_repository.h"

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr auto kOpenedReportInterval = std::chrono::seconds(120);
constexpr qint64 kRecentlyOpenedPageSize = 10;

const char *const kNotAuthenticated = "Not authenticated";

SongListFilter recentlyOpenedFilter()
{
    return SongListFilter{.scope = ApiSongScope::allAccessible,
                          .sortBy = ApiSongSortField::lastOpenedAt,
                          .sortOrder = ApiSortOrder::desc};
}

PaginatedResponse<SongResponse> emptyRecentlyOpenedPage()
{
    return PaginatedResponse<SongResponse>(
        PaginationMeta({.page = 1, .pageSize = kRecentlyOpenedPageSize, .totalItems = 0}), {});
}

} // namespace

QCoro::Task<SongResponse> SongApiNotifier::build()
{
    // Taken before the first suspension, because the notifier can be disposed while the session
    // loads. The check after the await keeps ref() and the members from being used in that case.
    auto alive = aliveGuard();
    std::shared_ptr<SongCacheStore> store = ref().read(songCacheStoreProvider);
    const AuthState session = co_await currentSession(ref().container());
    if (!alive)
        throw StateError("The song was disposed while loading");
    ref().watch(authProvider);
    // Comes before the sign-in check, so the store is told of a signed-out session too, and before
    // the cached copy is taken, so that the lookup follows the current session.
    store->syncAuth(sessionCacheEmail(session));
    if (!session.isAuthenticated)
        throw StateError(kNotAuthenticated);
    // Both ways out record the song as loaded, whether it came from the cache or from the service.
    if (std::optional<SongResponse> cached = store->takeCachedSong(m_songId)) {
        store->recordLoadedSong(*cached);
        co_return *cached;
    }
    // The local shared pointer keeps the repository alive while its request is suspended. After
    // that await only locals are used, which is why the guard is not checked again.
    std::shared_ptr<SongRepository> repository = ref().read(songRepositoryProvider);
    SongResponse song = co_await repository->getSong(m_songId);
    store->recordLoadedSong(song);
    co_return song;
}

QCoro::Task<SongSettingsResponse> SongSettingsNotifier::build()
{
    auto alive = aliveGuard();
    const AuthState session = co_await currentSession(ref().container());
    if (!alive)
        throw StateError("The settings were disposed while loading");
    ref().watch(authProvider);
    if (!session.isAuthenticated)
        throw StateError(kNotAuthenticated);
    std::shared_ptr<SongRepository> repository = ref().read(songRepositoryProvider);
    // With a set list id the settings are those of the song inside that set list; without one they
    // are the song's own.
    if (const auto setlistId = m_query.setlistId())
        co_return co_await repository->getSetlistSongSettings(*setlistId, m_query.songId());
    co_return co_await repository->getSongSettings(m_query.songId());
}

QCoro::Task<PaginatedResponse<SongResponse>> RecentlyOpenedSongsPageNotifier::build()
{
    auto alive = aliveGuard();
    std::shared_ptr<SongCacheStore> store = ref().read(songCacheStoreProvider);
    const AuthState session = co_await currentSession(ref().container());
    if (!alive)
        throw StateError("The recently opened songs were disposed while loading");
    ref().watch(authProvider);
    store->syncAuth(sessionCacheEmail(session));
    // Being signed out is an empty page here, not an error as in the song and settings loaders, so
    // the recent list simply shows nothing.
    if (!session.isAuthenticated) {
        co_return emptyRecentlyOpenedPage();
    }
    std::shared_ptr<SongRepository> repository = ref().read(songRepositoryProvider);
    PaginatedResponse<SongResponse> reply = co_await repository->listSongsPage(
        makePageRequest(1, kRecentlyOpenedPageSize), recentlyOpenedFilter());
    // With no local opens to merge, the reply goes out as it came, in the service's order.
    if (store->recentlyOpened().isEmpty())
        co_return reply;
    // Keyed by song id, so a song that is in both the reply and the store takes one row.
    InsertionOrderedMap<qint64, SongResponse> merged;
    for (const SongResponse &song : reply.content())
        merged.insert(song.id(), song);
    for (const SongResponse &song : store->recentlyOpened().values())
        merged.insert(song.id(), song);
    QList<SongResponse> songs = merged.values();
    // Latest first; songs never opened go last.
    std::stable_sort(songs.begin(), songs.end(), [](const SongResponse &a, const SongResponse &b) {
        // If just one of the two was opened, that one goes first. If neither was, the result is
        // false both ways, so they count as equal and the stable sort keeps their order. Songs
        // opened at 10:00, never and 12:00 come out as 12:00, 10:00, never.
        if (!a.lastOpenedAt() || !b.lastOpenedAt())
            return a.lastOpenedAt().has_value() && !b.lastOpenedAt().has_value();
        return *a.lastOpenedAt() > *b.lastOpenedAt();
    });
    // The merge can exceed a page: ten songs from the service and three others from the store make
    // thirteen, cut back to a page size of ten. The minimum matters for short lists, because
    // resize() would otherwise pad four songs with empty ones up to ten.
    songs.resize(std::min<qsizetype>(songs.size(), reply.meta().pageSize()));
    // The paging data stays the service's own, so its total does not count songs added from the
    // store.
    co_return PaginatedResponse<SongResponse>(reply.meta(), std::move(songs));
}

QCoro::Task<QList<SongResponse>> RecentlyOpenedSongsNotifier::build()
{
    auto alive = aliveGuard();
    const auto page = co_await ref().notifier(recentlyOpenedSongsPageProvider).future();
    if (!alive)
        throw StateError("The recently opened songs were disposed while loading");
    // Ties this list to the page provider, so that a rebuilt page leads to a rebuilt list.
    ref().watch(recentlyOpenedSongsPageProvider);
    co_return page.content();
}

const NotifierFamily<qint64, SongApiNotifier> songApiProvider =
    makeNotifierFamily<qint64, SongApiNotifier>(u"songApiProvider"_s);
const NotifierFamily<SongSettingsQuery, SongSettingsNotifier> songSettingsProvider =
    makeNotifierFamily<SongSettingsQuery, SongSettingsNotifier>(u"songSettingsProvider"_s);
const NotifierProvider<RecentlyOpenedSongsPageNotifier> recentlyOpenedSongsPageProvider{
    u"recentlyOpenedSongsPageProvider"_s};
const NotifierProvider<RecentlyOpenedSongsNotifier> recentlyOpenedSongsApiProvider{
    u"recentlyOpenedSongsApiProvider"_s};

SongResponse promoteOptimisticRecentlyOpenedSong(ProviderContainer &container,
                                                 const SongResponse &song)
{
    return container.read(songCacheStoreProvider)
        ->promoteRecentlyOpened(song, container.clock().now().toUTC());
}

void setOptimisticSongCache(ProviderContainer &container, const SongResponse &song)
{
    container.read(songCacheStoreProvider)->setCachedSong(song);
}

void removeOptimisticSongCache(ProviderContainer &container, qint64 songId)
{
    container.read(songCacheStoreProvider)->removeCachedSong(songId);
}

QList<qint64> removeOptimisticSongsForOrganization(ProviderContainer &container,
                                                   qint64 organizationId)
{
    return container.read(songCacheStoreProvider)->removeSongsForOrganization(organizationId);
}

QList<qint64> removeLoadedSongsForOrganization(ProviderContainer &container, qint64 organizationId)
{
    return container.read(songCacheStoreProvider)->removeLoadedSongsForOrganization(organizationId);
}

QCoro::Task<> registerSongOpened(ProviderContainer &container, SongResponse song)
{
    // The promotion must precede the invalidations: a page rebuilt before it would not find the
    // new entry in the store. It also precedes the interval check, so the lists react to each open
    // even when no report is sent.
    promoteOptimisticRecentlyOpenedSong(container, song);
    container.invalidate(recentlyOpenedSongsPageProvider);
    container.invalidate(recentlyOpenedSongsApiProvider);
    std::shared_ptr<SongCacheStore> store = container.read(songCacheStoreProvider);
    const QDateTime now = container.clock().now().toUTC();
    const std::optional<QDateTime> last = store->lastOpenedReport(song.id());
    // With a last report at 12:00:00, an open at 12:01:30 is 90,000 ms later and stops here, while
    // one at 12:02:00 is exactly 120,000 ms later and is reported.
    if (last && last->msecsTo(now) < std::chrono::milliseconds(kOpenedReportInterval).count())
        co_return;
    // Noted before the request is sent, so that a second open of the song while the request is
    // still running does not report again.
    store->setLastOpenedReport(song.id(), now);
    try {
        std::shared_ptr<SongRepository> repository = container.read(songRepositoryProvider);
        co_await repository->markSongOpened(song.id());
    } catch (...) {
        // The failure ends here and the caller does not learn of it. The promoted entry stays in
        // the store; only the note of the report is withdrawn.
        store->forgetLastOpenedReport(song.id());
    }
}

} // namespace melodeck
