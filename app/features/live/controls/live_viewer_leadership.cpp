#include "features/live/application/live_setlist_notifier.h"
#include "features/live/controls/live_viewer_lists.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/live/data/live_session_errors.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

constexpr auto leadershipRequestCooldown = 15s;

} // namespace

// The leader's countdown of a request addressed to them.
void LiveViewerSession::syncLeadershipRequestCountdown(const LiveSetlistState &state)
{
    const auto &request = state.leadershipRequest();
    if (!isLiveLeaderStateUser(state) || !request) {
        clearLeadershipCountdown();
        return;
    }
    if (request->id() == m_locallyRejectedLeadershipRequestId) {
        clearLeadershipCountdown();
        return;
    }
    m_locallyRejectedLeadershipRequestId.reset();
    const auto left = leadershipRequestRemaining(*request, m_container->clock().now());
    if (left <= 0ms) {
        clearLeadershipCountdown();
        if (m_setlistId)
            holder()->reconcileExpiredLeadershipRequest(request->id());
        return;
    }
    if (m_leadershipCountdownRequestId != request->id() || m_leadershipCountdownRemaining != left) {
        m_leadershipCountdownRequestId = request->id();
        m_leadershipCountdownRemaining = left;
        Q_EMIT changed();
    }
    if (m_leadershipCountdownTimer.isActive())
        return;
    m_leadershipCountdownTimer.start(
        1s,
        [this] {
            if (!mounted())
                return;
            const auto current = liveState();
            const auto &shown = current ? current->leadershipRequest() : std::nullopt;
            if (!shown || shown->id() != m_leadershipCountdownRequestId) {
                clearLeadershipCountdown();
                return;
            }
            const auto remaining = leadershipRequestRemaining(*shown, m_container->clock().now());
            if (remaining > 0ms) {
                m_leadershipCountdownRemaining = remaining;
                Q_EMIT changed();
                return;
            }
            clearLeadershipCountdown();
            holder()->reconcileExpiredLeadershipRequest(shown->id());
        },
        true);
}

// The requester's countdown of their own request.
void LiveViewerSession::syncOutgoingLeadershipRequestCountdown(const LiveSetlistState &state)
{
    const auto &request = state.outgoingLeadershipRequest();
    if (isLiveLeaderStateUser(state) || !request) {
        clearOutgoingLeadershipCountdown();
        return;
    }
    if (request->id() == m_locallyCancelledLeadershipRequestId) {
        clearOutgoingLeadershipCountdown();
        return;
    }
    m_locallyCancelledLeadershipRequestId.reset();
    const auto left = leadershipRequestRemaining(*request, m_container->clock().now());
    if (left <= 0ms) {
        clearOutgoingLeadershipCountdown();
        if (m_setlistId)
            holder()->reconcileExpiredLeadershipRequest(request->id());
        return;
    }
    if (m_outgoingLeadershipCountdownRequestId != request->id() ||
        m_outgoingLeadershipCountdownRemaining != left) {
        m_outgoingLeadershipCountdownRequestId = request->id();
        m_outgoingLeadershipCountdownRemaining = left;
        Q_EMIT changed();
    }
    if (m_outgoingLeadershipCountdownTimer.isActive())
        return;
    m_outgoingLeadershipCountdownTimer.start(
        1s,
        [this] {
            if (!mounted())
                return;
            const auto current = liveState();
            const auto &shown = current ? current->outgoingLeadershipRequest() : std::nullopt;
            if (!shown || shown->id() != m_outgoingLeadershipCountdownRequestId) {
                clearOutgoingLeadershipCountdown();
                return;
            }
            const auto remaining = leadershipRequestRemaining(*shown, m_container->clock().now());
            if (remaining > 0ms) {
                m_outgoingLeadershipCountdownRemaining = remaining;
                Q_EMIT changed();
                return;
            }
            clearOutgoingLeadershipCountdown();
            holder()->reconcileExpiredLeadershipRequest(shown->id());
        },
        true);
}

void LiveViewerSession::clearLeadershipCountdown()
{
    m_leadershipCountdownTimer.stop();
    if (m_leadershipCountdownRequestId || m_leadershipCountdownRemaining > 0ms) {
        m_leadershipCountdownRequestId.reset();
        m_leadershipCountdownRemaining = 0ms;
        if (mounted())
            Q_EMIT changed();
    }
}

void LiveViewerSession::clearOutgoingLeadershipCountdown()
{
    m_outgoingLeadershipCountdownTimer.stop();
    if (m_outgoingLeadershipCountdownRequestId || m_outgoingLeadershipCountdownRemaining > 0ms) {
        m_outgoingLeadershipCountdownRequestId.reset();
        m_outgoingLeadershipCountdownRemaining = 0ms;
        if (mounted())
            Q_EMIT changed();
    }
}

std::optional<std::chrono::milliseconds> LiveViewerSession::leadershipCooldownLeft() const
{
    if (!m_leadershipRequestCooldownUntil || !m_container)
        return std::nullopt;
    const qint64 left = m_container->clock().now().msecsTo(*m_leadershipRequestCooldownUntil);
    return left > 0 ? std::optional(std::chrono::milliseconds(left)) : std::nullopt;
}

QCoro::Task<> LiveViewerSession::requestLeadership(bool showSuccess)
{
    if (!m_setlistId || !m_container)
        co_return;
    const QDateTime asked = m_container->clock().now();
    if (m_leadershipRequestCooldownUntil && asked < *m_leadershipRequestCooldownUntil) {
        if (showSuccess)
            notify(u"api_errors.session_leadership_request_too_soon"_s);
        co_return;
    }
    auto alive = m_alive;
    try {
        auto requesting = holder()->requestLeadership();
        co_await requesting;
        if (!*alive)
            co_return;
        m_leadershipRequestCooldownUntil = asked.addMSecs(
            std::chrono::duration_cast<std::chrono::milliseconds>(leadershipRequestCooldown)
                .count());
        if (mounted() && showSuccess)
            notifySuccess(u"sets.live_leadership_requested"_s);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive || !mounted())
            co_return;
        if (hasLiveErrorCode(failure, liveErrorCodes::leadershipRequestTooSoon)) {
            const auto retry = liveErrorIntParam(failure, "retry_after_seconds");
            if (retry && *retry > 0)
                m_leadershipRequestCooldownUntil = asked.addSecs(*retry);
        }
        notifyFailure(failure, u"sets.live_leadership_request_error"_s);
    }
}

void LiveViewerSession::takeLiveLeadership()
{
    runTakeLeadership();
}

QCoro::Task<bool> LiveViewerSession::takeLiveLeadershipOnce()
{
    auto alive = m_alive;
    auto taking = holder()->takeLeadership();
    const LiveSetlistState state = co_await taking;
    if (!*alive)
        co_return false;
    const auto user = currentUserId();
    if (state.session() && user && state.session()->leaderUserId() == *user)
        co_return true;
    auto refreshing = holder()->refresh();
    co_await refreshing;
    co_return false;
}

QCoro::Task<> LiveViewerSession::runTakeLeadership()
{
    if (!m_setlistId)
        co_return;
    auto alive = m_alive;
    std::exception_ptr failure;
    try {
        auto taking = takeLiveLeadershipOnce();
        if (co_await taking && *alive && mounted())
            notifySuccess(u"sets.live_leadership_taken"_s);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        co_return;
    if (const auto other = hasLiveErrorCode(failure, liveErrorCodes::alreadyInOther)
                               ? liveErrorIntParam(failure, "other_setlist_id")
                               : std::nullopt) {
        try {
            auto leaving = leaveConflictingLiveSession(*other);
            if (!co_await leaving)
                co_return;
            auto retrying = takeLiveLeadershipOnce();
            if (co_await retrying && *alive && mounted())
                notifySuccess(u"sets.live_leadership_taken"_s);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (*alive)
        handleTakeLiveLeadershipError(failure);
}

void LiveViewerSession::handleTakeLiveLeadershipError(std::exception_ptr failure)
{
    if (!mounted())
        return;
    if (hasLiveErrorCode(failure, liveErrorCodes::leaderStillActive)) {
        notify(u"api_errors.session_leader_still_active"_s);
        requestLeadership(false);
        return;
    }
    notifyFailure(failure, u"sets.live_leadership_take_error"_s);
}

void LiveViewerSession::acceptLiveLeadershipRequest()
{
    if (const auto state = liveState(); state && state->leadershipRequest())
        runAcceptLeadershipRequest(state->leadershipRequest()->id());
}

QCoro::Task<> LiveViewerSession::runAcceptLeadershipRequest(qint64 requestId)
{
    if (!m_setlistId)
        co_return;
    auto alive = m_alive;
    try {
        auto accepting = holder()->acceptLeadershipRequest(requestId);
        co_await accepting;
        if (!*alive)
            co_return;
        clearLeadershipCountdown();
        if (mounted())
            notifySuccess(u"sets.live_leadership_accepted"_s);
    } catch (...) {
        if (*alive && mounted())
            notifyFailure(std::current_exception(), u"sets.live_leadership_accept_error"_s);
    }
}

void LiveViewerSession::rejectLiveLeadershipRequest()
{
    if (const auto state = liveState(); state && state->leadershipRequest())
        runRejectLeadershipRequest(state->leadershipRequest()->id());
}

// The panel goes at once; a decline that fails brings it back with the next update.
QCoro::Task<> LiveViewerSession::runRejectLeadershipRequest(qint64 requestId)
{
    if (!m_setlistId)
        co_return;
    m_locallyRejectedLeadershipRequestId = requestId;
    clearLeadershipCountdown();
    redraw();
    auto alive = m_alive;
    try {
        auto rejecting = holder()->rejectLeadershipRequest(requestId);
        co_await rejecting;
        if (*alive && mounted())
            notifySuccess(u"sets.live_leadership_request_rejected"_s);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive)
            co_return;
        m_locallyRejectedLeadershipRequestId.reset();
        if (mounted()) {
            notifyFailure(failure, u"sets.live_leadership_reject_error"_s);
            if (const auto state = liveState())
                syncLeadershipRequestCountdown(*state);
            redraw();
        }
    }
}

void LiveViewerSession::cancelLiveLeadershipRequest()
{
    if (const auto state = liveState(); state && state->outgoingLeadershipRequest())
        runCancelLeadershipRequest(state->outgoingLeadershipRequest()->id());
}

QCoro::Task<> LiveViewerSession::runCancelLeadershipRequest(qint64 requestId)
{
    if (!m_setlistId)
        co_return;
    m_locallyCancelledLeadershipRequestId = requestId;
    clearOutgoingLeadershipCountdown();
    redraw();
    auto alive = m_alive;
    try {
        auto cancelling = holder()->cancelLeadershipRequest(requestId);
        co_await cancelling;
        if (*alive && mounted())
            notifySuccess(u"sets.live_leadership_cancelled"_s);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive)
            co_return;
        m_locallyCancelledLeadershipRequestId.reset();
        if (mounted()) {
            notifyFailure(failure, u"sets.live_leadership_cancel_error"_s);
            if (const auto state = liveState())
                syncOutgoingLeadershipRequestCountdown(*state);
            redraw();
        }
    }
}

void LiveViewerSession::syncCancelledLeadershipRequestNotice(
    const std::optional<LiveSetlistState> &state)
{
    if (!leads() || !state || !state->cancelledLeadershipRequestId() ||
        state->cancelledLeadershipRequestId() == m_lastCancelledLeadershipNoticeId) {
        return;
    }
    m_lastCancelledLeadershipNoticeId = state->cancelledLeadershipRequestId();
    afterFrame([this] { notify(u"sets.live_leadership_cancelled"_s); });
}

bool LiveViewerSession::leadershipFillRestarts(const QVariant &previousId, double previousRemaining,
                                               const QVariant &id, double remaining) const
{
    const std::optional<qint64> previous = previousId.isValid() && !previousId.isNull()
                                               ? std::optional(previousId.toLongLong())
                                               : std::nullopt;
    return leadershipProgressRestarts(previous, previousRemaining, id.toLongLong(), remaining);
}

} // namespace melodeck
