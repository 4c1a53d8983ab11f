/*
 * Carries a learned live status, or a deletion, into the holders and caches that show a set list,
 * all reached through the container. A status that names its session is first put to the lifecycle
 * ledger, and a refusal ends the call before any view changes. Local marks are applied at once,
 * while the re-reads are started and not awaited, so a caller returns before fresh data has
 * arrived. Deletion is recorded in the ledger first and then works through the views one by one.
 */
#include "features/live/application/live_setlist_overview.h"

#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/live_setlist_lifecycle_ledger.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/application/live_setlists_notifier.h"
#include "features/live/data/live_setlist_repository.h"
#include "features/setlists/application/resolved_setlist_songs.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/data/setlist_repository.h"
#include "registry/provider_container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The caller drops the task, so nobody could receive a failure; it ends here and the row keeps
// what it had. The guarded pointer is taken by value because the coroutine may outlive the
// caller's reference.
QCoro::Task<void> refreshRowQuietly(QPointer<ProviderContainer> container, qint64 setlistId)
{
    if (!container)
        co_return;
    try {
        auto refreshing = container->notifier(setlistsApiProvider).refreshSetlist(setlistId);
        co_await refreshing;
    } catch (...) {
    }
}

void refreshSetlistLiveOverviewRow(ProviderContainer &container, qint64 setlistId)
{
    auto refreshing = refreshRowQuietly(&container, setlistId);
    static_cast<void>(refreshing);
}

void refreshHomeListSilently(ProviderContainer &container)
{
    auto refreshing = container.notifier(liveSetlistsProvider).refreshSilently();
    static_cast<void>(refreshing);
}

} // namespace

void invalidateSetlistLiveOverviewCaches(ProviderContainer &container, qint64 setlistId,
                                         std::optional<bool> expectedActive,
                                         std::optional<qint64> expectedSessionId,
                                         LiveOverviewCacheOptions options)
{
    const auto ledger = container.read(liveSetlistLifecycleLedgerProvider);
    auto &summary = container.notifier(activeLiveSessionStateProvider(setlistId));
    if (expectedActive == true && expectedSessionId &&
        !ledger->acceptActive(setlistId, *expectedSessionId))
        return;
    // An end without a session id cannot be put to the ledger, so nothing is marked inactive on
    // its word; the summary and the home list are read again instead.
    if (expectedActive == false && !expectedSessionId) {
        refreshInBackground(summary);
        refreshHomeListSilently(container);
        if (options.refreshSetlistRow)
            refreshSetlistLiveOverviewRow(container, setlistId);
        return;
    }
    // The id is certain to be present here, since an end without one has already returned above.
    if (expectedActive == false && !ledger->acceptTerminal(setlistId, *expectedSessionId))
        return;
    if (options.refreshActiveSession)
        reconcileInBackground(summary, expectedActive, expectedSessionId);
    // Tests whether a status was given, not whether it is true. With false and session 7, the home
    // entry is marked inactive for session 7 and the row is set to not live; with no status, both
    // stay untouched.
    if (expectedActive) {
        if (!*expectedActive)
            container.notifier(liveSetlistsProvider)
                .markInactiveLocally(setlistId, expectedSessionId);
        refreshHomeListSilently(container);
        container.notifier(setlistsApiProvider).markLiveStatusLocally(setlistId, *expectedActive);
    }
    // The repository's copy goes before the provider is invalidated, so a rebuild is not served
    // the old detail.
    if (options.invalidateSetlistDetail) {
        container.read(setlistRepositoryProvider)->invalidateSetlist(setlistId);
        container.invalidate(setlistDetailApiProvider(setlistId));
    }
    if (options.refreshSetlistRow)
        refreshSetlistLiveOverviewRow(container, setlistId);
}

LiveSetlistOverviewController::LiveSetlistOverviewController(ProviderContainer &container)
    : m_container(&container)
{
}

void LiveSetlistOverviewController::removeDeletedSetlist(qint64 setlistId, bool removeCachedSetlist)
{
    ProviderContainer &c = *m_container;
    c.read(liveSetlistLifecycleLedgerProvider)->markDeleted(setlistId);
    // Views not made yet need nothing: the ledger refuses the set list when they load.
    if (const auto &summary = activeLiveSessionStateProvider(setlistId); c.exists(summary))
        c.notifier(summary).markInactive();
    else
        c.read(liveSetlistRepositoryProvider)->invalidateActiveSession(setlistId);
    if (c.exists(liveSetlistsProvider))
        c.notifier(liveSetlistsProvider).markInactiveLocally(setlistId);
    if (removeCachedSetlist)
        c.notifier(setlistsApiProvider).removeCachedSetlist(setlistId);
    c.read(setlistRepositoryProvider)->invalidateSetlist(setlistId);
    c.invalidate(setlistDetailApiProvider(setlistId));
    c.invalidate(resolvedSetlistSongsProvider(setlistId));
    c.invalidate(liveSetlistProvider(setlistId));
}

// A refused deletion throws out of the await, so the ledger and the live views are left as they
// were.
QCoro::Task<void> LiveSetlistOverviewController::deleteSetlist(qint64 setlistId)
{
    QPointer<ProviderContainer> container = m_container;
    auto deleting = container->notifier(setlistsApiProvider).deleteSetlist(setlistId);
    co_await deleting;
    // The container may have gone while the request ran. The row needs no second removal, hence
    // false.
    if (container)
        removeDeletedSetlist(setlistId, false);
}

const Provider<std::shared_ptr<LiveSetlistOverviewController>>
    liveSetlistOverviewControllerProvider{
        u"liveSetlistOverviewControllerProvider"_s,
        [](Ref &ref) { return std::make_shared<LiveSetlistOverviewController>(ref.container()); }};

} // namespace melodeck
