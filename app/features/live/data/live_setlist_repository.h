#pragma once

#include "core/api_client.h"
#include "features/live/domain/active_live_session_summary.h"
#include "features/live/domain/live_session_audit_entry.h"
#include "features/live/domain/live_session_response.h"
#include "features/live/domain/song_request_info.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QHash>
#include <QList>

#include <memory>
#include <optional>

namespace melodeck {

class SharedRun;

// The service's live session resources: the running sessions, a set list's active session,
// the session and its actions, leadership and song requests, and the audit log. Failures are
// the shared client's; a reply of another shape fails with RecordFormatError.
class LiveSetlistRepository : public std::enable_shared_from_this<LiveSetlistRepository>
{
public:
    explicit LiveSetlistRepository(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<ActiveLiveSessionSummary>> listActiveSessions();
    // One lookup in flight per set list, shared by every caller; none: no running session.
    QCoro::Task<std::optional<ActiveLiveSessionSummary>> getActiveSession(qint64 setlistId);
    // The next lookup sends a new request; the one in flight still answers its callers.
    void invalidateActiveSession(qint64 setlistId);
    // Forgets every lookup in flight (another user, or nobody, signed in).
    void invalidateActiveSessions();

    QCoro::Task<LiveSetlistSessionResponse> getSession(qint64 setlistId);
    QCoro::Task<LiveSetlistStartResponse> startSession(qint64 setlistId);
    QCoro::Task<LiveSetlistSessionResponse> joinSession(qint64 setlistId);
    QCoro::Task<void> leaveSession(qint64 setlistId);
    QCoro::Task<void> stopSession(qint64 setlistId);
    QCoro::Task<LiveSetlistSessionResponse> pauseSession(qint64 setlistId);
    QCoro::Task<LiveSetlistSessionResponse> resumeSession(qint64 setlistId);
    QCoro::Task<LiveSetlistSessionResponse> heartbeat(qint64 setlistId);
    // Sends "current_transpose_steps" only when given.
    QCoro::Task<LiveSetlistSessionResponse>
    updateState(qint64 setlistId, qint64 setlistSongId,
                std::optional<qint64> currentTransposeSteps = std::nullopt);
    QCoro::Task<void> inviteAll(qint64 setlistId);

    QCoro::Task<LiveSetlistSessionResponse> takeLeadership(qint64 setlistId);
    QCoro::Task<LeadershipRequestInfo> requestLeadership(qint64 setlistId);
    QCoro::Task<LeadershipRequestInfo> acceptLeadershipRequest(qint64 setlistId, qint64 requestId);
    QCoro::Task<void> rejectLeadershipRequest(qint64 setlistId, qint64 requestId);
    QCoro::Task<LeadershipRequestInfo> cancelLeadershipRequest(qint64 setlistId, qint64 requestId);

    // Every request, whatever its status.
    QCoro::Task<QList<SongRequestInfo>> listSongRequests(qint64 setlistId);
    // Sends "reason" only when given.
    QCoro::Task<SongRequestInfo> createSongRequest(qint64 setlistId, qint64 songId,
                                                   LiveSongRequestPosition position,
                                                   std::optional<QString> reason = std::nullopt);
    QCoro::Task<SongRequestInfo> acceptSongRequest(qint64 setlistId, qint64 requestId);
    QCoro::Task<SongRequestInfo> rejectSongRequest(qint64 setlistId, qint64 requestId);

    // The first 200 entries; there is no further page.
    QCoro::Task<QList<LiveSessionAuditEntry>> listAuditEntries(qint64 setlistId);

private:
    struct Lookup
    {
        std::shared_ptr<SharedRun> run;
        std::optional<ActiveLiveSessionSummary> summary;
    };

    QCoro::Task<void> runLookup(qint64 setlistId, std::shared_ptr<Lookup> lookup);
    QCoro::Task<LiveSetlistSessionResponse> sessionReply(QString method, QString path,
                                                         ApiRequestBody body = {});
    QCoro::Task<void> post(QString path);

    std::shared_ptr<ApiClient> m_client;
    QHash<qint64, std::shared_ptr<Lookup>> m_activeSessionRequests;
};

// The one repository; replaced (with an empty table of lookups) with the shared client, and
// its lookups forgotten when the signed-in user changes.
extern const Provider<std::shared_ptr<LiveSetlistRepository>> liveSetlistRepositoryProvider;

} // namespace melodeck
