#pragma once

#include "async/clock_timer.h"
#include "features/live/application/live_setlist_state.h"
#include "features/live/domain/live_setlist_event.h"
#include "registry/async_notifier.h"
#include "registry/family.h"

#include <QCoroTask>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcLiveDiagnostics)

namespace melodeck {

class LiveSetlistRepository;
class SetlistRealtimeService;
struct RealtimeAccessRevocation;

// This client's view of one set list's live session: the accepted snapshot, the set list as
// the live view uses it, pending requests and the follow switch. Every drop of the session
// moves a generation on, and whatever was awaited before is then applied no more; snapshots of
// one session are ordered by their state version.
//
//   auto &live = container.notifier(liveSetlistProvider(setlistId));
//   co_await live.refresh();                       // raises when no session runs
//   co_await live.updateCurrentSong(setlistSongId);
class LiveSetlistNotifier : public AsyncNotifier<LiveSetlistState>
{
    Q_OBJECT
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY stateChanged)
    Q_PROPERTY(bool isMutating READ isMutating NOTIFY stateChanged)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY stateChanged)
    Q_PROPERTY(bool syncEnabled READ syncEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool participationRevoked READ participationRevoked NOTIFY stateChanged)
public:
    LiveSetlistNotifier(Ref &ref, qint64 setlistId);
    ~LiveSetlistNotifier() override;

    qint64 setlistId() const { return m_setlistId; }
    // The current state value, or the empty state.
    LiveSetlistState current() const;

    QCoro::Task<LiveSetlistState> refresh();

    // Actions; each raises the request's failure after isMutating was lowered.
    QCoro::Task<LiveSetlistState> startSession();
    QCoro::Task<LiveSetlistState> joinAsParticipant(std::optional<qint64> expectedSessionId = {});
    QCoro::Task<void> updateCurrentSong(qint64 setlistSongId,
                                        std::optional<qint64> transposeSteps = std::nullopt);
    QCoro::Task<void> pause();
    QCoro::Task<void> resume();
    QCoro::Task<void> inviteAll();
    QCoro::Task<void> leaveSession();
    QCoro::Task<void> stopSession();
    Q_INVOKABLE void setSyncEnabled(bool enabled);
    Q_INVOKABLE void closeView(bool participationRevoked = false);

    // Leadership: take it at once, or ask the leader, who accepts or declines; the requester
    // may cancel. The service settles a request whose countdown ran out.
    QCoro::Task<LiveSetlistState> takeLeadership();
    QCoro::Task<void> requestLeadership();
    QCoro::Task<void> acceptLeadershipRequest(qint64 requestId);
    QCoro::Task<void> rejectLeadershipRequest(qint64 requestId);
    QCoro::Task<void> cancelLeadershipRequest(qint64 requestId);
    // The viewer's countdown of a shown request reached zero; once per request, never fails.
    QCoro::Task<void> reconcileExpiredLeadershipRequest(qint64 requestId);

    // Song requests: the participants ask, the leader accepts or rejects each pending one.
    QCoro::Task<void> createSongRequest(LiveSongRequestPosition position,
                                        std::optional<QString> reason, qint64 songId);
    // `anchorSetlistSongId`: the entry the leader looks at, made current first when it differs.
    QCoro::Task<void> acceptSongRequest(qint64 requestId,
                                        std::optional<qint64> anchorSetlistSongId = std::nullopt);
    QCoro::Task<void> rejectSongRequest(qint64 requestId);
    // Never fails; only the reload started last applies its list.
    QCoro::Task<void> refreshSongRequests();

    // The set list's realtime event; public for the events stream and tests.
    QCoro::Task<void> handleRealtimeEvent(LiveSetlistEvent event);
    QCoro::Task<void> refreshFromRealtime();
    QCoro::Task<void> refreshSessionFromRealtime();
    QCoro::Task<void> refreshSetlistFromRealtime();
    // A "song_updated" event: the edited song patched into the live set list; never raises.
    QCoro::Task<void> refreshSongContentFromRealtime(LiveSetlistEvent event);

    int generation() const { return m_generation; }
    bool isHeartbeatRunning() const { return m_heartbeatTimer.isActive(); }
    bool isRealtimeSubscribed() const { return m_realtimeSubscribed; }

    bool hasSession() const { return current().hasSession(); }
    bool isMutating() const { return current().isMutating(); }
    bool isPaused() const { return current().isPaused(); }
    bool syncEnabled() const { return current().syncEnabled(); }
    bool participationRevoked() const { return current().participationRevoked(); }

protected:
    QCoro::Task<LiveSetlistState> build() override;

private:
    using Action = std::function<QCoro::Task<void>()>;
    using SessionRequest =
        std::function<QCoro::Task<LiveSetlistSessionResponse>(LiveSetlistRepository &)>;
    using Adjust = std::function<LiveSetlistSessionResponse(const LiveSetlistSessionResponse &)>;

    void replaceState(const LiveSetlistState &next);
    std::optional<LiveSetlistState> value() const;
    std::optional<qint64> currentUserId();
    std::shared_ptr<SetlistRealtimeService> realtime();

    QCoro::Task<LiveSetlistState> loadActiveState(int generation);
    QCoro::Task<void> setActiveSession(LiveSetlistSessionResponse reply, int generation,
                                       bool refreshSetlist = false);
    LiveSetlistSessionResponse
    mergePollMetadata(const LiveSetlistSessionResponse &reply,
                      const std::optional<LiveSetlistSessionResponse> &previous);
    void applyPollSnapshot(const LiveSetlistSessionResponse &snapshot);
    void startHeartbeat();
    void stopHeartbeat();
    QCoro::Task<void> heartbeat();
    void subscribeRealtime();
    void unsubscribeRealtime();
    void clearActiveSession(std::optional<std::optional<qint64>> expectedSessionId = std::nullopt);
    void handleParticipationRevoked();
    void refreshLiveCaches(std::optional<bool> expectedActive,
                           std::optional<qint64> expectedSessionId,
                           bool refreshActiveSession = true);
    QCoro::Task<std::optional<SetlistDetailResponse>>
    loadResolvedSetlistForLive(std::optional<SetlistDetailResponse> fallback, QString label);
    QCoro::Task<std::optional<SetlistDetailResponse>>
    loadSetlistForActiveSession(LiveSetlistState state, bool refreshSetlist);
    std::optional<LeadershipRequestInfo>
    incomingLeadershipRequest(const LiveSetlistSessionResponse &session);
    std::optional<LeadershipRequestInfo>
    outgoingLeadershipRequest(const LiveSetlistSessionResponse &session);
    void setLeadershipRequest(const std::optional<LeadershipRequestInfo> &request);
    void clearLeadershipRequest();
    void clearOutgoingLeadershipRequest();
    void setCancelledLeadershipRequest(const LiveSetlistEvent &event);

    QCoro::Task<QList<SongRequestInfo>> loadSongRequests();
    SongRequestInfo applyKnownSongRequestPosition(const SongRequestInfo &request);
    bool isOwnSongRequest(qint64 requestId, const LiveSetlistState &state);
    QCoro::Task<void> refreshAfterSongRequestResolution();
    void rememberSongRequestPositionFromEvent(const LiveSetlistEvent &event);
    void rememberOwnSongRequestFromEvent(const LiveSetlistEvent &event);
    void forgetSongRequestPositionFromEvent(const LiveSetlistEvent &event);
    void setSongRequestResolutionNotice(const LiveSetlistEvent &event);
    void logSongRequestEvent(const QString &label, const LiveSetlistEvent &event);
    void logSongRequests(const QString &label,
                         const std::optional<QList<SongRequestInfo>> &previous,
                         const std::optional<QList<SongRequestInfo>> &next,
                         const std::optional<QString> &reason = std::nullopt);
    void logSongRequestAcceptFlow(const QString &label, const SongRequestInfo &request);
    QCoro::Task<void> mutate(Action action);
    // An action whose reply (adjusted, when given) is the new snapshot.
    QCoro::Task<void> takeSessionReply(SessionRequest request, Adjust adjust = {});
    // After a leave (none) or a stop (the stopped session's id, or none without one).
    void endLocally(std::optional<std::optional<qint64>> stoppedSessionId = std::nullopt);

    void advanceAppliedStateVersion(std::optional<qint64> version);
    void applyLiveStateEvent(const LiveSetlistEvent &event);
    void applyLeaderChange(const LiveSetlistEvent &event);
    void logLeaderSnapshot(const QString &label,
                           const std::optional<LiveSetlistSessionResponse> &session,
                           std::optional<bool> alreadyActive = std::nullopt);
    void logLiveSetMutationEvent(const QString &label, const LiveSetlistEvent &event);

    qint64 m_setlistId;
    int m_generation = 0;
    // Sessions taken while none was held: an action tells the session it began with from one
    // taken since.
    int m_sessionsTaken = 0;
    ClockTimer m_heartbeatTimer;
    std::shared_ptr<SetlistRealtimeService> m_realtimeService;
    bool m_realtimeSubscribed = false;
    QMetaObject::Connection m_eventsSubscription;
    QMetaObject::Connection m_recoverySubscription;
    QMetaObject::Connection m_foregroundSubscription;
    QMetaObject::Connection m_revocationSubscription;
    bool m_refreshingFromRealtime = false;
    bool m_refreshingSessionFromRealtime = false;
    bool m_refreshingSetlistFromRealtime = false;
    bool m_setlistRefreshQueued = false;
    // Requests reconciled after their countdown ran out; kept for the holder's life.
    QSet<qint64> m_expiredLeadershipRequestIds;
    // Positions learned when a request was made; the service's list may leave them out.
    QHash<qint64, LiveSongRequestPosition> m_knownSongRequestPositions;
    QSet<qint64> m_ownSongRequestIds;
    int m_songRequestReloadCounter = 0;
};

// The session's song line of diagnostics.
QString sessionSongSummary(const LiveSetlistSessionResponse &session);
// The request a "leadership_requested" event announces; none without its id or requester.
std::optional<LeadershipRequestInfo> leadershipRequestFromEvent(const LiveSetlistEvent &event);
// A printed optional number: the number, or "null".
QString nullableNumber(const std::optional<qint64> &value);
bool isLiveParticipationRevokedError(std::exception_ptr failure);

// One holder per set list, kept for the registry's life and rebuilt when the signed-in state
// changes.
extern const NotifierFamily<qint64, LiveSetlistNotifier> liveSetlistProvider;

} // namespace melodeck
