/*
 * Holds a set list's songs as taken from its detail and keeps them in step with later changes.
 * build supplies the first state, onDetail follows reloads made elsewhere, refresh forces a
 * reload, and applySongUpdate patches an edited song in place. A generation number decides whether
 * a refresh may still publish its result, and a count of running refreshes keeps onDetail quiet
 * meanwhile. The functions at the end pick what to show and refresh the related caches.
 */
#include "features/setlists/application/resolved_setlist_songs.h"

#include "core/state_error.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_song_lists.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/data/setlist_repository.h"

#include <QCoroSignal>

using namespace Qt::StringLiterals;

namespace melodeck {

ResolvedSetlistSongsNotifier::ResolvedSetlistSongsNotifier(Ref &ref, qint64 setlistId)
    : AsyncNotifier(ref), m_setlistId(setlistId)
{
    // Followed rather than watched: a reload of the detail then rebuilds the state on this
    // holder, so a refresh running here keeps its place in the order.
    ref.listen(
        setlistDetailApiProvider(setlistId),
        [this](const auto &, const AsyncValue<SetlistDetailResponse> &next) { onDetail(next); });
}

// The state starts without a refresh time; refresh fills that in afterwards.
ResolvedSetlistSongsState
ResolvedSetlistSongsNotifier::fromDetail(const SetlistDetailResponse &detail) const
{
    return ResolvedSetlistSongsState{m_setlistId, detail, detail.songs(), false, std::nullopt};
}

void ResolvedSetlistSongsNotifier::onDetail(const AsyncValue<SetlistDetailResponse> &detail)
{
    // A refresh applies the reload it waits for itself.
    if (m_runningRefreshes > 0 || detail.isLoading())
        return;
    if (detail.hasError()) {
        // The error carries the songs held so far, so they are not lost to a failed reload.
        setState(
            AsyncValue<ResolvedSetlistSongsState>::error(detail.error(), state().valueOrNull()));
        return;
    }
    setState(AsyncValue<ResolvedSetlistSongsState>::data(fromDetail(detail.value())));
}

QCoro::Task<ResolvedSetlistSongsState> ResolvedSetlistSongsNotifier::build()
{
    // Taken before the wait, because this notifier may be disposed of during it; the guard is then
    // checked before any member is used.
    auto alive = aliveGuard();
    const SetlistDetailResponse detail =
        co_await ref().container().notifier(setlistDetailApiProvider(m_setlistId)).future();
    if (!alive)
        throw StateError("The set list's songs were disposed while loading");
    co_return fromDetail(detail);
}

QCoro::Task<> ResolvedSetlistSongsNotifier::refresh()
{
    auto alive = aliveGuard();
    // Starting a refresh makes this the newest generation and so outdates those still running.
    const int generation = ++m_refreshGeneration;
    const std::optional<ResolvedSetlistSongsState> before = state().valueOrNull();
    if (before) {
        // The old songs stay in the state during the refresh, with only the flag changed.
        ResolvedSetlistSongsState refreshing = *before;
        refreshing.isRefreshing = true;
        setState(AsyncValue<ResolvedSetlistSongsState>::data(std::move(refreshing)));
    } else {
        setState(AsyncValue<ResolvedSetlistSongsState>::loading());
    }
    ProviderContainer *container = &ref().container();
    const qint64 setlistId = m_setlistId;
    container->read(setlistRepositoryProvider)->invalidateSetlist(setlistId);
    // Raised before the reload starts, so that onDetail does not publish the same result as well.
    ++m_runningRefreshes;
    std::optional<SetlistDetailResponse> detail;
    // The failure is kept for later because the count must be lowered first, and because C++ does
    // not allow co_await inside a catch block.
    std::exception_ptr failure;
    try {
        detail = co_await reloadSetlistDetail(*container, setlistId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // Lowered after success and failure alike; otherwise onDetail would go on ignoring reloads.
    --m_runningRefreshes;
    if (generation != m_refreshGeneration) {
        // A later refresh took over: its detail, not this one's, is what the caller reads.
        if (m_runningRefreshes > 0) {
            // With refreshes 1 and 2 overlapping, 1 finds the generation at 2 and waits here for
            // the signal, for at most 30 seconds. Its own failure is not reported. No member is
            // used after the wait, so the guard need not be checked again.
            auto settling = qCoro(this, &ResolvedSetlistSongsNotifier::refreshSettled,
                                  std::chrono::seconds(30));
            co_await settling;
        }
        co_return;
    }
    if (failure) {
        if (before) {
            // The snapshot is still current, since a song edit in between would have raised the
            // generation. Its flag is cleared because it may have been taken during an earlier
            // refresh.
            ResolvedSetlistSongsState restored = *before;
            restored.isRefreshing = false;
            setState(AsyncValue<ResolvedSetlistSongsState>::data(std::move(restored)));
        } else {
            setState(AsyncValue<ResolvedSetlistSongsState>::error(failure));
        }
        // Emitted after the state is set, so a refresh waiting for it resumes with the final state
        // in place.
        Q_EMIT refreshSettled();
        std::rethrow_exception(failure);
    }
    ResolvedSetlistSongsState refreshed = fromDetail(*detail);
    refreshed.lastRefreshedAt = ref().clock().now().toLocalTime();
    setState(AsyncValue<ResolvedSetlistSongsState>::data(std::move(refreshed)));
    Q_EMIT refreshSettled();
}

bool ResolvedSetlistSongsNotifier::applySongUpdate(const SongResponse &song,
                                                   const QSet<qint64> &setlistSongIds)
{
    const std::optional<ResolvedSetlistSongsState> held = state().valueOrNull();
    if (!held)
        return false;
    bool changed = false;
    QList<SetlistSongResponse> songs =
        replaceUpdatedSongInSetlist(held->songs, song, setlistSongIds, &changed);
    // Leaving before the generation is raised lets a running refresh keep its result when the edit
    // touched nothing here.
    if (!changed)
        return false;
    // A refresh still running drops its result.
    ++m_refreshGeneration;
    ResolvedSetlistSongsState next = *held;
    // The detail and the song list must agree, so both get the new songs; the detail is copied
    // before the list is moved away.
    next.setlist = copySetlistDetail(held->setlist, {.songs = songs});
    next.songs = std::move(songs);
    next.lastRefreshedAt = ref().clock().now().toLocalTime();
    setState(AsyncValue<ResolvedSetlistSongsState>::data(std::move(next)));
    return true;
}

const NotifierFamily<qint64, ResolvedSetlistSongsNotifier> resolvedSetlistSongsProvider =
    makeNotifierFamily<qint64, ResolvedSetlistSongsNotifier>(u"resolvedSetlistSongsProvider"_s,
                                                             false);

AsyncValue<QList<SetlistSongResponse>>
resolvedSetlistSongsAsyncValue(const AsyncValue<SetlistDetailResponse> &detailValue,
                               bool showingSummaryPlaceholder,
                               const std::optional<ResolvedSetlistSongsState> &resolvedState)
{
    using Songs = AsyncValue<QList<SetlistSongResponse>>;
    // The order of these checks is the precedence: a summary placeholder hides everything, then
    // resolved songs win even over a detail that failed or is loading.
    if (showingSummaryPlaceholder)
        return Songs::loading();
    if (resolvedState)
        return Songs::data(resolvedState->songs);
    std::optional<QList<SetlistSongResponse>> songs;
    if (detailValue.valueOrNull())
        songs = detailValue.valueOrNull()->songs();
    if (detailValue.hasError())
        return Songs::error(detailValue.error(), songs);
    // Songs from the earlier load stay visible during a reload, marked as reloading.
    if (detailValue.isLoading())
        return songs ? Songs::data(*songs).asReloading() : Songs::loading();
    // Neither failed nor loading means the detail has a value, so songs is set here.
    return Songs::data(*songs);
}

QCoro::Task<> refreshSetlistSongCaches(ProviderContainer &container, qint64 setlistId)
{
    ProviderContainer *registry = &container;
    // An exception here skips the refresh of the list below. A refresh overtaken by a later one
    // returns normally, so the list is still refreshed. The container has to outlive both waits.
    co_await registry->notifier(resolvedSetlistSongsProvider(setlistId)).refresh();
    co_await registry->notifier(setlistsApiProvider).refreshSetlist(setlistId);
}

} // namespace melodeck
