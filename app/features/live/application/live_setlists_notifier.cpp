/*
 * Holds the list of active live sessions, fed by fetches from the repository and by local changes
 * from sessions and lifecycle events. Fetches share one request and pass the lifecycle ledger
 * before they are published. Each local change raises a generation number, and a fetch that finds
 * the number changed on return gives way to the list held by then.
 */
#include "features/live/application/live_setlists_notifier.h"

#include "async/shared_run.h"
#include "features/auth/application/auth_notifier.h"
#include "features/live/application/cached_setlists.h"
#include "features/live/application/live_setlist_lifecycle_ledger.h"
#include "features/live/data/live_setlist_repository.h"
#include "organizations/application/settled_watch.h"

using namespace Qt::StringLiterals;

namespace melodeck {

LiveSetlistsNotifier::LiveSetlistsNotifier(Ref &ref)
    : AsyncNotifier<QList<ActiveLiveSessionSummary>>(ref)
{
}

LiveSetlistsNotifier::~LiveSetlistsNotifier() = default;

QCoro::Task<QList<ActiveLiveSessionSummary>> LiveSetlistsNotifier::build()
{
    auto alive = aliveGuard();
    const AuthState session = co_await settledWatch(alive, ref(), authProvider);
    if (!session.isAuthenticated)
        co_return QList<ActiveLiveSessionSummary>();
    // Read after the sign-in state has settled and right before the fetch, so it detects changes
    // made during the request.
    const int generation = m_generation;
    auto fetching = fetch();
    const QList<ActiveLiveSessionSummary> fetched = co_await fetching;
    if (!alive)
        co_return fetched;
    const QList<ActiveLiveSessionSummary> kept = accepted(fetched);
    if (generation != m_generation && state().hasValue())
        co_return heldList();
    co_return kept;
}

// Joins the fetch under way or starts one. The local pointer keeps the flight and its result alive
// after m_inFlightFetch has been reset.
QCoro::Task<QList<ActiveLiveSessionSummary>> LiveSetlistsNotifier::fetch()
{
    std::shared_ptr<Fetch> flight = m_inFlightFetch;
    if (!flight) {
        flight = std::make_shared<Fetch>();
        flight->run = std::make_shared<SharedRun>();
        m_inFlightFetch = flight;
        QPointer<LiveSetlistsNotifier> self(this);
        // Called at once, inside start().
        flight->run->start([this, flight] { return runFetch(flight); },
                           [self, flight] {
                               // Resets only its own flight, so a late completion cannot drop a
                               // newer one.
                               if (self && self->m_inFlightFetch == flight)
                                   self->m_inFlightFetch.reset();
                           });
    }
    auto landing = flight->run->wait();
    co_await landing;
    const QList<ActiveLiveSessionSummary> sessions = flight->sessions;
    co_return sessions;
}

QCoro::Task<void> LiveSetlistsNotifier::runFetch(std::shared_ptr<Fetch> fetch)
{
    const auto repository = ref().read(liveSetlistRepositoryProvider);
    auto listing = repository->listActiveSessions();
    fetch->sessions = co_await listing;
}

// Keeps the sessions the ledger accepts. It runs after the wait, so endings recorded during the
// request count.
QList<ActiveLiveSessionSummary>
LiveSetlistsNotifier::accepted(const QList<ActiveLiveSessionSummary> &fetched)
{
    const auto ledger = ref().read(liveSetlistLifecycleLedgerProvider);
    QList<ActiveLiveSessionSummary> kept;
    for (const ActiveLiveSessionSummary &summary : fetched) {
        if (ledger->acceptActive(summary.setlistId(), summary.sessionId()))
            kept.append(summary);
    }
    return kept;
}

// Refetches without publishing a loading or error state. A fetch already under way may predate the
// reason for this call, so one more is queued behind it instead of joining it. Three calls during
// one fetch share a single follow-up.
QCoro::Task<void> LiveSetlistsNotifier::refreshSilently()
{
    QPointer<LiveSetlistsNotifier> self(this);
    if (m_inFlightFetch) {
        if (!m_queuedRefresh) {
            m_queuedRefresh = std::make_shared<SharedRun>();
            const std::shared_ptr<Fetch> ahead = m_inFlightFetch;
            m_queuedRefresh->start([self, ahead] { return runQueued(self, ahead); }, {});
        }
        const std::shared_ptr<SharedRun> queued = m_queuedRefresh;
        auto landing = queued->wait();
        co_await landing;
        co_return;
    }
    const int generation = m_generation;
    std::optional<QList<ActiveLiveSessionSummary>> fetched;
    try {
        auto fetching = fetch();
        fetched = co_await fetching;
    } catch (...) {
        // The list stays as it was.
    }
    // Only self is tested before members are touched, as the notifier may be gone after the wait.
    if (!self || !self->mounted() || !fetched)
        co_return;
    const QList<ActiveLiveSessionSummary> kept = accepted(*fetched);
    if (generation == m_generation)
        setState(AsyncValue<QList<ActiveLiveSessionSummary>>::data(kept));
}

QCoro::Task<void> LiveSetlistsNotifier::runQueued(QPointer<LiveSetlistsNotifier> self,
                                                  std::shared_ptr<Fetch> ahead)
{
    // A failure of the fetch ahead belongs to those who awaited it and must not stop the queued
    // refresh.
    try {
        auto landing = ahead->run->wait();
        co_await landing;
    } catch (...) {
    }
    if (!self || !self->mounted())
        co_return;
    // Reset before refreshing: otherwise a call arriving during the new fetch would join this run
    // instead of queueing another.
    self->m_queuedRefresh.reset();
    auto refreshing = self->refreshSilently();
    co_await refreshing;
}

QList<ActiveLiveSessionSummary> LiveSetlistsNotifier::heldList() const
{
    return state().valueOrNull().value_or(QList<ActiveLiveSessionSummary>());
}

std::optional<ActiveLiveSessionSummary> LiveSetlistsNotifier::entryOf(qint64 setlistId) const
{
    for (const ActiveLiveSessionSummary &entry : heldList()) {
        if (entry.setlistId() == setlistId)
            return entry;
    }
    return std::nullopt;
}

// With an expected session, only that one is removed: if 5 is expected and the list already shows
// 6, the entry stays. Without one, whatever the set list has is removed.
void LiveSetlistsNotifier::markInactiveLocally(qint64 setlistId,
                                               std::optional<qint64> expectedSessionId)
{
    QList<ActiveLiveSessionSummary> list = heldList();
    list.removeIf([&](const ActiveLiveSessionSummary &entry) {
        return entry.setlistId() == setlistId &&
               (!expectedSessionId || entry.sessionId() == *expectedSessionId);
    });
    // Published even if nothing matched, so a running fetch that may still list the ended session
    // is discarded.
    replaceList(std::move(list));
}

void LiveSetlistsNotifier::applyLifecycleEvent(const LiveSetlistLifecycleEvent &event)
{
    if (!event.isValid())
        return;
    if (event.endsSession()) {
        markInactiveLocally(event.setlistId());
        return;
    }
    const std::optional<ActiveLiveSessionSummary> entry = entryOf(event.setlistId());
    // An event older than the entry of the same session is skipped: version 3 against a held 5. An
    // event with version 0 cannot be compared and is applied.
    if (entry && entry->sessionId() == event.sessionId() && event.stateVersion() > 0 &&
        event.stateVersion() < entry->stateVersion())
        return;
    upsert(ActiveLiveSessionSummary::fromLifecycle(
        event, entry, cachedSetlistTitle(ref().container(), event.setlistId())));
}

void LiveSetlistsNotifier::upsertFromSession(const LiveSetlistSessionResponse &session,
                                             const std::optional<QString> &title)
{
    // A title from the caller wins; the cached one is only looked up without it.
    const auto given = title ? title : cachedSetlistTitle(ref().container(), session.setlistId());
    upsert(ActiveLiveSessionSummary::fromSession(session, entryOf(session.setlistId()), given));
}

// Puts the entry first and drops the previous one of the same set list, so upserting leaves one
// entry for it.
void LiveSetlistsNotifier::upsert(const ActiveLiveSessionSummary &summary)
{
    QList<ActiveLiveSessionSummary> list{summary};
    for (const ActiveLiveSessionSummary &entry : heldList()) {
        if (entry.setlistId() != summary.setlistId())
            list.append(entry);
    }
    replaceList(std::move(list));
}

// Local changes must go through here: without the new generation, a fetch begun earlier would
// overwrite them.
void LiveSetlistsNotifier::replaceList(QList<ActiveLiveSessionSummary> list)
{
    ++m_generation;
    setState(AsyncValue<QList<ActiveLiveSessionSummary>>::data(std::move(list)));
}

const NotifierProvider<LiveSetlistsNotifier> liveSetlistsProvider{u"liveSetlistsProvider"_s};

} // namespace melodeck
