// How the live state holder follows the set-list socket: events patch or reload the held
// session, and a reconnect reloads everything once.
#include "core/failure_summary.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/data/live_session_errors.h"
#include "features/live/data/live_setlist_repository.h"
#include "features/live/domain/live_values.h"
#include "json/json_summary.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr qint64 defaultLoaderSeconds = 5;

// Only the listed keys are written, so other payload content such as song titles stays out of the
// log. Missing keys are skipped, and a payload with none of them gives {}.
QString eventPayloadSummary(const nlohmann::ordered_json &payload)
{
    QStringList entries;
    for (const char *key : {"request_id", "song_id", "setlist_song_id", "current_song_id",
                            "current_setlist_song_id", "position", "loader_seconds"}) {
        if (payload.contains(key))
            entries.append(u"%1=%2"_s.arg(QLatin1String(key), jsonSummary(payload.at(key))));
    }
    return u"{"_s + entries.join(u',') + u"}"_s;
}

// These four types alter the songs of the set list itself, so they call for a reload even when
// their version is older than the held session's.
bool changesSetlistSongs(LiveSetlistEventType type)
{
    using Type = LiveSetlistEventType;
    return type == Type::songAdded || type == Type::songRemoved || type == Type::songReordered ||
           type == Type::setlistUpdated;
}

} // namespace

void LiveSetlistNotifier::logLiveSetMutationEvent(const QString &label,
                                                  const LiveSetlistEvent &event)
{
    const auto actor = event.actorUserId();
    // The last four texts go in through a single arg call, which fills them in one pass, so a
    // percent sign and digit inside the payload isn't taken for a placeholder.
    qCDebug(lcLiveDiagnostics).noquote()
        << u"%1 | setlist=%2 event=%3 type=%4 actor=%5 payload=%6"_s.arg(label)
               .arg(m_setlistId)
               .arg(event.eventId(), wireName(event.type()),
                    actor ? QString::number(*actor) : u"null"_s,
                    eventPayloadSummary(event.payload()));
}

// The event is taken by value because it is still read after waits, when the sender's copy may be
// gone. With a session held, an event of another session or of an older version is sorted out
// first, and what passes moves the held version on before its type decides between a patch, a
// reload or both.
QCoro::Task<void> LiveSetlistNotifier::handleRealtimeEvent(LiveSetlistEvent event)
{
    using Type = LiveSetlistEventType;
    if (event.type() == Type::unknown)
        co_return;
    if (const auto held = current().session()) {
        // An id of 0 or less names no session, and such an event is taken as meant for the held
        // one.
        if (event.sessionId() > 0 && event.sessionId() != held->id())
            co_return;
        // With version 12 held, an event of 11 is old, while one of 12, or one without a version,
        // goes on. A held version of 0 gives nothing to compare with, so everything passes.
        const auto version = event.stateVersion();
        if (held->stateVersion() > 0 && version && *version > 0 &&
            *version < held->stateVersion()) {
            // An action's reply may overtake the event of an edit by someone else. The reply
            // carries no set list, so the edit is read all the same: a reload never goes back.
            if (changesSetlistSongs(event.type())) {
                auto reloading = refreshSetlistFromRealtime();
                co_await reloading;
            }
            co_return;
        }
        advanceAppliedStateVersion(version);
    }
    switch (event.type()) {
    case Type::inviteBroadcastSent:
    case Type::pauseStarted:
    case Type::pauseEnded:
        applyLiveStateEvent(event);
        break;
    case Type::sessionEnded:
    case Type::sessionAutoClosed:
        // Without a usable session id none is passed, which leaves the clearing unbound to a
        // particular session.
        clearActiveSession(event.sessionId() > 0 ? std::optional(event.sessionId()) : std::nullopt);
        break;
    case Type::currentSongChanged:
        logLiveSetMutationEvent(u"event current song"_s, event);
        applyLiveStateEvent(event);
        logLeaderSnapshot(u"event current song applied"_s, current().session());
        break;
    case Type::transposeChanged: {
        // The patch shows the new transposition at once if it concerns the current song, and the
        // reload then brings the set list's own record up to date.
        applyLiveStateEvent(event);
        auto reloading = refreshSetlistFromRealtime();
        co_await reloading;
        break;
    }
    case Type::songAdded:
    case Type::songRemoved:
    case Type::songReordered:
    case Type::setlistUpdated: {
        if (event.type() != Type::setlistUpdated)
            logLiveSetMutationEvent(event.type() == Type::songAdded ? u"event song added"_s
                                                                    : u"event setlist changed"_s,
                                    event);
        auto reloading = refreshSetlistFromRealtime();
        co_await reloading;
        break;
    }
    case Type::leaderChanged:
        applyLeaderChange(event);
        [[fallthrough]];
    case Type::participantJoined:
    case Type::participantLeft:
    case Type::leadershipRequestAccepted:
    case Type::leadershipRequestRejected:
    case Type::leadershipRequestAutoAccepted: {
        // Both requests are cleared before the reload. The other way round, a request the snapshot
        // had just restored would be wiped.
        clearLeadershipRequest();
        clearOutgoingLeadershipRequest();
        // The reloaded snapshot files any request still pending anew.
        auto reloading = refreshSessionFromRealtime();
        co_await reloading;
        break;
    }
    case Type::leadershipRequested:
        setLeadershipRequest(leadershipRequestFromEvent(event));
        break;
    case Type::leadershipRequestCancelled:
        setCancelledLeadershipRequest(event);
        clearLeadershipRequest();
        clearOutgoingLeadershipRequest();
        break;
    case Type::songRequestCreated: {
        logSongRequestEvent(u"event created"_s, event);
        rememberSongRequestPositionFromEvent(event);
        rememberOwnSongRequestFromEvent(event);
        auto reloading = refreshSongRequests();
        co_await reloading;
        break;
    }
    case Type::songRequestAccepted:
    case Type::songRequestRejected: {
        logSongRequestEvent(u"event resolve"_s, event);
        setSongRequestResolutionNotice(event);
        forgetSongRequestPositionFromEvent(event);
        // An accepted request also changes the set list, so that is reloaded before the requests.
        // A rejected one leaves the songs alone and needs only the second reload.
        if (event.type() == Type::songRequestAccepted) {
            auto alive = aliveGuard();
            auto reloadingSetlist = refreshSetlistFromRealtime();
            co_await reloadingSetlist;
            // The holder may have gone during the first reload, and the second would use it.
            if (!alive)
                co_return;
        }
        auto reloading = refreshSongRequests();
        co_await reloading;
        break;
    }
    case Type::songUpdated: {
        auto refreshing = refreshSongContentFromRealtime(event);
        co_await refreshing;
        break;
    }
    default:
        break;
    }
}

// The version never goes down: with 12 held, 11 is ignored and 13 is taken. Without a session
// there is nothing to carry it.
void LiveSetlistNotifier::advanceAppliedStateVersion(std::optional<qint64> version)
{
    const LiveSetlistState now = current();
    if (!version || *version <= 0 || !now.session() || *version < now.session()->stateVersion())
        return;
    replaceState(now.copyWith({.session = now.session()->copyWith({.stateVersion = version})}));
}

// Patches the held session from the payload alone, without a request. Types other than the five
// handled below leave the state untouched.
void LiveSetlistNotifier::applyLiveStateEvent(const LiveSetlistEvent &event)
{
    using Type = LiveSetlistEventType;
    const LiveSetlistState now = current();
    if (!now.session())
        return;
    const LiveSetlistSessionResponse &held = *now.session();
    const auto &payload = event.payload();
    const auto songId = intPayload(payload, {"current_song_id"});
    const auto setlistSongId = intPayload(payload, {"current_setlist_song_id"});
    const auto transpose = liveTransposeSteps(payload, "current_transpose_steps");
    const auto pausedAt = dateTimePayload(payload, {"paused_at"});
    const auto lineOffset = intPayload(payload, {"current_line_offset"});
    // An explicit flag decides. Without one the ids are compared, and an event naming no set-list
    // song is taken to mean the current one. With entry 40 current, an event for 41 leaves the
    // session's transposition alone.
    const bool isCurrentSong =
        boolPayload(payload, {"is_current_song"})
            .value_or(!setlistSongId || setlistSongId == held.currentSetlistSongId());
    LiveSetlistSessionResponse::Changes changes{.stateVersion = event.stateVersion()};
    switch (event.type()) {
    case Type::currentSongChanged:
        changes.currentSongId = songId;
        // A key that is present without a usable number clears the song, while a missing key
        // leaves it as it is. Testing the value alone would mix up the two cases.
        changes.clearCurrentSongId = !songId && hasPayloadKey(payload, "current_song_id");
        changes.currentSetlistSongId = setlistSongId;
        changes.clearCurrentSetlistSongId =
            !setlistSongId && hasPayloadKey(payload, "current_setlist_song_id");
        changes.currentTransposeSteps = transpose;
        changes.currentLineOffset = lineOffset;
        break;
    case Type::transposeChanged:
        if (isCurrentSong)
            changes.currentTransposeSteps = transpose;
        break;
    case Type::pauseStarted:
        // An event without a pause time still pauses the session, counted from now in local time.
        changes.pausedAt = pausedAt.value_or(ref().clock().now().toLocalTime());
        break;
    case Type::pauseEnded:
        changes.clearPausedAt = true;
        break;
    case Type::inviteBroadcastSent:
        changes.inviteBroadcastAt = event.occurredAt();
        break;
    default:
        return;
    }
    LiveSetlistState::Changes next{.session = held.copyWith(changes)};
    if (event.type() == Type::currentSongChanged) {
        next.liveSongChangeLoaderSeconds = event.loaderSeconds().value_or(defaultLoaderSeconds);
        // Counted up on each such event, so the state changes even when the same song is chosen
        // again.
        next.currentSongEventRevision = now.currentSongEventRevision() + 1;
    }
    replaceState(now.copyWith(next));
}

// The new leader leads from the event on: the reload that follows comes a round trip later,
// and until then the requester's bar would offer asking for leadership again.
void LiveSetlistNotifier::applyLeaderChange(const LiveSetlistEvent &event)
{
    const LiveSetlistState now = current();
    if (!now.session() || !hasPayloadKey(event.payload(), "new_leader_user_id"))
        return;
    LiveSetlistSessionResponse::Fields fields = now.session()->fields();
    // Set on the fields directly, so a null leader id really empties the leader.
    fields.leaderUserId = intPayload(event.payload(), {"new_leader_user_id"});
    const std::optional<qint64> me = currentUserId();
    // Without a known user nobody leads here. The check on me matters because two empty optionals
    // compare equal, which would make an unknown user the leader of a session without one.
    fields.isLeader = me && fields.leaderUserId == me;
    if (const auto version = event.stateVersion(); version && *version > fields.stateVersion)
        fields.stateVersion = *version;
    replaceState(now.copyWith({.session = LiveSetlistSessionResponse(std::move(fields))}));
}

// Reloads the session, the set list and the requests together, one run at a time: a call during a
// run returns at once. The result is applied only if the holder still exists and the generation
// hasn't moved since the start.
QCoro::Task<void> LiveSetlistNotifier::refreshFromRealtime()
{
    if (m_refreshingFromRealtime)
        co_return;
    auto alive = aliveGuard();
    m_refreshingFromRealtime = true;
    const int generation = m_generation;
    try {
        auto loading = loadActiveState(generation);
        const LiveSetlistState loaded = co_await loading;
        if (alive && generation == m_generation) {
            const LiveSetlistState now = current();
            const auto held = now.session();
            const auto next = loaded.session();
            // Only a snapshot of the same session may be older than the held one: a session
            // started during the outage is taken whatever its version.
            if (held && next && isStaleSnapshot(*next, held)) {
                qCDebug(lcLiveDiagnostics).noquote()
                    << u"refresh stale session skipped | setlist=%1 current=%2 next=%3"_s
                           .arg(m_setlistId)
                           .arg(sessionSongSummary(*held), sessionSongSummary(*next));
                // Everything except the session is taken from the load, because only the session
                // was found to be older. The held one stays, with what events have patched into
                // it.
                const auto &fields = loaded.fields();
                LiveSetlistState::Changes changes{.setlist = fields.setlist,
                                                  .songRequests = fields.songRequests,
                                                  .leadershipRequest = fields.leadershipRequest,
                                                  .outgoingLeadershipRequest =
                                                      fields.outgoingLeadershipRequest,
                                                  .syncEnabled = fields.syncEnabled,
                                                  .isMutating = fields.isMutating};
                // The notice ids are copied only when the load carries them, as is the loader time
                // below.
                if (fields.cancelledLeadershipRequestId)
                    changes.cancelledLeadershipRequestId = fields.cancelledLeadershipRequestId;
                if (fields.acceptedSongRequestId)
                    changes.acceptedSongRequestId = fields.acceptedSongRequestId;
                if (fields.rejectedSongRequestId)
                    changes.rejectedSongRequestId = fields.rejectedSongRequestId;
                if (fields.liveSongChangeLoaderSeconds)
                    changes.liveSongChangeLoaderSeconds = fields.liveSongChangeLoaderSeconds;
                replaceState(now.copyWith(changes));
            } else {
                replaceState(loaded);
            }
            refreshLiveCaches(std::nullopt, std::nullopt);
        }
    } catch (...) {
        const auto failure = std::current_exception();
        if (alive && generation == m_generation) {
            // Revoked participation and a session known to be over change the state. Any other
            // failure, such as a dropped connection, says nothing about the session, so it is kept
            // and the failure logged.
            if (isLiveParticipationRevokedError(failure))
                handleParticipationRevoked();
            else if (isTerminalLiveSessionLookupError(failure))
                clearActiveSession();
            else
                qCDebug(lcLiveDiagnostics).noquote()
                    << u"reconnect recovery retained active session | setlist=%1"_s.arg(m_setlistId)
                    << failureSummary(failure);
        }
    }
    if (!alive)
        co_return;
    // Lowered before the queued reload starts, since refreshSetlistFromRealtime only queues again
    // while this flag is up.
    m_refreshingFromRealtime = false;
    if (m_setlistRefreshQueued) {
        auto reloading = refreshSetlistFromRealtime();
        co_await reloading;
    }
}

// Reads the session alone. A call while this reload or the full one is running is dropped and not
// queued.
QCoro::Task<void> LiveSetlistNotifier::refreshSessionFromRealtime()
{
    if (m_refreshingSessionFromRealtime || m_refreshingFromRealtime)
        co_return;
    auto alive = aliveGuard();
    m_refreshingSessionFromRealtime = true;
    const int generation = m_generation;
    const auto held = current().session();
    const std::optional<qint64> sessionId = held ? std::optional(held->id()) : std::nullopt;
    const auto repository = ref().read(liveSetlistRepositoryProvider);
    try {
        auto lookup = repository->getSession(m_setlistId);
        const LiveSetlistSessionResponse reply = co_await lookup;
        const auto now = alive ? current().session() : std::nullopt;
        // The session held at the start, the one held now and the one in the reply must all be the
        // same. If session 7 gave way to 8 during the lookup, a reply for either is ignored.
        if (alive && generation == m_generation && sessionId && now && now->id() == *sessionId &&
            reply.id() == *sessionId && value() && !isStaleSnapshot(reply, now)) {
            applyPollSnapshot(reply);
            startHeartbeat();
            subscribeRealtime();
        }
    } catch (...) {
        // Only revoked participation is acted on. Other failures leave the held session as it is.
        if (alive && generation == m_generation &&
            isLiveParticipationRevokedError(std::current_exception()))
            handleParticipationRevoked();
    }
    if (alive)
        m_refreshingSessionFromRealtime = false;
}

// Calls during a load are merged: three events arriving while one load runs cause a single further
// load, which starts after the last of them and so sees all their edits. During a full reload the
// request is queued too, and that reload picks it up at its end.
QCoro::Task<void> LiveSetlistNotifier::refreshSetlistFromRealtime()
{
    if (m_refreshingSetlistFromRealtime || m_refreshingFromRealtime) {
        m_setlistRefreshQueued = true;
        co_return;
    }
    auto alive = aliveGuard();
    m_refreshingSetlistFromRealtime = true;
    const int generation = m_generation;
    bool finished = false;
    for (;;) {
        // Lowered before the load and not after it, so an event that arrives while it runs raises
        // the flag again and isn't lost.
        m_setlistRefreshQueued = false;
        if (!current().session())
            break;
        auto loading =
            loadResolvedSetlistForLive(current().setlist(), u"realtime setlist reload failed"_s);
        const std::optional<SetlistDetailResponse> setlist = co_await loading;
        if (!alive)
            co_return;
        // A failed load, a moved generation or a dropped session ends the loop with finished still
        // false, and nothing is applied.
        if (generation != m_generation || !current().session() || !setlist)
            break;
        // The state is read afresh after the wait, so changes made to other parts during the load
        // survive.
        replaceState(current().copyWith({.setlist = setlist}));
        if (!m_setlistRefreshQueued) {
            finished = true;
            break;
        }
    }
    // Must come down before the call below, which would otherwise only queue itself and return.
    m_refreshingSetlistFromRealtime = false;
    // Covers a loop that broke off while another event was waiting, for instance when the load
    // failed just after a song was added. The new call notes the current generation, so it isn't
    // held back by the old one.
    if (!finished && m_setlistRefreshQueued && current().session()) {
        m_setlistRefreshQueued = false;
        auto again = refreshSetlistFromRealtime();
        co_await again;
    }
}

} // namespace melodeck
