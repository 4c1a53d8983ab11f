/*
 * Holds the state of one set list's live session and keeps it current through loads, a heartbeat
 * and realtime events. A session is adopted only if the shared summary notifier accepts it;
 * adoption then starts the heartbeat and the subscription, and closing stops both. Work that
 * awaits remembers a generation number, which each teardown raises, and drops its result if the
 * number has changed. State is published through one method, which also switches the wake lock, so
 * it must not be set by another route.
 */
#include "features/live/application/live_setlist_notifier.h"

#include "core/failure_summary.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/cached_setlists.h"
#include "features/live/application/live_setlist_overview.h"
#include "features/live/application/live_setlist_wake_lock_coordinator.h"
#include "features/live/application/live_setlists_notifier.h"
#include "features/live/application/setlist_realtime_service.h"
#include "features/live/data/live_session_errors.h"
#include "features/live/data/live_setlist_repository.h"
#include "features/setlists/application/resolved_setlist_songs.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/data/setlist_repository.h"
#include "organizations/application/settled_watch.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The threshold is Info, so the debug lines written to this category stay silent unless logging
// rules enable them.
Q_LOGGING_CATEGORY(lcLiveDiagnostics, "melodeck.live.diagnostics", QtInfoMsg)

namespace melodeck {

namespace {

constexpr auto heartbeatInterval = 15s;

} // namespace

QString nullableNumber(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : u"null"_s;
}

QString sessionSongSummary(const LiveSetlistSessionResponse &session)
{
    return u"id=%1:song=%2:setlistSong=%3:transpose=%4:version=%5"_s.arg(session.id())
        .arg(nullableNumber(session.currentSongId()),
             nullableNumber(session.currentSetlistSongId()))
        .arg(session.currentTransposeSteps())
        .arg(session.stateVersion());
}

bool isLiveParticipationRevokedError(std::exception_ptr failure)
{
    return hasLiveErrorCode(failure, liveErrorCodes::notParticipant);
}

LiveSetlistNotifier::LiveSetlistNotifier(Ref &ref, qint64 setlistId)
    : AsyncNotifier<LiveSetlistState>(ref), m_setlistId(setlistId), m_heartbeatTimer(ref.clock())
{
}

LiveSetlistNotifier::~LiveSetlistNotifier() = default;

// The result is an empty state, not a loaded session: a session arrives later, through a refresh
// or when a reply is adopted.
QCoro::Task<LiveSetlistState> LiveSetlistNotifier::build()
{
    auto alive = aliveGuard();
    // Read now and captured by the dispose callback, so that disposal need not look up a provider.
    const auto wakeLock = ref().read(liveSetlistWakeLockCoordinatorProvider);
    const qint64 setlistId = m_setlistId;
    ref().onDispose([this, wakeLock, setlistId] {
        wakeLock->setActive(setlistId, false);
        // Nothing awaited before the rebuild may restart a heartbeat or a subscription.
        ++m_generation;
        stopHeartbeat();
        unsubscribeRealtime();
    });
    co_await settledWatch(alive, ref(), authProvider);
    co_return LiveSetlistState::empty(m_setlistId);
}

std::optional<LiveSetlistState> LiveSetlistNotifier::value() const
{
    return state().valueOrNull();
}

LiveSetlistState LiveSetlistNotifier::current() const
{
    return value().value_or(LiveSetlistState::empty(m_setlistId));
}

// Publishes a state and brings the wake lock in line with it: held while there is a session,
// released otherwise. After unmounting it does nothing.
void LiveSetlistNotifier::replaceState(const LiveSetlistState &next)
{
    if (!mounted())
        return;
    // Counts only the step from no session to a session, so it must run before the new state is
    // set; replacing one session by another is not counted.
    if (next.hasSession() && !current().hasSession())
        ++m_sessionsTaken;
    setState(AsyncValue<LiveSetlistState>::data(next));
    ref().read(liveSetlistWakeLockCoordinatorProvider)->setActive(m_setlistId, next.hasSession());
}

std::optional<qint64> LiveSetlistNotifier::currentUserId()
{
    const auto me = ref().read(userMeProvider).valueOrNull();
    if (!me || !*me)
        return std::nullopt;
    return (*me)->id();
}

std::shared_ptr<SetlistRealtimeService> LiveSetlistNotifier::realtime()
{
    // Once a service has been subscribed to, that same object is used from then on, so that the
    // unsubscribe reaches the service that holds the subscription.
    return m_realtimeService ? m_realtimeService : ref().read(setlistRealtimeServiceProvider);
}

QCoro::Task<LiveSetlistState> LiveSetlistNotifier::refresh()
{
    auto alive = aliveGuard();
    // Taken before the load starts. If the session is closed meanwhile, the number differs and the
    // late result is not published.
    const int generation = m_generation;
    auto loading = loadActiveState(generation);
    LiveSetlistState loaded = co_await loading;
    if (!alive || generation != m_generation)
        co_return *state().requireValue();
    replaceState(loaded);
    logLeaderSnapshot(u"refresh applied"_s, loaded.session());
    co_return loaded;
}

// Builds the state but does not publish it; that is left to the caller. The summary notifier, the
// heartbeat and the subscription are, however, changed from here.
QCoro::Task<LiveSetlistState> LiveSetlistNotifier::loadActiveState(int generation)
{
    auto alive = aliveGuard();
    const std::optional<LiveSetlistState> before = value();
    const auto repository = ref().read(liveSetlistRepositoryProvider);
    // The three loads run side by side; only the session lookup may fail the load.
    auto sessionLookup = repository->getSession(m_setlistId);
    // The set list held so far is the fallback, so a failed set-list reload does not empty the
    // view.
    auto setlistLoad = loadResolvedSetlistForLive(before ? before->setlist() : std::nullopt,
                                                  u"load active session setlist reload failed"_s);
    auto requestsLoad = loadSongRequests();
    std::exception_ptr failure;
    std::optional<LiveSetlistSessionResponse> loaded;
    try {
        loaded = co_await sessionLookup;
    } catch (...) {
        // The failure is kept and rethrown later, so that the two other loads, already running,
        // are awaited to their end first.
        failure = std::current_exception();
    }
    const std::optional<SetlistDetailResponse> setlist = co_await setlistLoad;
    const QList<SongRequestInfo> requests = co_await requestsLoad;
    if (failure)
        std::rethrow_exception(failure);
    // Checked after all three awaits and before the first side effect, so an overtaken load does
    // not revive a session that has been closed.
    if (!alive || generation != m_generation)
        co_return current();
    // A refusal means that this session may not be shown as running, so the answer is the latest
    // state without session and set list.
    if (!ref().notifier(activeLiveSessionStateProvider(m_setlistId)).setFromSession(*loaded)) {
        const LiveSetlistState base =
            value().value_or(before.value_or(LiveSetlistState::empty(m_setlistId)));
        co_return base.copyWith({.clearSession = true, .clearSetlist = true});
    }
    // Read again because events may have changed the state during the awaits; the earlier copy
    // serves only when no value is there now.
    const std::optional<LiveSetlistState> held = value() ? value() : before;
    LiveSetlistSessionResponse chosen = *loaded;
    // If the held session has moved on while the reply was under way, the held one is kept. Both
    // leadership requests below are then derived from the chosen session, so they match it.
    if (held && isStaleSnapshot(chosen, held->session()))
        chosen = *held->session();
    logLeaderSnapshot(u"load active session response"_s, chosen);
    LiveSetlistState::Fields fields{
        .setlistId = m_setlistId,
        .session = chosen,
        .setlist = setlist,
        .songRequests = requests,
        .leadershipRequest = incomingLeadershipRequest(chosen),
        .outgoingLeadershipRequest = outgoingLeadershipRequest(chosen),
    };
    // These values do not come from the loads. Without the copy, each refresh would reset them,
    // including the user's sync setting.
    if (held) {
        fields.cancelledLeadershipRequestId = held->cancelledLeadershipRequestId();
        fields.acceptedSongRequestId = held->acceptedSongRequestId();
        fields.rejectedSongRequestId = held->rejectedSongRequestId();
        fields.liveSongChangeLoaderSeconds = held->liveSongChangeLoaderSeconds();
        fields.currentSongEventRevision = held->currentSongEventRevision();
        fields.syncEnabled = held->syncEnabled();
    }
    startHeartbeat();
    subscribeRealtime();
    co_return LiveSetlistState(std::move(fields));
}

// Adopts a session reply in two steps: the session itself is published at once, then the set list
// and, for a new session, the song requests follow when loaded. The generation is the caller's, so
// a reply to a call begun before a teardown is dropped.
QCoro::Task<void> LiveSetlistNotifier::setActiveSession(LiveSetlistSessionResponse reply,
                                                        int generation, bool refreshSetlist)
{
    auto alive = aliveGuard();
    if (generation != m_generation)
        co_return;
    const LiveSetlistState before = current();
    // Kept from before the first publish, because afterwards the state can no longer tell whether
    // this session is a first one.
    const std::optional<LiveSetlistSessionResponse> previous = before.session();
    const LiveSetlistSessionResponse merged = mergePollMetadata(reply, previous);
    // Staleness is judged before the summary notifier, the home list or the state is touched, so
    // an old reply leaves no trace.
    if (isStaleSnapshot(merged, previous))
        co_return;
    if (!ref().notifier(activeLiveSessionStateProvider(m_setlistId)).setFromSession(merged))
        co_return;
    replaceState(before.copyWith({.session = merged}));
    ref().notifier(setlistsApiProvider).markLiveStatusLocally(m_setlistId, true);
    // Copies only the base part of the detailed set list, enough for the eligibility check and the
    // title.
    const std::optional<SetlistResponse> row =
        before.setlist() ? std::optional<SetlistResponse>(*before.setlist()) : std::nullopt;
    if (isHomeLiveAttentionEligible(ref().container(), m_setlistId, row)) {
        ref()
            .notifier(liveSetlistsProvider)
            .upsertFromSession(merged, row ? std::optional(row->title()) : std::nullopt);
    }
    startHeartbeat();
    subscribeRealtime();
    auto setlistLoad = loadSetlistForActiveSession(before, refreshSetlist);
    const std::optional<SetlistDetailResponse> setlist = co_await setlistLoad;
    QList<SongRequestInfo> requests = before.songRequests();
    // Song requests are fetched only when no session was held before; otherwise those already in
    // the state are used.
    if (!previous) {
        auto requestsLoad = loadSongRequests();
        requests = co_await requestsLoad;
    }
    if (!alive || generation != m_generation)
        co_return;
    const LiveSetlistState now = current();
    // The session may have ended or been replaced during the loads, and a set list loaded for one
    // session must not be attached to another.
    if (!now.session() || now.session()->id() != merged.id())
        co_return;
    logLeaderSnapshot(u"set active session"_s, merged);
    LiveSetlistState::Changes changes{.songRequests = requests, .isMutating = false};
    // An event may have advanced the session since the first publish, so the newer of the two is
    // kept.
    changes.session = isStaleSnapshot(merged, now.session()) ? *now.session() : merged;
    // Left unset when nothing was loaded, so the set list already held stays.
    if (setlist)
        changes.setlist = setlist;
    replaceState(now.copyWith(changes));
}

// Fills a reply that carries no server time with the poll data of the previous session. With a
// server time, or with no previous session, the reply is used unchanged.
LiveSetlistSessionResponse
LiveSetlistNotifier::mergePollMetadata(const LiveSetlistSessionResponse &reply,
                                       const std::optional<LiveSetlistSessionResponse> &previous)
{
    if (!previous || reply.serverTime())
        return reply;
    const std::optional<qint64> me = currentUserId();
    // Requires a known user: two empty ids would compare equal and make this user the leader.
    const bool leads = me && reply.leaderUserId() == me;
    LiveSetlistSessionResponse::Fields fields = reply.fields();
    fields.presence = previous->presence();
    fields.currentSongAccessDenied = previous->currentSongAccessDenied();
    fields.serverTime = previous->serverTime();
    fields.pendingLeadershipRequests = previous->pendingLeadershipRequests();
    // Leadership is worked out anew from the reply, not carried over. For user 4 and leader 4 the
    // leader is active, last seen now, and no takeover is allowed; for leader 9 those three values
    // come from the previous session.
    fields.isLeader = leads;
    fields.leaderIsActive = leads || previous->leaderIsActive();
    fields.leaderLastSeenAt =
        leads ? std::optional(ref().clock().now().toLocalTime()) : previous->leaderLastSeenAt();
    fields.takeoverAllowed = !leads && previous->takeoverAllowed();
    return LiveSetlistSessionResponse(std::move(fields));
}

// Takes in a snapshot only for the session already held, and so cannot open one. Requests are
// derived from the snapshot as well.
void LiveSetlistNotifier::applyPollSnapshot(const LiveSetlistSessionResponse &snapshot)
{
    const LiveSetlistState now = current();
    if (!now.session() || now.session()->id() != snapshot.id() ||
        isStaleSnapshot(snapshot, now.session()))
        return;
    if (!ref().notifier(activeLiveSessionStateProvider(m_setlistId)).setFromSession(snapshot)) {
        // The summary notifier no longer accepts the session as running, so the view closes,
        // without reporting that the user's participation was revoked.
        closeView(false);
        return;
    }
    const auto incoming = incomingLeadershipRequest(snapshot);
    const auto outgoing = outgoingLeadershipRequest(snapshot);
    // Each clear flag is the exact opposite of its request, so a snapshot without a request also
    // removes the one held until now.
    replaceState(now.copyWith({.session = snapshot,
                               .leadershipRequest = incoming,
                               .outgoingLeadershipRequest = outgoing,
                               .clearLeadershipRequest = !incoming,
                               .clearOutgoingLeadershipRequest = !outgoing}));
}

void LiveSetlistNotifier::startHeartbeat()
{
    // Adoption and reload both call this each time, so a running timer must be left alone or its
    // interval would start over. In the background no heartbeat is started; the foreground signal
    // does that later.
    if (m_heartbeatTimer.isActive() || !realtime()->isForeground())
        return;
    // The callback goes through a guarded pointer, which turns null when the notifier is
    // destroyed.
    QPointer<LiveSetlistNotifier> self(this);
    m_heartbeatTimer.start(
        heartbeatInterval,
        [self] {
            if (self)
                static_cast<void>(self->heartbeat());
        },
        true);
    // Beats at once, so that a start or a return to the foreground does not wait out the first
    // interval.
    static_cast<void>(heartbeat());
}

void LiveSetlistNotifier::stopHeartbeat()
{
    m_heartbeatTimer.stop();
}

QCoro::Task<void> LiveSetlistNotifier::heartbeat()
{
    auto alive = aliveGuard();
    if (!current().session())
        co_return;
    const auto repository = ref().read(liveSetlistRepositoryProvider);
    try {
        auto beating = repository->heartbeat(m_setlistId);
        const LiveSetlistSessionResponse reply = co_await beating;
        if (!alive)
            co_return;
        // The state is read again after the await: the reply may belong to a session that has
        // since been left or replaced.
        const LiveSetlistState now = current();
        if (!now.session() || now.session()->id() != reply.id() ||
            isStaleSnapshot(reply, now.session()))
            co_return;
        applyPollSnapshot(reply);
    } catch (...) {
        // Any other failure waits for the next tick.
        if (alive && isLiveParticipationRevokedError(std::current_exception()))
            handleParticipationRevoked();
    }
}

void LiveSetlistNotifier::subscribeRealtime()
{
    // Callers need not know whether a subscription exists; a second one would not be matched by
    // the single unsubscribe.
    if (m_realtimeSubscribed)
        return;
    m_realtimeService = realtime();
    SetlistRealtimeService *service = m_realtimeService.get();
    service->subscribe(m_setlistId);
    m_realtimeSubscribed = true;
    // Drops an earlier connection first, so that an event is not handled twice.
    disconnect(m_eventsSubscription);
    m_eventsSubscription = connect(service, &SetlistRealtimeService::eventReceived, this,
                                   [this](const LiveSetlistEvent &event) {
                                       // The signal is shared by the set lists on this service, so
                                       // events for others are filtered out here.
                                       if (event.setlistId() == m_setlistId)
                                           static_cast<void>(handleRealtimeEvent(event));
                                   });
    if (!m_recoverySubscription) {
        m_recoverySubscription =
            connect(service, &RealtimeSocketClient::recoveryNeeded, this, [this] {
                if (current().session())
                    static_cast<void>(refreshFromRealtime());
            });
    }
    if (!m_foregroundSubscription) {
        m_foregroundSubscription =
            connect(service, &SetlistRealtimeService::foregroundChanged, this, [this](bool on) {
                // Going to the background stops the timer but keeps session and subscription;
                // coming back resumes beating only if a session is still held.
                if (!on)
                    stopHeartbeat();
                else if (current().session())
                    startHeartbeat();
            });
    }
    if (!m_revocationSubscription) {
        m_revocationSubscription = connect(service, &SetlistRealtimeService::accessRevoked, this,
                                           [this](const RealtimeAccessRevocation &revocation) {
                                               // A revocation may name several set lists. If this
                                               // one is among them, the session held right now is
                                               // cleared.
                                               if (revocation.setlistIds.contains(m_setlistId))
                                                   clearActiveSession();
                                           });
    }
}

// May be called repeatedly: the service is told only if a subscription is on record, and
// disconnecting an empty handle does nothing. The handles are emptied because subscribing tests
// them to see what must be connected again.
void LiveSetlistNotifier::unsubscribeRealtime()
{
    if (m_realtimeSubscribed && m_realtimeService)
        m_realtimeService->unsubscribe(m_setlistId);
    m_realtimeSubscribed = false;
    for (QMetaObject::Connection *subscription :
         {&m_eventsSubscription, &m_recoverySubscription, &m_foregroundSubscription,
          &m_revocationSubscription}) {
        disconnect(*subscription);
        *subscription = {};
    }
}

// The outer optional tells whether the caller named a session, the inner one which. While session
// 42 is held, no argument means 42, an argument of 41 means 41, and an argument that is present
// but empty means no particular session.
void LiveSetlistNotifier::clearActiveSession(std::optional<std::optional<qint64>> expectedSessionId)
{
    // Read before the state is cleared; afterwards the id would be lost to the summary and the
    // caches.
    const std::optional<LiveSetlistSessionResponse> held = current().session();
    const std::optional<qint64> expected =
        expectedSessionId ? *expectedSessionId : (held ? std::optional(held->id()) : std::nullopt);
    // Raised first, so that whatever is still awaiting sees the change and does not put the
    // session back.
    ++m_generation;
    stopHeartbeat();
    unsubscribeRealtime();
    replaceState(current().copyWith({.clearSession = true, .clearSetlist = true}));
    ref().notifier(activeLiveSessionStateProvider(m_setlistId)).markInactive(expected);
    refreshLiveCaches(false, expected, false);
}

// Closes only this notifier's own view. The shared summary and the live caches are not told,
// unlike when the active session is cleared.
void LiveSetlistNotifier::closeView(bool participationRevoked)
{
    ++m_generation;
    stopHeartbeat();
    unsubscribeRealtime();
    replaceState(current().copyWith({.participationRevoked = participationRevoked,
                                     .clearSession = true,
                                     .clearSetlist = true}));
}

// Losing participation does not mean the session has ended, so the summary is not marked inactive
// here. The home row is removed locally at once, and a silent refresh follows.
void LiveSetlistNotifier::handleParticipationRevoked()
{
    closeView(true);
    auto &sessions = ref().notifier(liveSetlistsProvider);
    sessions.markInactiveLocally(m_setlistId);
    static_cast<void>(sessions.refreshSilently());
    // The repository's copy is invalidated before the detail provider, so that a reload set off by
    // the provider does not find the old entry.
    ref().read(setlistRepositoryProvider)->invalidateSetlist(m_setlistId);
    ref().invalidate(setlistDetailApiProvider(m_setlistId));
    invalidateSetlistLiveOverviewCaches(ref().container(), m_setlistId, std::nullopt, std::nullopt,
                                        {.refreshActiveSession = false, .refreshSetlistRow = true});
}

void LiveSetlistNotifier::refreshLiveCaches(std::optional<bool> expectedActive,
                                            std::optional<qint64> expectedSessionId,
                                            bool refreshActiveSession)
{
    invalidateSetlistLiveOverviewCaches(ref().container(), m_setlistId, expectedActive,
                                        expectedSessionId,
                                        {.refreshActiveSession = refreshActiveSession});
}

// Yields the freshly resolved set list, or nothing if the refresh succeeded without a value. If
// the refresh throws or the notifier has gone, the fallback is returned, so callers need no error
// handling. The parameters are taken by value because they must outlive the awaits.
QCoro::Task<std::optional<SetlistDetailResponse>>
LiveSetlistNotifier::loadResolvedSetlistForLive(std::optional<SetlistDetailResponse> fallback,
                                                QString label)
{
    auto alive = aliveGuard();
    // The catch branch logs without checking whether the notifier still lives, so it uses this
    // copy and not the member.
    const qint64 setlistId = m_setlistId;
    try {
        auto &resolved = ref().notifier(resolvedSetlistSongsProvider(m_setlistId));
        auto refreshing = resolved.refresh();
        co_await refreshing;
        if (!alive)
            co_return fallback;
        const auto value = ref().read(resolvedSetlistSongsProvider(m_setlistId)).valueOrNull();
        co_return value ? std::optional(value->setlist) : std::nullopt;
    } catch (...) {
        qCDebug(lcLiveDiagnostics).noquote() << u"%1 | setlist=%2"_s.arg(label).arg(setlistId)
                                             << failureSummary(std::current_exception());
        co_return fallback;
    }
}

// Unless a refresh is demanded, the cheapest source wins: the set list in the given state, then
// the one already resolved, and only then a load. A demanded refresh still has the held set list
// as its fallback.
QCoro::Task<std::optional<SetlistDetailResponse>>
LiveSetlistNotifier::loadSetlistForActiveSession(LiveSetlistState state, bool refreshSetlist)
{
    if (!refreshSetlist) {
        if (state.setlist())
            co_return state.setlist();
        const auto value = ref().read(resolvedSetlistSongsProvider(m_setlistId)).valueOrNull();
        if (value)
            co_return value->setlist;
    }
    auto loading =
        loadResolvedSetlistForLive(state.setlist(), u"active session setlist reload failed"_s);
    co_return co_await loading;
}

// Each presence entry reads user, role, activity: leader 4 who is active and participant 9 who is
// not give "4:L:A,9:P:I". Without a session the list is empty and the ids read null.
void LiveSetlistNotifier::logLeaderSnapshot(
    const QString &label, const std::optional<LiveSetlistSessionResponse> &session,
    std::optional<bool> alreadyActive)
{
    QStringList entries;
    if (session) {
        for (const LiveSessionPresenceResponse &entry : session->presence()) {
            entries.append(u"%1:%2:%3"_s.arg(entry.userId())
                               .arg(session->leaderUserId() == entry.userId() ? u"L" : u"P")
                               .arg(entry.isActive() ? u"A" : u"I"));
        }
    }
    qCDebug(lcLiveDiagnostics).noquote()
        << u"%1 | setlist=%2 currentUser=%3 session=%4 leader=%5 alreadyActive=%6 presence=[%7]"_s
               .arg(label)
               .arg(m_setlistId)
               .arg(nullableNumber(currentUserId()),
                    nullableNumber(session ? std::optional(session->id()) : std::nullopt),
                    nullableNumber(session ? session->leaderUserId() : std::nullopt),
                    alreadyActive ? (*alreadyActive ? u"true"_s : u"false"_s) : u"null"_s,
                    entries.join(u','));
}

// Keyed by set list id, so each set list has its own notifier, with its own generation, heartbeat
// and subscriptions.
const NotifierFamily<qint64, LiveSetlistNotifier> liveSetlistProvider =
    makeNotifierFamily<qint64, LiveSetlistNotifier>(u"liveSetlistProvider"_s, false);

} // namespace melodeck
