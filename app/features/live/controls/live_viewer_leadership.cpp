/*
 * Handles passing the lead of a live session between users: asking for it, taking it, and
 * accepting, rejecting or withdrawing a request. syncCountdowns() compares each state with two
 * countdowns, an incoming one for the leader and an outgoing one for the others, and both run
 * through the same code with a member pointer that picks the request. A request dismissed here is
 * remembered in dropped, so that states still carrying it do not show it again. The actions are
 * coroutines that call the notifier, then test the alive flag before changing countdowns or
 * showing a notice.
 */
#include "features/live/controls/live_viewer_leadership.h"

#include "features/live/application/live_setlist_notifier.h"
#include "features/live/controls/live_viewer_lists.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/live/data/live_session_errors.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// The wait after a request that went through; a refusal can set another length in runRequest().
constexpr auto requestCooldown = 15s;

} // namespace

// Each countdown gets the signal for its own remaining time, which lets the shared functions emit
// the right one.
LiveViewerLeadership::LiveViewerLeadership(LiveViewerSession &session, Clock &clock)
    : QObject(&session), m_session(session),
      m_incoming(clock, &LiveViewerLeadership::incomingRemainingChanged),
      m_outgoing(clock, &LiveViewerLeadership::outgoingRemainingChanged)
{
    connect(&session, &LiveViewerSession::changed, this, &LiveViewerLeadership::changed);
}

QVariant LiveViewerLeadership::incomingRequestId() const
{
    const auto state = m_session.liveState();
    // An invalid QVariant arrives in QML as undefined, which keeps "no request" apart from a real
    // id.
    if (!state || !state->leadershipRequest())
        return QVariant();
    return state->leadershipRequest()->id();
}

double LiveViewerLeadership::incomingRemaining() const
{
    // In milliseconds, and 0 when no request is shown.
    return m_incoming.requestId ? double(m_incoming.remaining.count()) : 0;
}

QVariant LiveViewerLeadership::outgoingRequestId() const
{
    const auto state = m_session.liveState();
    if (!state || !state->outgoingLeadershipRequest())
        return QVariant();
    return state->outgoingLeadershipRequest()->id();
}

double LiveViewerLeadership::outgoingRemaining() const
{
    return m_outgoing.requestId ? double(m_outgoing.remaining.count()) : 0;
}

void LiveViewerLeadership::syncCountdowns(const LiveSetlistState &state)
{
    // One of the two calls always gets applies as false and clears its side. When the lead changes
    // hands, the countdown of the former role therefore disappears with the next state.
    const bool leads = m_session.isLiveLeaderStateUser(state);
    syncCountdown(m_incoming, &LiveSetlistState::leadershipRequest, leads, state);
    syncCountdown(m_outgoing, &LiveSetlistState::outgoingLeadershipRequest, !leads, state);
}

void LiveViewerLeadership::syncCountdown(Countdown &countdown, RequestOf requestOf, bool applies,
                                         const LiveSetlistState &state)
{
    // The member pointer chooses between the incoming and the outgoing request of the same state.
    const auto &request = (state.*requestOf)();
    if (!applies || !request) {
        clearCountdown(countdown);
        return;
    }
    // This request was rejected or withdrawn here, but the state has not caught up yet. An empty
    // dropped never equals an id.
    if (request->id() == countdown.dropped) {
        clearCountdown(countdown);
        return;
    }
    // Another request has arrived, so the earlier dismissal no longer matters.
    countdown.dropped.reset();
    const auto left = leadershipRequestRemaining(*request, m_session.m_container->clock().now());
    // The request had already run out when this state came in. Nothing is shown, and the notifier
    // is told to settle it.
    if (left <= 0ms) {
        clearCountdown(countdown);
        if (m_session.m_setlistId)
            m_session.holder()->reconcileExpiredLeadershipRequest(request->id());
        return;
    }
    // A new request changes what the panel shows, so the whole session is signalled. For a known
    // one just the remaining time is announced, which spares the other bindings.
    if (countdown.requestId != request->id()) {
        countdown.requestId = request->id();
        countdown.remaining = left;
        Q_EMIT m_session.changed();
        Q_EMIT(this->*countdown.remainingChanged)();
    } else if (countdown.remaining != left) {
        countdown.remaining = left;
        Q_EMIT(this->*countdown.remainingChanged)();
    }
    // The running timer reads the live state on each tick and compares it with requestId, so it
    // serves a replaced request too and need not restart.
    if (countdown.timer.isActive())
        return;
    countdown.timer.start(
        1s,
        [this, &countdown, requestOf] {
            if (!m_session.mounted())
                return;
            const auto current = m_session.liveState();
            // The conditional yields a temporary copy whose life the reference extends, so shown
            // can still be read after clearCountdown() below.
            const auto &shown = current ? ((*current).*requestOf)() : std::nullopt;
            // The request was answered, withdrawn or replaced since it was last synced. The
            // countdown ends here, and a replacement is picked up by the next syncCountdown().
            if (!shown || shown->id() != countdown.requestId) {
                clearCountdown(countdown);
                return;
            }
            // Computed anew from the clock and not reduced by a second per tick, so late ticks do
            // not add up: a tick that comes 3 s late still shows the true rest.
            const auto remaining =
                leadershipRequestRemaining(*shown, m_session.m_container->clock().now());
            if (remaining > 0ms) {
                countdown.remaining = remaining;
                Q_EMIT(this->*countdown.remainingChanged)();
                return;
            }
            clearCountdown(countdown);
            m_session.holder()->reconcileExpiredLeadershipRequest(shown->id());
        },
        true);
}

void LiveViewerLeadership::clearCountdown(Countdown &countdown)
{
    countdown.timer.stop();
    // Signals are sent only if something was showing. syncCountdowns() comes here with each state
    // for the role that does not apply, and would otherwise signal every time.
    if (countdown.requestId || countdown.remaining > 0ms) {
        countdown.requestId.reset();
        countdown.remaining = 0ms;
        if (m_session.mounted()) {
            Q_EMIT m_session.changed();
            Q_EMIT(this->*countdown.remainingChanged)();
        }
    }
}

std::optional<std::chrono::milliseconds> LiveViewerLeadership::cooldownLeft() const
{
    if (!m_cooldownUntil || !m_session.m_container)
        return std::nullopt;
    // With the end at 10:00:15, a call at 10:00:05 gives 10000 ms; from 10:00:15 on the result is
    // empty, never zero or negative.
    const qint64 left = m_session.m_container->clock().now().msecsTo(*m_cooldownUntil);
    return left > 0 ? std::optional(std::chrono::milliseconds(left)) : std::nullopt;
}

QCoro::Task<> LiveViewerLeadership::runRequest(bool showSuccess)
{
    if (!m_session.m_setlistId || !m_session.m_container)
        co_return;
    // Taken before the request is sent, so the cooldown runs from the asking: asked at 10:00:00
    // and answered at 10:00:03, it ends at 10:00:15.
    const QDateTime asked = m_session.m_container->clock().now();
    if (m_cooldownUntil && asked < *m_cooldownUntil) {
        // The flag silences this notice as well as the success message, for requests the user did
        // not make directly.
        if (showSuccess)
            m_session.notify(u"api_errors.session_leadership_request_too_soon"_s);
        co_return;
    }
    auto alive = m_session.m_alive;
    try {
        auto requesting = m_session.holder()->requestLeadership();
        co_await requesting;
        if (!*alive)
            co_return;
        // Set before the mounted test, since the request counts even if the viewer closed while
        // waiting.
        m_cooldownUntil = asked.addMSecs(
            std::chrono::duration_cast<std::chrono::milliseconds>(requestCooldown).count());
        if (m_session.mounted() && showSuccess)
            m_session.notifySuccess(u"sets.live_leadership_requested"_s);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive || !m_session.mounted())
            co_return;
        if (hasLiveErrorCode(failure, liveErrorCodes::leadershipRequestTooSoon)) {
            const auto retry = liveErrorIntParam(failure, "retry_after_seconds");
            // The given wait replaces the local one, again counted from the asking: 8 seconds
            // means asked plus 8. A missing, zero or negative value leaves the cooldown as it was.
            if (retry && *retry > 0)
                m_cooldownUntil = asked.addSecs(*retry);
        }
        // Shown whatever showSuccess says, because that flag only covers the other notices.
        m_session.notifyFailure(failure, u"sets.live_leadership_request_error"_s);
    }
}

void LiveViewerLeadership::take()
{
    runTake();
}

QCoro::Task<bool> LiveViewerLeadership::takeOnce()
{
    auto alive = m_session.m_alive;
    auto taking = m_session.holder()->takeLeadership();
    const LiveSetlistState state = co_await taking;
    if (!*alive)
        co_return false;
    const auto user = m_session.currentUserId();
    // Success is judged by the leader named in the returned state, not by the call having gone
    // through. Otherwise the state is refreshed and false returned, for which runTake() shows no
    // message.
    if (state.session() && user && state.session()->leaderUserId() == *user)
        co_return true;
    auto refreshing = m_session.holder()->refresh();
    co_await refreshing;
    co_return false;
}

QCoro::Task<> LiveViewerLeadership::runTake()
{
    if (!m_session.m_setlistId)
        co_return;
    auto alive = m_session.m_alive;
    std::exception_ptr failure;
    try {
        auto taking = takeOnce();
        // The await comes first in the condition, so the alive flag is read after the suspension
        // and before the session is used.
        if (co_await taking && *alive && m_session.mounted())
            m_session.notifySuccess(u"sets.live_leadership_taken"_s);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        co_return;
    // A refusal without the other set list's id skips the question and goes on to
    // handleTakeError().
    if (const auto other = hasLiveErrorCode(failure, liveErrorCodes::alreadyInOther)
                               ? liveErrorIntParam(failure, "other_setlist_id")
                               : std::nullopt) {
        try {
            auto leaving = m_session.m_join->leaveConflicting(*other);
            if (!co_await leaving)
                co_return;
            auto retrying = takeOnce();
            if (co_await retrying && *alive && m_session.mounted())
                m_session.notifySuccess(u"sets.live_leadership_taken"_s);
            co_return;
        } catch (...) {
            // Replaces the first failure, so the message tells what went wrong while leaving or
            // retrying and not the conflict already dealt with.
            failure = std::current_exception();
        }
    }
    if (*alive)
        handleTakeError(failure);
}

void LiveViewerLeadership::handleTakeError(std::exception_ptr failure)
{
    if (!m_session.mounted())
        return;
    // The lead cannot be taken from a leader who is still active, so the attempt turns into a
    // request to them. Passing false avoids a second notice on top of this one.
    if (hasLiveErrorCode(failure, liveErrorCodes::leaderStillActive)) {
        m_session.notify(u"api_errors.session_leader_still_active"_s);
        runRequest(false);
        return;
    }
    m_session.notifyFailure(failure, u"sets.live_leadership_take_error"_s);
}

void LiveViewerLeadership::accept()
{
    // The id is read when the user answers and handed on, so the answer applies to that request
    // even if another replaces it during the call.
    if (const auto state = m_session.liveState(); state && state->leadershipRequest())
        runAccept(state->leadershipRequest()->id());
}

QCoro::Task<> LiveViewerLeadership::runAccept(qint64 requestId)
{
    if (!m_session.m_setlistId)
        co_return;
    auto alive = m_session.m_alive;
    try {
        auto accepting = m_session.holder()->acceptLeadershipRequest(requestId);
        co_await accepting;
        if (!*alive)
            co_return;
        // The panel stays up until the call has succeeded; after a failure the request can still
        // be answered.
        clearCountdown(m_incoming);
        if (m_session.mounted())
            m_session.notifySuccess(u"sets.live_leadership_accepted"_s);
    } catch (...) {
        if (*alive && m_session.mounted())
            m_session.notifyFailure(std::current_exception(),
                                    u"sets.live_leadership_accept_error"_s);
    }
}

void LiveViewerLeadership::reject()
{
    if (const auto state = m_session.liveState(); state && state->leadershipRequest())
        runReject(state->leadershipRequest()->id());
}

// The panel goes at once; a decline that fails brings it back with the next update.
QCoro::Task<> LiveViewerLeadership::runReject(qint64 requestId)
{
    if (!m_session.m_setlistId)
        co_return;
    // Must be set before the countdown is cleared: a state arriving during the call still contains
    // the request and would open the panel again.
    m_incoming.dropped = requestId;
    clearCountdown(m_incoming);
    m_session.redraw();
    auto alive = m_session.m_alive;
    try {
        auto rejecting = m_session.holder()->rejectLeadershipRequest(requestId);
        co_await rejecting;
        if (*alive && m_session.mounted())
            m_session.notifySuccess(u"sets.live_leadership_request_rejected"_s);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive)
            co_return;
        // Reset before the sync below, which would otherwise treat the request as dismissed and
        // clear it again.
        m_incoming.dropped.reset();
        if (m_session.mounted()) {
            m_session.notifyFailure(failure, u"sets.live_leadership_reject_error"_s);
            // The countdown is rebuilt from the live state at once. If the request has gone or run
            // out, or this user no longer leads, it stays cleared.
            if (const auto state = m_session.liveState())
                syncCountdown(m_incoming, &LiveSetlistState::leadershipRequest,
                              m_session.isLiveLeaderStateUser(*state), *state);
            m_session.redraw();
        }
    }
}

void LiveViewerLeadership::cancel()
{
    if (const auto state = m_session.liveState(); state && state->outgoingLeadershipRequest())
        runCancel(state->outgoingLeadershipRequest()->id());
}

QCoro::Task<> LiveViewerLeadership::runCancel(qint64 requestId)
{
    if (!m_session.m_setlistId)
        co_return;
    // The same order as in runReject(), for the request this user sent: remember the id, hide the
    // countdown, then make the call.
    m_outgoing.dropped = requestId;
    clearCountdown(m_outgoing);
    m_session.redraw();
    auto alive = m_session.m_alive;
    try {
        auto cancelling = m_session.holder()->cancelLeadershipRequest(requestId);
        co_await cancelling;
        if (*alive && m_session.mounted())
            m_session.notifySuccess(u"sets.live_leadership_cancelled"_s);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive)
            co_return;
        m_outgoing.dropped.reset();
        if (m_session.mounted()) {
            m_session.notifyFailure(failure, u"sets.live_leadership_cancel_error"_s);
            // Here the countdown applies to a user who does not lead, hence the negated test.
            if (const auto state = m_session.liveState())
                syncCountdown(m_outgoing, &LiveSetlistState::outgoingLeadershipRequest,
                              !m_session.isLiveLeaderStateUser(*state), *state);
            m_session.redraw();
        }
    }
}

void LiveViewerLeadership::syncCancelledNotice(const std::optional<LiveSetlistState> &state)
{
    // Only the leader is told, and once per request id, since the same id can be present in many
    // states.
    if (!m_session.leads() || !state || !state->cancelledLeadershipRequestId() ||
        state->cancelledLeadershipRequestId() == m_lastCancelledNoticeId) {
        return;
    }
    // Remembered before the notice is queued, so another call before the frame ends does not queue
    // it twice.
    m_lastCancelledNoticeId = state->cancelledLeadershipRequestId();
    m_session.afterFrame([this] { m_session.notify(u"sets.live_leadership_cancelled"_s); });
}

bool LiveViewerLeadership::fillRestarts(const QVariant &previousId, double previousRemaining,
                                        const QVariant &id, double remaining) const
{
    // QML passes undefined or null when there was no earlier request. Both become an empty
    // optional, because toLongLong() would turn them into 0 and look like an id.
    const std::optional<qint64> previous = previousId.isValid() && !previousId.isNull()
                                               ? std::optional(previousId.toLongLong())
                                               : std::nullopt;
    return leadershipProgressRestarts(previous, previousRemaining, id.toLongLong(), remaining);
}

} // namespace melodeck
