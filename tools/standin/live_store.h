#pragma once

#include "service_state.h"

#include <QSqlRecord>

#include <functional>
#include <optional>

namespace melodeck::standin {

// How long a participant counts as present after a heartbeat, and how long a leadership
// request waits before it is accepted by itself.
inline constexpr qint64 presenceSeconds = 45;
inline constexpr qint64 leadershipCountdownSeconds = 15;

// The running session of a set list, if any.
std::optional<QSqlRecord> activeSession(Database &db, qint64 setlistId);
// The running session, or 404 SESSION_NOT_ACTIVE.
QSqlRecord requireActiveSession(Database &db, qint64 setlistId);
// The set list of the running session the user takes part in, other than `setlistId`.
std::optional<qint64> otherSessionSetlist(Database &db, qint64 userId, qint64 setlistId);
bool isParticipant(Database &db, qint64 sessionId, qint64 userId);
bool isPresent(const ServiceState &state, Database &db, qint64 sessionId, qint64 userId);

// The session as the service shows it to `viewerId`: the session object and the fields about
// the viewer (presence, leadership, pending leadership requests).
Json sessionReplyJson(const ServiceState &state, const QSqlRecord &session, qint64 viewerId);
// An item of the running sessions: the session and its set list's title, leader and count.
Json activeSummaryJson(const ServiceState &state, const QSqlRecord &session);
Json leadershipRequestJson(const QSqlRecord &request);
Json songRequestJson(Database &db, const QSqlRecord &request);
Json auditEntryJson(Database &db, const QSqlRecord &entry);

// What each change of a session tells the world: a new state version, an audit entry, and
// an event frame for the set list's subscribers (lifecycle frames for starts and ends).
class LiveChanges
{
public:
    using Broadcast = std::function<void(qint64 setlistId, const Json &frame, bool lifecycle)>;

    LiveChanges(ServiceState &state, Broadcast broadcast)
        : m_state(state), m_broadcast(std::move(broadcast))
    {
    }

    // Raises the session's state version and sends one event of `type`; the frame it sent.
    // `auditDetails` go into the session log's entry only (the songs' titles, as the service
    // names them there).
    Json publish(const QSqlRecord &session, const char *type, qint64 actorUserId,
                 Json payload = Json::object(), const Json &auditDetails = Json::object());
    // A start or an end: the event, and the same event as a lifecycle frame.
    void publishLifecycle(const QSqlRecord &session, const char *type, qint64 actorUserId);
    // A "song_updated" event, with the song's version and entries, to every running session
    // whose set list holds the song.
    void publishSongUpdated(qint64 songId, qint64 actorUserId);
    // Accepts the leadership requests whose countdown is over.
    void acceptDueLeadershipRequests();
    // A set list about to be deleted: its running session ends (a lifecycle frame, while the
    // set list can still be seen), and its sessions' presence and requests go. The ended
    // sessions stay, with their log.
    void endWithSetlist(qint64 setlistId, qint64 actorUserId);

private:
    Json eventFrame(const QSqlRecord &session, const char *type, qint64 actorUserId, qint64 version,
                    const Json &payload) const;

    ServiceState &m_state;
    Broadcast m_broadcast;
};

} // namespace melodeck::standin
