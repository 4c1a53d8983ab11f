// The user's live actions. Each runs inside mutate, which raises isMutating and makes sure a
// reply that arrives after the session was dropped brings nothing back.
#include "core/state_error.h"
#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/data/live_setlist_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// The action is taken by value because a lambda coroutine reads its captures from the closure,
// which has to live in this frame until the wait is over. The generation and the count of sessions
// taken are noted before it runs and compared afterwards, to tell whether the held session is
// still the one the action started with.
QCoro::Task<void> LiveSetlistNotifier::mutate(Action action)
{
    auto alive = aliveGuard();
    const LiveSetlistState before = current();
    const int generation = m_generation;
    const int taken = m_sessionsTaken;
    replaceState(before.copyWith({.isMutating = true}));
    std::exception_ptr failure;
    try {
        auto running = action();
        co_await running;
    } catch (...) {
        // Kept instead of passed on at once, so that isMutating is lowered before the caller sees
        // the failure.
        failure = std::current_exception();
    }
    // The holder may be gone after the wait. From here on only locals may be touched, yet the
    // failure still reaches the caller.
    if (!alive) {
        if (failure)
            std::rethrow_exception(failure);
        co_return;
    }
    if (failure && generation == m_generation)
        replaceState(current().copyWith({.isMutating = false}));
    // With generation 4 noted and 5 found, an unchanged m_sessionsTaken means the session still
    // held is the dropped one, and it is cleared. If that count has moved too, a newer session was
    // taken meanwhile: it stays, and only isMutating is lowered.
    if (generation != m_generation && current().hasSession() && taken == m_sessionsTaken) {
        // Still the session the action began with, which was dropped meanwhile.
        replaceState(
            current().copyWith({.isMutating = false, .clearSession = true, .clearSetlist = true}));
    } else if (current().isMutating()) {
        replaceState(current().copyWith({.isMutating = false}));
    }
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<LiveSetlistState> LiveSetlistNotifier::startSession()
{
    // Read before the request goes out and handed on with the reply, so that the reply is measured
    // against the state it was asked for.
    const int generation = m_generation;
    Action action = [this, generation]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto starting = repository->startSession(m_setlistId);
        const LiveSetlistStartResponse reply = co_await starting;
        if (!alive)
            co_return;
        logLeaderSnapshot(u"start response"_s, reply.session(), reply.alreadyActive());
        auto taking = setActiveSession(reply.session(), generation);
        co_await taking;
    };
    auto alive = aliveGuard();
    // Copied before the wait, because the member can't be read once the holder is gone. The caller
    // then gets an empty state for the same set list.
    const qint64 setlistId = m_setlistId;
    auto running = mutate(action);
    co_await running;
    co_return alive ? current() : LiveSetlistState::empty(setlistId);
}

QCoro::Task<LiveSetlistState>
LiveSetlistNotifier::joinAsParticipant(std::optional<qint64> expectedSessionId)
{
    const int generation = m_generation;
    Action action = [this, generation, expectedSessionId]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto joining = repository->joinSession(m_setlistId);
        const LiveSetlistSessionResponse reply = co_await joining;
        if (!alive)
            co_return;
        // Checked before the reply is adopted, so joining another session than the expected one
        // leaves the held state as it was. The error passes through mutate to the caller.
        if (expectedSessionId && reply.id() != *expectedSessionId) {
            throw StateError(u"Joined session %1, expected %2"_s.arg(reply.id())
                                 .arg(*expectedSessionId)
                                 .toStdString());
        }
        logLeaderSnapshot(u"join response"_s, reply);
        auto taking = setActiveSession(reply, generation, true);
        co_await taking;
    };
    auto alive = aliveGuard();
    const qint64 setlistId = m_setlistId;
    auto running = mutate(action);
    co_await running;
    co_return alive ? current() : LiveSetlistState::empty(setlistId);
}

// The common path of the song, pause and resume actions: request sends the call, and adjust, when
// given, amends the reply before it is adopted. An empty adjust leaves the reply as it came.
QCoro::Task<void> LiveSetlistNotifier::takeSessionReply(SessionRequest request, Adjust adjust)
{
    const int generation = m_generation;
    Action action = [this, generation, request, adjust]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto sending = request(*repository);
        const LiveSetlistSessionResponse reply = co_await sending;
        if (!alive)
            co_return;
        auto taking = setActiveSession(adjust ? adjust(reply) : reply, generation);
        co_await taking;
    };
    auto running = mutate(action);
    co_await running;
}

QCoro::Task<void> LiveSetlistNotifier::updateCurrentSong(qint64 setlistSongId,
                                                         std::optional<qint64> transposeSteps)
{
    // The id is captured by value, so the request doesn't depend on the holder.
    const qint64 setlistId = m_setlistId;
    SessionRequest request = [setlistId, setlistSongId,
                              transposeSteps](LiveSetlistRepository &repository) {
        return repository.updateState(setlistId, setlistSongId, transposeSteps);
    };
    auto taking = takeSessionReply(request);
    co_await taking;
}

QCoro::Task<void> LiveSetlistNotifier::pause()
{
    const qint64 setlistId = m_setlistId;
    SessionRequest request = [setlistId](LiveSetlistRepository &repository) {
        return repository.pauseSession(setlistId);
    };
    Clock *clock = &ref().clock();
    // A reply without a pause time shows the session paused from now.
    Adjust ensurePaused = [clock](const LiveSetlistSessionResponse &reply) {
        return reply.pausedAt() ? reply : reply.copyWith({.pausedAt = clock->now().toLocalTime()});
    };
    auto taking = takeSessionReply(request, ensurePaused);
    co_await taking;
}

QCoro::Task<void> LiveSetlistNotifier::resume()
{
    const qint64 setlistId = m_setlistId;
    SessionRequest request = [setlistId](LiveSetlistRepository &repository) {
        return repository.resumeSession(setlistId);
    };
    // The pause time is removed whatever the reply says, so a reply that still carries one doesn't
    // show the session as paused after resuming.
    Adjust clearPausedAt = [](const LiveSetlistSessionResponse &reply) {
        return reply.copyWith({.clearPausedAt = true});
    };
    auto taking = takeSessionReply(request, clearPausedAt);
    co_await taking;
}

// A failed invitation reaches the caller through mutate, while a failed read of the snapshot
// afterwards is swallowed. Otherwise the user would be told that invitations already sent had
// failed.
QCoro::Task<void> LiveSetlistNotifier::inviteAll()
{
    Action action = [this]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto inviting = repository->inviteAll(m_setlistId);
        co_await inviting;
        try {
            // The invitation went out: the snapshot read after it is only a bonus.
            auto reading = repository->getSession(m_setlistId);
            const LiveSetlistSessionResponse snapshot = co_await reading;
            if (alive)
                applyPollSnapshot(snapshot);
        } catch (...) {
        }
    };
    auto running = mutate(action);
    co_await running;
}

// The argument has three cases: left out, the user merely left; given but empty, a session of
// unknown id was stopped; given with an id, that session was stopped. Only a stop marks the set
// list's summary inactive, since leaving doesn't show that the session is over.
void LiveSetlistNotifier::endLocally(std::optional<std::optional<qint64>> stoppedSessionId)
{
    // Moved on first, so that lookups and actions still under way find another generation when
    // their replies arrive.
    ++m_generation;
    stopHeartbeat();
    unsubscribeRealtime();
    replaceState(current().copyWith({.clearSession = true, .clearSetlist = true}));
    if (!stoppedSessionId) {
        refreshLiveCaches(true, std::nullopt, true);
        return;
    }
    const std::optional<qint64> sessionId = *stoppedSessionId;
    ref().notifier(activeLiveSessionStateProvider(m_setlistId)).markInactive(sessionId);
    refreshLiveCaches(false, sessionId, false);
}

QCoro::Task<void> LiveSetlistNotifier::leaveSession()
{
    Action action = [this]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto leaving = repository->leaveSession(m_setlistId);
        co_await leaving;
        // Runs only after the service has accepted, so a failed request keeps the session. By the
        // time mutate compares generations the session is already cleared, and all that remains
        // for it is to lower isMutating.
        if (alive)
            endLocally();
    };
    auto running = mutate(action);
    co_await running;
}

QCoro::Task<void> LiveSetlistNotifier::stopSession()
{
    Action action = [this]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        // The id is noted before the request, because an event may clear the held session before
        // the reply comes.
        const auto held = current().session();
        const std::optional<qint64> sessionId = held ? std::optional(held->id()) : std::nullopt;
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto stopping = repository->stopSession(m_setlistId);
        co_await stopping;
        // Even an empty id fills the outer optional, so this takes the stopped path and not the
        // one for leaving.
        if (alive)
            endLocally(sessionId);
    };
    auto running = mutate(action);
    co_await running;
}

void LiveSetlistNotifier::setSyncEnabled(bool enabled)
{
    // Nothing happens before a state is held, and an unchanged setting causes no replacement.
    const auto held = value();
    if (held && held->syncEnabled() != enabled)
        replaceState(held->copyWith({.syncEnabled = enabled}));
}

} // namespace melodeck
