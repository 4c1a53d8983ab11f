// Who leads a live session: taking leadership, asking for it, and filing the pending requests
// as addressed to this user as leader (incoming) or as this user's own (outgoing).
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/data/live_setlist_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// The user counts as leader either by the session's own flag or because the leader's id equals the
// known user id. The answer is the first pending request, in the order the session lists them,
// that this user did not make; a session led by someone else yields nothing.
std::optional<LeadershipRequestInfo>
LiveSetlistNotifier::incomingLeadershipRequest(const LiveSetlistSessionResponse &session)
{
    const std::optional<qint64> me = currentUserId();
    // The test on me comes before the comparison because two empty optionals compare equal: with
    // no known user and no leader id, the user would otherwise pass as leader.
    if (!session.isLeader() && !(me && session.leaderUserId() == me))
        return std::nullopt;
    for (const LeadershipRequestInfo &request : session.pendingLeadershipRequests()) {
        // While the user's id is unknown, own requests cannot be told apart, so a session flagged
        // as led by this user gives its first request unfiltered.
        if (!me || request.requestedByUserId() != *me)
            return request;
    }
    return std::nullopt;
}

// The counterpart of the incoming lookup: it needs a known user who does not lead, so for one
// session at most one of the two finds a request.
std::optional<LeadershipRequestInfo>
LiveSetlistNotifier::outgoingLeadershipRequest(const LiveSetlistSessionResponse &session)
{
    const std::optional<qint64> me = currentUserId();
    if (!me || session.isLeader() || session.leaderUserId() == me)
        return std::nullopt;
    for (const LeadershipRequestInfo &request : session.pendingLeadershipRequests()) {
        if (request.requestedByUserId() == *me)
            return request;
    }
    return std::nullopt;
}

// Both ids are required, and an event that lacks either gives no request at all. The expiry and
// the countdown are passed on as read, with no check here.
std::optional<LeadershipRequestInfo> leadershipRequestFromEvent(const LiveSetlistEvent &event)
{
    const auto &payload = event.payload();
    const auto id = intPayload(payload, {"request_id"});
    const auto requester = intPayload(payload, {"requested_by_user_id"});
    if (!id || !requester)
        return std::nullopt;
    return LeadershipRequestInfo({.id = *id,
                                  .requestedByUserId = *requester,
                                  .expiresAt = dateTimePayload(payload, {"expires_at"}),
                                  .countdownSeconds = intPayload(payload, {"countdown_seconds"})});
}

// An empty request leaves the state as it is and does not clear anything; removal goes through the
// two clear methods below. With no known user the request cannot be filed under either side, so it
// is dropped too.
void LiveSetlistNotifier::setLeadershipRequest(const std::optional<LeadershipRequestInfo> &request)
{
    if (!request)
        return;
    const std::optional<qint64> me = currentUserId();
    if (!me)
        return;
    const LiveSetlistState now = current();
    // Own requests are settled first, without a look at who leads. With user 4, a request by 4
    // becomes the outgoing one; a request by 9 becomes the incoming one only if the held session
    // names 4 as leader.
    if (request->requestedByUserId() == *me) {
        replaceState(now.copyWith({.outgoingLeadershipRequest = request}));
        return;
    }
    // A request between two other participants is none of this user's business.
    if (now.session() && now.session()->leaderUserId() == me)
        replaceState(now.copyWith({.leadershipRequest = request}));
}

void LiveSetlistNotifier::clearLeadershipRequest()
{
    const LiveSetlistState now = current();
    // Testing first avoids publishing a new state, and so a needless update for listeners, when no
    // request is held.
    if (now.leadershipRequest())
        replaceState(now.copyWith({.clearLeadershipRequest = true}));
}

void LiveSetlistNotifier::clearOutgoingLeadershipRequest()
{
    const LiveSetlistState now = current();
    if (now.outgoingLeadershipRequest())
        replaceState(now.copyWith({.clearOutgoingLeadershipRequest = true}));
}

// Only the cancelled id is recorded; the held requests stay as they are. An event without an id
// changes nothing.
void LiveSetlistNotifier::setCancelledLeadershipRequest(const LiveSetlistEvent &event)
{
    if (const auto id = intPayload(event.payload(), {"request_id"}))
        replaceState(current().copyWith({.cancelledLeadershipRequestId = id}));
}

QCoro::Task<LiveSetlistState> LiveSetlistNotifier::takeLeadership()
{
    // Copied out of the member because the last line needs it after the await, when this notifier
    // may no longer exist.
    const qint64 setlistId = m_setlistId;
    SessionRequest request = [setlistId](LiveSetlistRepository &repository) {
        return repository.takeLeadership(setlistId);
    };
    auto alive = aliveGuard();
    auto taking = takeSessionReply(request);
    co_await taking;
    co_return alive ? current() : LiveSetlistState::empty(setlistId);
}

QCoro::Task<void> LiveSetlistNotifier::requestLeadership()
{
    // A coroutine lambda's captures live in the lambda object and not in the coroutine's frame, so
    // the action is kept in a named local that lasts until the await below is over. The other
    // request actions do the same.
    Action action = [this]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto requesting = repository->requestLeadership(m_setlistId);
        const LeadershipRequestInfo reply = co_await requesting;
        // The reply is filed directly as the outgoing request, so this works even when the user's
        // id is not known yet. If the call throws, the state is not touched.
        if (alive)
            replaceState(current().copyWith({.outgoingLeadershipRequest = reply}));
    };
    auto running = mutate(action);
    co_await running;
}

QCoro::Task<void> LiveSetlistNotifier::acceptLeadershipRequest(qint64 requestId)
{
    Action action = [this, requestId]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto accepting = repository->acceptLeadershipRequest(m_setlistId, requestId);
        co_await accepting;
        // The members below may only be used while the notifier lives, and it can go away during
        // the await.
        if (!alive)
            co_return;
        // The request is removed before the reload, so it does not stay on view while the new
        // session loads, and it stays removed if the reload fails.
        clearLeadershipRequest();
        auto reloading = refresh();
        co_await reloading;
    };
    auto running = mutate(action);
    co_await running;
}

// A rejection clears the request only after the call has succeeded; a failure leaves it held.
// Unlike accepting, it asks for no reload.
QCoro::Task<void> LiveSetlistNotifier::rejectLeadershipRequest(qint64 requestId)
{
    Action action = [this, requestId]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto rejecting = repository->rejectLeadershipRequest(m_setlistId, requestId);
        co_await rejecting;
        if (alive)
            clearLeadershipRequest();
    };
    auto running = mutate(action);
    co_await running;
}

// Works as the rejection does, but from the requester's side, so it is the outgoing request that
// is cleared.
QCoro::Task<void> LiveSetlistNotifier::cancelLeadershipRequest(qint64 requestId)
{
    Action action = [this, requestId]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto cancelling = repository->cancelLeadershipRequest(m_setlistId, requestId);
        co_await cancelling;
        if (alive)
            clearOutgoingLeadershipRequest();
    };
    auto running = mutate(action);
    co_await running;
}

QCoro::Task<void> LiveSetlistNotifier::reconcileExpiredLeadershipRequest(qint64 requestId)
{
    const std::optional<LiveSetlistState> held = value();
    if (!held)
        co_return;
    // Both sides are compared by id, since a countdown may outlast its request. If request 7 is
    // held as incoming and 8 as outgoing, an expiry of 7 clears the first and keeps the second.
    const bool incoming = held->leadershipRequest() && held->leadershipRequest()->id() == requestId;
    const bool outgoing =
        held->outgoingLeadershipRequest() && held->outgoingLeadershipRequest()->id() == requestId;
    // This return comes before the id is recorded, so an id that is not held now can still be
    // handled if it is held later.
    if (!incoming && !outgoing)
        co_return;
    // The incoming and the outgoing countdown, and repeated ticks, may all reach zero.
    if (m_expiredLeadershipRequestIds.contains(requestId))
        co_return;
    // Recorded before the await, so a tick that arrives during the reload finds the id and stops,
    // even if the same request has been loaded again by then.
    m_expiredLeadershipRequestIds.insert(requestId);
    replaceState(held->copyWith(
        {.clearLeadershipRequest = incoming, .clearOutgoingLeadershipRequest = outgoing}));
    qCDebug(lcLiveDiagnostics).noquote()
        << u"leadership request expired locally | setlist=%1 request=%2 incoming=%3 outgoing=%4"_s
               .arg(m_setlistId)
               .arg(requestId)
               .arg(incoming ? u"true"_s : u"false"_s, outgoing ? u"true"_s : u"false"_s);
    auto reloading = refreshSessionFromRealtime();
    co_await reloading;
}

} // namespace melodeck
