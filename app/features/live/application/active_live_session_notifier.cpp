/*
 * Holds the active live session summary of one setlist, fed by repository lookups and by incoming
 * events. A lookup runs as a shared flight that several callers can wait for, and a forced refresh
 * queues behind the one in progress. Lookup results, session responses and lifecycle events must
 * pass the lifecycle ledger before their session counts as active. Local changes go through
 * replace, which raises m_requestGeneration so that a lookup started earlier cannot overwrite
 * them.
 */
#include "features/live/application/active_live_session_notifier.h"

#include "async/shared_run.h"
#include "features/auth/application/auth_notifier.h"
#include "features/live/application/live_setlist_lifecycle_ledger.h"
#include "features/live/data/live_setlist_repository.h"
#include "features/live/domain/live_values.h"
#include "organizations/application/settled_watch.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Takes the task by value, so the coroutine frame owns it until it finishes, and swallows its
// exception because nobody waits for the outcome.
QCoro::Task<void> settleQuietly(QCoro::Task<OptionalLiveSummary> task)
{
    try {
        co_await task;
    } catch (...) {
    }
}

} // namespace

ActiveLiveSessionNotifier::ActiveLiveSessionNotifier(Ref &ref, qint64 setlistId)
    : AsyncNotifier<OptionalLiveSummary>(ref), m_setlistId(setlistId)
{
}

ActiveLiveSessionNotifier::~ActiveLiveSessionNotifier() = default;

// Merges two cases into one empty result: no state value yet, and a value saying that no session
// is active.
OptionalLiveSummary ActiveLiveSessionNotifier::held() const
{
    return state().valueOrNull().value_or(std::nullopt);
}

QCoro::Task<OptionalLiveSummary> ActiveLiveSessionNotifier::build()
{
    auto alive = aliveGuard();
    const AuthState session = co_await settledWatch(alive, ref(), authProvider);
    if (!session.isAuthenticated ||
        ref().read(liveSetlistLifecycleLedgerProvider)->isDeleted(m_setlistId))
        co_return std::nullopt;
    // Not published by the lookup itself, because the value returned from build becomes the state.
    const auto flight = startLookup(false);
    auto waiting = waitFor(flight);
    co_return co_await waiting;
}

std::shared_ptr<ActiveLiveSessionNotifier::Flight>
ActiveLiveSessionNotifier::startLookup(bool publish)
{
    auto flight = std::make_shared<Flight>();
    flight->run = std::make_shared<SharedRun>();
    // Registered before start, which runs the lookup at once; a refresh arriving from then on
    // finds this flight and joins it.
    m_inFlightRefresh = flight;
    const int generation = m_requestGeneration;
    QPointer<ActiveLiveSessionNotifier> self(this);
    // Called at once, inside start().
    flight->run->start(
        [this, flight, generation, publish] { return runLookup(flight, generation, publish); },
        [self, flight] {
            // Clears the slot only if it still holds this flight, so a late ending cannot remove a
            // newer one. The QPointer covers a notifier that is already gone.
            if (self && self->m_inFlightRefresh == flight)
                self->m_inFlightRefresh.reset();
        });
    return flight;
}

QCoro::Task<void> ActiveLiveSessionNotifier::runLookup(std::shared_ptr<Flight> flight,
                                                       int generation, bool publish)
{
    auto alive = aliveGuard();
    const auto repository = ref().read(liveSetlistRepositoryProvider);
    auto lookup = repository->getActiveSession(m_setlistId);
    const OptionalLiveSummary incoming = co_await lookup;
    if (!alive)
        co_return;
    // A lookup started at generation 3 finds 4 here if an event called replace meanwhile; its
    // reply is dropped, and the waiting callers get the held summary instead.
    if (generation != m_requestGeneration) {
        // A local change came meanwhile and stands.
        flight->answer = held();
        co_return;
    }
    flight->answer = decide(incoming);
    // Uses setState rather than replace, since the result of a lookup is not a local change and
    // must not raise the generation.
    if (publish)
        setState(AsyncValue<OptionalLiveSummary>::data(flight->answer));
}

// The flight is taken by value and stays alive through the wait, even after the notifier has
// cleared its own pointer to it.
QCoro::Task<OptionalLiveSummary> ActiveLiveSessionNotifier::waitFor(std::shared_ptr<Flight> flight)
{
    auto landing = flight->run->wait();
    co_await landing;
    const OptionalLiveSummary answer = flight->answer;
    co_return answer;
}

// Settles a lookup's reply against the ledger and the held summary; an empty reply is also
// reported to the ledger as inactive.
OptionalLiveSummary ActiveLiveSessionNotifier::decide(const OptionalLiveSummary &incoming)
{
    const auto ledger = ref().read(liveSetlistLifecycleLedgerProvider);
    const OptionalLiveSummary current = held();
    if (!incoming) {
        ledger->confirmInactive(m_setlistId);
        return std::nullopt;
    }
    // An accepted session replaces the held summary unless that would roll it back to an older
    // state.
    if (ledger->acceptActive(m_setlistId, incoming->sessionId()))
        return current && current->isRolledBackBy(*incoming) ? current : incoming;
    // The ledger refused the incoming session, so the held one stays only if the ledger still
    // regards it as current; otherwise there is no session to show.
    if (current && ledger->isCurrentActiveSession(m_setlistId, current->sessionId()))
        return current;
    return std::nullopt;
}

QCoro::Task<OptionalLiveSummary> ActiveLiveSessionNotifier::refresh(bool force)
{
    QPointer<ActiveLiveSessionNotifier> self(this);
    // A deleted setlist is not looked up again; whatever is still held is cleared first.
    if (ref().read(liveSetlistLifecycleLedgerProvider)->isDeleted(m_setlistId)) {
        markInactive();
        co_return std::nullopt;
    }
    if (m_inFlightRefresh) {
        if (!force) {
            auto joining = waitFor(m_inFlightRefresh);
            co_return co_await joining;
        }
        // Joining is not enough for a forced refresh, because the running lookup may have been
        // answered before the change that prompted it.
        auto queued = queueForcedRefresh();
        co_return co_await queued;
    }
    // Has to come before startLookup, which already asks the repository inside the call.
    if (force)
        ref().read(liveSetlistRepositoryProvider)->invalidateActiveSession(m_setlistId);
    const auto flight = startLookup(true);
    auto waiting = waitFor(flight);
    co_return co_await waiting;
}

// Forced refreshes share one queued flight: three of them arriving during one lookup lead to a
// single further lookup, not three.
QCoro::Task<OptionalLiveSummary> ActiveLiveSessionNotifier::queueForcedRefresh()
{
    if (!m_queuedForcedRefresh) {
        auto queued = std::make_shared<Flight>();
        queued->run = std::make_shared<SharedRun>();
        m_queuedForcedRefresh = queued;
        QPointer<ActiveLiveSessionNotifier> self(this);
        // Copied because m_inFlightRefresh is reset when that lookup ends, while the queued run
        // still needs the flight to wait on.
        const std::shared_ptr<Flight> ahead = m_inFlightRefresh;
        queued->run->start([self, queued, ahead] { return runQueued(self, queued, ahead); }, {});
    }
    auto waiting = waitFor(m_queuedForcedRefresh);
    co_return co_await waiting;
}

QCoro::Task<void> ActiveLiveSessionNotifier::runQueued(QPointer<ActiveLiveSessionNotifier> self,
                                                       std::shared_ptr<Flight> queued,
                                                       std::shared_ptr<Flight> ahead)
{
    // The lookup ahead ends first, whatever its outcome.
    try {
        auto landing = ahead->run->wait();
        co_await landing;
    } catch (...) {
    }
    if (!self || !self->mounted())
        co_return;
    // Cleared before refreshing, so that a forced call arriving from now on queues a new run
    // instead of joining one whose lookup has already begun.
    if (self->m_queuedForcedRefresh == queued)
        self->m_queuedForcedRefresh.reset();
    // If another lookup has started in the meantime, this call queues once more behind it.
    auto refreshing = self->refresh(true);
    queued->answer = co_await refreshing;
}

// Brings the state in line with what the caller believes about the session, and asks the
// repository only when inactivity is not already known.
QCoro::Task<OptionalLiveSummary>
ActiveLiveSessionNotifier::reconcile(std::optional<bool> expectedActive,
                                     std::optional<qint64> expectedSessionId)
{
    QPointer<ActiveLiveSessionNotifier> self(this);
    if (expectedActive == false) {
        markInactive(expectedSessionId);
        // Returns the held summary rather than nothing, because markInactive leaves a session with
        // a different id in place.
        co_return held();
    }
    if (expectedActive == true && m_inFlightRefresh) {
        auto joining = waitFor(m_inFlightRefresh);
        const OptionalLiveSummary answer = co_await joining;
        // The joined lookup may have begun before the session did, so an empty answer is checked
        // once more with a forced refresh.
        if (answer || !self)
            co_return answer;
        auto forced = refresh(true);
        co_return co_await forced;
    }
    // Forced only when expectation and state disagree: expecting a session while none is held
    // forces, expecting one while one is held does not, and neither does having no expectation.
    const bool force = expectedActive && *expectedActive != held().has_value();
    auto refreshing = refresh(force);
    co_return co_await refreshing;
}

bool ActiveLiveSessionNotifier::markInactive(std::optional<qint64> expectedSessionId)
{
    const OptionalLiveSummary current = held();
    // With session 12 held, a request to end session 11 is refused, so a late ending cannot clear
    // its successor. Without an expected id, whichever session is held is cleared.
    if (current && expectedSessionId && *expectedSessionId != current->sessionId())
        return false;
    ref().read(liveSetlistRepositoryProvider)->invalidateActiveSession(m_setlistId);
    // Done even when nothing is held, since the raised generation keeps a running lookup from
    // bringing the ended session back.
    replace(std::nullopt);
    return true;
}

// Returns false only when the ledger refuses the session; true also covers the case where the held
// summary is kept because the response would roll it back.
bool ActiveLiveSessionNotifier::setFromSession(const LiveSetlistSessionResponse &session)
{
    if (!ref().read(liveSetlistLifecycleLedgerProvider)->acceptActive(m_setlistId, session.id()))
        return false;
    const OptionalLiveSummary current = held();
    const ActiveLiveSessionSummary incoming =
        ActiveLiveSessionSummary::fromSession(session, current);
    if (current && current->isRolledBackBy(incoming))
        return true;
    replace(incoming);
    return true;
}

// Applies an event to the held session only. The result is false when the event could not be used
// here, and true when it was applied or recognised as outdated.
bool ActiveLiveSessionNotifier::applyRealtimeEvent(const LiveSetlistEvent &event)
{
    const OptionalLiveSummary current = held();
    if (!current || event.sessionId() != current->sessionId())
        return false;
    const std::optional<qint64> version = event.stateVersion();
    // With version 7 held, an event of version 5 changes nothing, while another 7 is applied. A
    // missing or zero version cannot be ordered and is let through.
    if (version && *version > 0 && *version < current->stateVersion())
        return true;
    ActiveLiveSessionSummary::Changes changes;
    changes.stateVersion = version;
    const auto &payload = event.payload();
    const auto localNow = [this] { return ref().clock().now().toLocalTime(); };
    switch (event.type()) {
    case LiveSetlistEventType::sessionStarted:
        return false;
    case LiveSetlistEventType::inviteBroadcastSent:
        changes.inviteBroadcastAt = event.occurredAt().value_or(localNow());
        break;
    case LiveSetlistEventType::sessionEnded:
    case LiveSetlistEventType::sessionAutoClosed:
        // Passes the event's own session id, so the ending is tied to the session it names.
        markInactive(event.sessionId());
        return true;
    case LiveSetlistEventType::currentSongChanged: {
        const bool hasSong = hasPayloadKey(payload, "current_song_id");
        const bool hasEntry = hasPayloadKey(payload, "current_setlist_song_id");
        if (!hasSong && !hasEntry)
            return false;
        // A missing key leaves the field alone, whereas a key that is present but yields no
        // integer clears it; the separate clear flag is what tells the two apart.
        if (hasSong) {
            changes.currentSongId = intPayload(payload, {"current_song_id"});
            changes.clearCurrentSongId = !changes.currentSongId;
        }
        if (hasEntry) {
            changes.currentSetlistSongId = intPayload(payload, {"current_setlist_song_id"});
            changes.clearCurrentSetlistSongId = !changes.currentSetlistSongId;
        }
        changes.currentTransposeSteps = liveTransposeSteps(payload, "current_transpose_steps");
        break;
    }
    case LiveSetlistEventType::transposeChanged: {
        const std::optional<bool> currentSong = boolPayload(payload, {"is_current_song"});
        // An explicit is_current_song decides. Without it, an event naming no entry counts as
        // meant for the current one, and otherwise the ids must match: with entry 40 current, an
        // event for 41 leaves the steps unchanged, though its version is still recorded.
        const bool concernsCurrent = currentSong
                                         ? *currentSong
                                         : !hasPayloadKey(payload, "current_setlist_song_id") ||
                                               intPayload(payload, {"current_setlist_song_id"}) ==
                                                   current->currentSetlistSongId();
        if (concernsCurrent)
            changes.currentTransposeSteps = liveTransposeSteps(payload, "current_transpose_steps");
        break;
    }
    case LiveSetlistEventType::pauseStarted:
        changes.pausedAt = dateTimePayload(payload, {"paused_at"});
        // Falls back to the time of the event and then to the local clock, so that a started pause
        // has a start time.
        if (!changes.pausedAt)
            changes.pausedAt = event.occurredAt().value_or(localNow());
        break;
    case LiveSetlistEventType::pauseEnded:
        changes.clearPausedAt = true;
        break;
    case LiveSetlistEventType::leaderChanged:
        if (!hasPayloadKey(payload, "new_leader_user_id"))
            return false;
        changes.leaderUserId = intPayload(payload, {"new_leader_user_id"});
        changes.clearLeaderUserId = !changes.leaderUserId;
        // The held name belongs to the previous leader and would otherwise be shown next to the
        // new id.
        changes.clearLeaderName = true;
        break;
    // Other event types change no field but still go through replace, so their version is
    // recorded.
    default:
        break;
    }
    replace(current->copyWith(changes));
    return true;
}

bool ActiveLiveSessionNotifier::applyLifecycleEvent(const LiveSetlistLifecycleEvent &event)
{
    if (!event.isValid() || event.setlistId() != m_setlistId)
        return false;
    const auto ledger = ref().read(liveSetlistLifecycleLedgerProvider);
    if (event.endsSession()) {
        // A refused ending leaves the state alone. Once accepted, no id is passed below, so any
        // held session is cleared.
        if (!ledger->acceptTerminal(m_setlistId, event.sessionId()))
            return false;
        markInactive();
        return true;
    }
    if (!ledger->acceptActive(m_setlistId, event.sessionId()))
        return false;
    const OptionalLiveSummary current = held();
    // Versions are compared only within one session, because a different session that the ledger
    // accepted replaces the held one whatever its version.
    if (current && current->sessionId() == event.sessionId() && event.stateVersion() > 0 &&
        event.stateVersion() < current->stateVersion())
        return true;
    ref().read(liveSetlistRepositoryProvider)->invalidateActiveSession(m_setlistId);
    replace(ActiveLiveSessionSummary::fromLifecycle(event, current));
    return true;
}

void ActiveLiveSessionNotifier::replace(const OptionalLiveSummary &summary)
{
    // Raised before setState, so that a lookup started by a listener of the new state already
    // carries the new number.
    ++m_requestGeneration;
    setState(AsyncValue<OptionalLiveSummary>::data(summary));
}

// QCoro tasks start when called and run on after their handle is dropped, so the refresh continues
// without anyone awaiting it.
void refreshInBackground(ActiveLiveSessionNotifier &holder, bool force)
{
    auto refreshing = holder.refresh(force);
    auto settling = settleQuietly(std::move(refreshing));
    static_cast<void>(settling);
}

void reconcileInBackground(ActiveLiveSessionNotifier &holder, std::optional<bool> expectedActive,
                           std::optional<qint64> expectedSessionId)
{
    auto reconciling = holder.reconcile(expectedActive, expectedSessionId);
    auto settling = settleQuietly(std::move(reconciling));
    static_cast<void>(settling);
}

const NotifierFamily<qint64, ActiveLiveSessionNotifier> activeLiveSessionStateProvider =
    makeNotifierFamily<qint64, ActiveLiveSessionNotifier>(u"activeLiveSessionStateProvider"_s,
                                                          false);

// Derived from the watched session state, so it follows each change there without a lookup of its
// own.
const Family<qint64, Provider<AsyncValue<bool>>> setlistLiveStatusProvider =
    makeProviderFamily<qint64, AsyncValue<bool>>(
        u"setlistLiveStatusProvider"_s, [](Ref &ref, const qint64 &setlistId) {
            return mapAsyncValue(
                ref.watch(activeLiveSessionStateProvider(setlistId)),
                [](const OptionalLiveSummary &summary) { return summary.has_value(); });
        });

} // namespace melodeck
