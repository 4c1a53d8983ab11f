// Song requests of a live session: the pending list, the positions and own requests this
// client remembers, and the reloads after a request was resolved.
#include "core/failure_summary.h"
#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/application/live_setlist_overview.h"
#include "features/live/data/live_setlist_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The title is logged only as present or not, and one made of blanks counts as not present.
QString singleSongRequestSummary(const SongRequestInfo &request)
{
    const bool titled = request.songTitle() && !request.songTitle()->trimmed().isEmpty();
    return u"%1:song=%2:%3:%4:title=%5"_s.arg(request.id())
        .arg(request.songId())
        .arg(wireForm(request.position()), wireForm(request.status()),
             titled ? u"true"_s : u"false"_s);
}

// Puts the count before the entries, so an empty list reads 0[] and two requests read
// 2[first,second].
QString songRequestSummary(const QList<SongRequestInfo> &requests)
{
    QStringList entries;
    for (const SongRequestInfo &request : requests)
        entries.append(singleSongRequestSummary(request));
    return QString::number(requests.size()) + u'[' + entries.join(u',') + u']';
}

// An absent set list reads null, which keeps it apart from a loaded one without songs, 0[].
// Entries keep their set list order, so two log lines show where an accepted song was placed.
QString setlistOrderSummary(const std::optional<SetlistDetailResponse> &setlist)
{
    if (!setlist)
        return u"null"_s;
    QStringList entries;
    for (const SetlistSongResponse &entry : setlist->songs()) {
        entries.append(
            u"%1:song=%2:tr=%3"_s.arg(entry.id()).arg(entry.songId()).arg(entry.transposeSteps()));
    }
    return QString::number(entries.size()) + u'[' + entries.join(u',') + u']';
}

// null means the caller passed no list for that side of the log line, not that the list was empty.
QString optionalSummary(const std::optional<QList<SongRequestInfo>> &requests)
{
    return requests ? songRequestSummary(*requests) : u"null"_s;
}

} // namespace

void LiveSetlistNotifier::logSongRequests(const QString &label,
                                          const std::optional<QList<SongRequestInfo>> &previous,
                                          const std::optional<QList<SongRequestInfo>> &next,
                                          const std::optional<QString> &reason)
{
    const std::optional<qint64> me = currentUserId();
    const auto held = current().session();
    const std::optional<qint64> leader = held ? held->leaderUserId() : std::nullopt;
    // isLeader needs a known user first: two absent ids compare equal, so without that test a
    // signed-out client in a leaderless session would be logged as leader. The list summaries are
    // built inside the logging statement and cost nothing while the category is off.
    qCDebug(lcLiveDiagnostics).noquote()
        << u"%1 | setlist=%2 currentUser=%3 session=%4 leader=%5 isLeader=%6 previous=%7 next=%8"
           u" reason=%9"_s.arg(label)
               .arg(m_setlistId)
               .arg(nullableNumber(me),
                    nullableNumber(held ? std::optional(held->id()) : std::nullopt),
                    nullableNumber(leader), me && leader == me ? u"true"_s : u"false"_s,
                    optionalSummary(previous), optionalSummary(next), reason.value_or(u"null"_s));
}

// Reads the state at the moment of the call, so the same request logged before and after an accept
// shows how the session, order and pending list moved.
void LiveSetlistNotifier::logSongRequestAcceptFlow(const QString &label,
                                                   const SongRequestInfo &request)
{
    const LiveSetlistState now = current();
    qCDebug(lcLiveDiagnostics).noquote()
        << u"%1 | setlist=%2 request=%3 session=%4 setlistOrder=%5 pending=%6"_s.arg(label)
               .arg(m_setlistId)
               .arg(singleSongRequestSummary(request),
                    now.session() ? sessionSongSummary(*now.session()) : u"null"_s,
                    setlistOrderSummary(now.setlist()), songRequestSummary(now.songRequests()));
}

void LiveSetlistNotifier::logSongRequestEvent(const QString &label, const LiveSetlistEvent &event)
{
    // Only the payload's key names are logged, never its values. A payload that is not an object
    // leaves the list empty.
    QStringList keys;
    if (event.payload().is_object()) {
        for (const auto &item : event.payload().items())
            keys.append(QString::fromStdString(item.key()));
    }
    qCDebug(lcLiveDiagnostics).noquote()
        << u"%1 | setlist=%2 event=%3 type=%4 actor=%5 payloadKeys=[%6]"_s.arg(label)
               .arg(m_setlistId)
               .arg(event.eventId(), wireName(event.type()), nullableNumber(event.actorUserId()),
                    keys.join(u','));
}

// Resolves to the pending requests with remembered positions filled in. A failure is logged and
// answered with the held list instead of being thrown, so callers can store the result without
// handling errors. Nothing is published here.
QCoro::Task<QList<SongRequestInfo>> LiveSetlistNotifier::loadSongRequests()
{
    auto alive = aliveGuard();
    const auto repository = ref().read(liveSetlistRepositoryProvider);
    try {
        auto listing = repository->listSongRequests(m_setlistId);
        const QList<SongRequestInfo> all = co_await listing;
        // Once the notifier is gone, members are off limits, so the unfiltered list is returned as
        // it came. Callers must test their own guard before using the result.
        if (!alive)
            co_return all;
        logSongRequests(u"load raw parsed"_s, std::nullopt, all);
        QList<SongRequestInfo> pending;
        for (const SongRequestInfo &request : all) {
            if (request.status() == LiveSongRequestStatus::pending)
                pending.append(applyKnownSongRequestPosition(request));
        }
        logSongRequests(u"load pending filtered"_s, std::nullopt, pending);
        co_return pending;
    } catch (...) {
        const auto failure = std::current_exception();
        if (!alive)
            co_return QList<SongRequestInfo>();
        logSongRequests(u"load failed"_s, std::nullopt, std::nullopt, failureSummary(failure));
        qCDebug(lcLiveDiagnostics).noquote()
            << "song request load stack" << failureSummary(failure);
        // Taken after the wait, so it is the list held now and not the one from when the load
        // began.
        co_return current().songRequests();
    }
}

// Fills in a position the listing left unknown from what createSongRequest or an event remembered.
// A position the listing does state is kept, even if a different one is remembered.
SongRequestInfo LiveSetlistNotifier::applyKnownSongRequestPosition(const SongRequestInfo &request)
{
    if (request.position() != LiveSongRequestPosition::unknown)
        return request;
    const auto known = m_knownSongRequestPositions.constFind(request.id());
    if (known == m_knownSongRequestPositions.cend() || *known == LiveSongRequestPosition::unknown)
        return request;
    const SongRequestInfo repaired = request.copyWith(*known);
    logSongRequests(u"position repaired"_s, std::nullopt, QList<SongRequestInfo>{repaired},
                    u"request=%1"_s.arg(request.id()));
    return repaired;
}

// Remembered ids come first because they still answer after the request has left the held list.
// The list is the fallback for requests this client did not record, and it needs a known user:
// otherwise a request without a requester would match.
bool LiveSetlistNotifier::isOwnSongRequest(qint64 requestId, const LiveSetlistState &state)
{
    if (m_ownSongRequestIds.contains(requestId))
        return true;
    const std::optional<qint64> me = currentUserId();
    if (!me)
        return false;
    for (const SongRequestInfo &request : state.songRequests()) {
        if (request.id() == requestId && request.requestedByUserId() == me)
            return true;
    }
    return false;
}

// Reloads the pending list for the held session and publishes it only if the notifier, its
// generation, the session and the reload number are all unchanged after the wait.
QCoro::Task<void> LiveSetlistNotifier::refreshSongRequests()
{
    // value() is used because there may be no state yet; the log keeps that case apart from a
    // state without a session.
    const std::optional<LiveSetlistState> held = value();
    if (!held || !held->session()) {
        logSongRequests(u"refresh skipped"_s, std::nullopt, std::nullopt,
                        held ? u"no_session"_s : u"no_state"_s);
        co_return;
    }
    auto alive = aliveGuard();
    const int generation = m_generation;
    const qint64 sessionId = held->session()->id();
    // The latest reload wins. If this call takes number 5 and another takes 6 during the wait,
    // this one finds 5 != 6 and drops its list, whichever reply lands first.
    // refreshAfterSongRequestResolution draws from the same counter.
    const int reload = ++m_songRequestReloadCounter;
    logSongRequests(u"refresh start"_s, held->songRequests(), std::nullopt);
    auto loading = loadSongRequests();
    const QList<SongRequestInfo> loaded = co_await loading;
    if (!alive || generation != m_generation || reload != m_songRequestReloadCounter)
        co_return;
    const LiveSetlistState now = current();
    if (!now.session() || now.session()->id() != sessionId)
        co_return;
    logSongRequests(u"refresh loaded"_s, std::nullopt, loaded);
    replaceState(now.copyWith({.songRequests = loaded}));
    logSongRequests(u"refresh applied"_s, std::nullopt, loaded);
}

// Creates the request inside mutate, then replaces the pending list with a fresh load instead of
// appending the created one.
QCoro::Task<void> LiveSetlistNotifier::createSongRequest(LiveSongRequestPosition position,
                                                         std::optional<QString> reason,
                                                         qint64 songId)
{
    // A lambda coroutine reads its captures from the closure object, so the closure is a named
    // local that stays in this frame until the awaited run has ended. Accept and reject do the
    // same.
    Action action = [this, position, reason, songId]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        logSongRequests(u"create start"_s, std::nullopt, std::nullopt,
                        u"song=%1 position=%2"_s.arg(songId).arg(wireForm(position)));
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto creating = repository->createSongRequest(m_setlistId, songId, position, reason);
        const SongRequestInfo created = co_await creating;
        if (!alive)
            co_return;
        // Must come before the load below: loadSongRequests takes the position from this map if
        // the listing does not state it. The id also lets a later resolution event be recognised
        // as this user's. A reply without a positive id is not remembered.
        if (created.id() > 0) {
            m_knownSongRequestPositions.insert(created.id(), position);
            m_ownSongRequestIds.insert(created.id());
        }
        auto loading = loadSongRequests();
        const QList<SongRequestInfo> loaded = co_await loading;
        if (!alive)
            co_return;
        logSongRequests(u"create loaded"_s, std::nullopt, loaded);
        replaceState(current().copyWith({.songRequests = loaded}));
        logSongRequests(u"create applied"_s, std::nullopt, loaded);
    };
    auto running = mutate(action);
    co_await running;
}

// Accepts a request after first moving the session to the anchor entry if that is needed, then
// reloads everything the accept may have changed. A failure while moving leaves the action before
// the accept is sent.
QCoro::Task<void> LiveSetlistNotifier::acceptSongRequest(qint64 requestId,
                                                         std::optional<qint64> anchorSetlistSongId)
{
    Action action = [this, requestId, anchorSetlistSongId]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const LiveSetlistState before = current();
        // Stands in when the held list lacks the request. It serves the log lines only; the
        // service is sent just requestId.
        SongRequestInfo request({.id = requestId,
                                 .position = LiveSongRequestPosition::end,
                                 .status = LiveSongRequestStatus::pending});
        for (const SongRequestInfo &held : before.songRequests()) {
            if (held.id() == requestId)
                request = held;
        }
        const auto session = before.session();
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        // With anchor 31 and current entry 28 the session is moved to 31 first; with 31 already
        // current, or no anchor, the accept goes out directly. Without a held session the move is
        // sent as well.
        if (anchorSetlistSongId &&
            (!session || session->currentSetlistSongId() != anchorSetlistSongId)) {
            // The service places the song from its current one: make that the leader's.
            const int generation = m_generation;
            qCDebug(lcLiveDiagnostics).noquote()
                << u"accept anchor current song | setlist=%1 request=%2 previous=%3 anchor=%4"_s
                       .arg(m_setlistId)
                       .arg(singleSongRequestSummary(request),
                            session ? sessionSongSummary(*session) : u"null"_s)
                       .arg(*anchorSetlistSongId);
            auto moving = repository->updateState(m_setlistId, *anchorSetlistSongId);
            const LiveSetlistSessionResponse moved = co_await moving;
            if (!alive)
                co_return;
            // The moved session is taken before the accept is sent, with the generation read
            // before the move request, so setActiveSession is given the generation the reply
            // belongs to.
            auto taking = setActiveSession(moved, generation);
            co_await taking;
            if (!alive)
                co_return;
            qCDebug(lcLiveDiagnostics).noquote()
                << u"accept anchor applied | setlist=%1 session=%2"_s.arg(m_setlistId)
                       .arg(sessionSongSummary(moved));
        }
        logSongRequestAcceptFlow(u"accept start"_s, request);
        auto accepting = repository->acceptSongRequest(m_setlistId, requestId);
        co_await accepting;
        if (!alive)
            co_return;
        // Awaited within the action, so mutate's run covers the reload as well as the accept.
        auto reloading = refreshAfterSongRequestResolution();
        co_await reloading;
        if (alive)
            logSongRequestAcceptFlow(u"accept refreshed"_s, request);
    };
    auto running = mutate(action);
    co_await running;
}

// Same shape as accepting but without an anchor, since a rejected song is not placed anywhere.
QCoro::Task<void> LiveSetlistNotifier::rejectSongRequest(qint64 requestId)
{
    Action action = [this, requestId]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const auto repository = ref().read(liveSetlistRepositoryProvider);
        auto rejecting = repository->rejectSongRequest(m_setlistId, requestId);
        co_await rejecting;
        if (!alive)
            co_return;
        auto reloading = refreshAfterSongRequestResolution();
        co_await reloading;
    };
    auto running = mutate(action);
    co_await running;
}

// Reloads session, set list and pending requests after an accept or reject and publishes them as
// one state, so no reader sees the new order beside the old request list. A failed session lookup
// reaches the caller; the other two loads fall back on their own.
QCoro::Task<void> LiveSetlistNotifier::refreshAfterSongRequestResolution()
{
    auto alive = aliveGuard();
    const LiveSetlistState before = current();
    const int generation = m_generation;
    const std::optional<qint64> sessionId =
        before.session() ? std::optional(before.session()->id()) : std::nullopt;
    // Taking a number here also makes any refreshSongRequests still waiting drop its result.
    const int reload = ++m_songRequestReloadCounter;
    const auto repository = ref().read(liveSetlistRepositoryProvider);
    // Started together, awaited in turn; only the session lookup may fail.
    auto sessionLookup = repository->getSession(m_setlistId);
    auto setlistLoad = loadResolvedSetlistForLive(
        before.setlist(), u"song request resolution setlist reload failed"_s);
    auto requestsLoad = loadSongRequests();
    // Kept until the other two tasks have been awaited, so neither is left running unattended when
    // the error goes on to the caller.
    std::exception_ptr failure;
    std::optional<LiveSetlistSessionResponse> reply;
    try {
        reply = co_await sessionLookup;
    } catch (...) {
        failure = std::current_exception();
    }
    const std::optional<SetlistDetailResponse> setlist = co_await setlistLoad;
    QList<SongRequestInfo> requests = co_await requestsLoad;
    // Past this point reply has a value, which the dereferences below rely on.
    if (failure)
        std::rethrow_exception(failure);
    // Without a session at the start there is nothing to compare the reply with, so nothing is
    // published.
    if (!alive || generation != m_generation || !sessionId)
        co_return;
    const LiveSetlistState now = current();
    // Both the held session and the reply must be the one this reload began with; a session that
    // was replaced during the wait is left alone.
    if (!now.session() || now.session()->id() != *sessionId || reply->id() != *sessionId)
        co_return;
    // Events may have advanced the held session during the wait. With version 6 held and a reply
    // at 4 the held one is kept, while the freshly loaded set list and requests are still used.
    const LiveSetlistSessionResponse chosen =
        isStaleSnapshot(*reply, now.session()) ? *now.session() : *reply;
    // A refusal closes the view, and the loaded set list and requests are discarded.
    if (!ref().notifier(activeLiveSessionStateProvider(m_setlistId)).setFromSession(chosen)) {
        closeView();
        co_return;
    }
    // A newer reload has started, so its list, or the one held until it lands, takes precedence
    // over this one.
    if (reload != m_songRequestReloadCounter)
        requests = now.songRequests();
    LiveSetlistState::Changes changes{
        .session = chosen, .songRequests = requests, .isMutating = false};
    // An absent set list leaves the change unset, and copyWith then keeps the held one.
    if (setlist)
        changes.setlist = setlist;
    replaceState(now.copyWith(changes));
    // Comes after the state is replaced. The active session is excluded from the refresh because
    // setFromSession has already been given it.
    invalidateSetlistLiveOverviewCaches(
        ref().container(), m_setlistId, std::nullopt, std::nullopt,
        {.refreshActiveSession = false, .invalidateSetlistDetail = true});
}

// Needs both the id and the position. An unknown position is not stored, so it cannot overwrite
// one remembered earlier.
void LiveSetlistNotifier::rememberSongRequestPositionFromEvent(const LiveSetlistEvent &event)
{
    const auto id = intPayload(event.payload(), {"request_id"});
    const auto text = stringPayload(event.payload(), {"position"});
    if (!id || !text)
        return;
    const LiveSongRequestPosition position = liveSongRequestPositionFromWire(*text);
    if (position != LiveSongRequestPosition::unknown)
        m_knownSongRequestPositions.insert(*id, position);
}

// Covers requests this user made other than through createSongRequest here, such as from another
// device: the event's actor is compared with the signed-in user. With no known user nothing is
// recorded.
void LiveSetlistNotifier::rememberOwnSongRequestFromEvent(const LiveSetlistEvent &event)
{
    const std::optional<qint64> me = currentUserId();
    const auto id = intPayload(event.payload(), {"request_id"});
    if (me && event.actorUserId() == me && id)
        m_ownSongRequestIds.insert(*id);
}

// Drops the position only. The own-request id stays, because setSongRequestResolutionNotice needs
// it and removes it itself.
void LiveSetlistNotifier::forgetSongRequestPositionFromEvent(const LiveSetlistEvent &event)
{
    if (const auto id = intPayload(event.payload(), {"request_id"}))
        m_knownSongRequestPositions.remove(*id);
}

// Publishes the id of a resolved request if it was this user's. Ownership may rest on the held
// list alone, so this has to run before a reload removes the request from it.
void LiveSetlistNotifier::setSongRequestResolutionNotice(const LiveSetlistEvent &event)
{
    const auto id = intPayload(event.payload(), {"request_id"});
    if (!id || !isOwnSongRequest(*id, current()))
        return;
    m_ownSongRequestIds.remove(*id);
    // Any type other than accepted is published as a rejection, so callers must pass resolution
    // events only.
    if (event.type() == LiveSetlistEventType::songRequestAccepted)
        replaceState(current().copyWith({.acceptedSongRequestId = id}));
    else
        replaceState(current().copyWith({.rejectedSongRequestId = id}));
}

} // namespace melodeck
