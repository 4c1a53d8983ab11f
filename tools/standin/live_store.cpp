/*
 * Reads live sessions, their presence and their requests from the database, turns the rows into
 * JSON replies, and applies and announces changes. The free functions only read; LiveChanges
 * writes. Its events all go through publish, which raises the state version, logs the event and
 * broadcasts the frame, in that order. A session runs while its ended_at is NULL. Presence is not
 * stored as a flag but worked out from last_seen_at against the service's clock each time it is
 * asked for.
 */
#include "live_store.h"

#include "api_error.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Keeps SQL NULL as JSON null. A column the record does not have also comes out as null, since
// QSqlRecord then gives an invalid QVariant. Whatever is not a string is read as an integer, so
// this suits only text and integer columns.
Json nullable(const QVariant &value)
{
    if (value.isNull())
        return nullptr;
    if (value.typeId() == QMetaType::QString)
        return value.toString().toStdString();
    return value.toLongLong();
}

QDateTime timeOf(const QVariant &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// Callers read the result by position: 0 is the first name, 1 the last name, 2 the photo. A NULL
// id, such as that of a session without a leader, gives no row and runs no query.
std::optional<QSqlRecord> userRow(Database &db, const QVariant &userId)
{
    if (userId.isNull())
        return std::nullopt;
    return db.one(u"SELECT first_name, last_name, profile_photo_url FROM users WHERE id = ?"_s,
                  {userId});
}

// Each key is both the column's name and the JSON field's name, so the record must come from a
// query that selects all of these columns; one left out would show as null rather than fail.
Json sessionObjectJson(const QSqlRecord &session)
{
    Json object;
    for (const char *key :
         {"id", "setlist_id", "leader_user_id", "current_song_id", "current_setlist_song_id",
          "current_transpose_steps", "current_line_offset", "state_version", "invite_broadcast_at",
          "paused_at", "started_at", "ended_at"})
        object[key] = nullable(session.value(QLatin1StringView(key)));
    return object;
}

} // namespace

std::optional<QSqlRecord> activeSession(Database &db, qint64 setlistId)
{
    return db.one(u"SELECT * FROM live_sessions WHERE setlist_id = ? AND ended_at IS NULL"_s,
                  {setlistId});
}

QSqlRecord requireActiveSession(Database &db, qint64 setlistId)
{
    const auto session = activeSession(db, setlistId);
    if (!session)
        throw ApiError(404, u"SESSION_NOT_ACTIVE"_s, u"The set list has no running session"_s);
    return *session;
}

// Presence rows can belong to ended sessions too, so the join keeps only those whose session still
// runs. How long ago the user was last seen plays no part here.
std::optional<qint64> otherSessionSetlist(Database &db, qint64 userId, qint64 setlistId)
{
    const auto other = db.one(u"SELECT s.setlist_id FROM live_presence p JOIN live_sessions s"
                              " ON s.id = p.session_id WHERE p.user_id = ? AND s.ended_at IS NULL"
                              " AND s.setlist_id <> ?"_s,
                              {userId, setlistId});
    return other ? std::optional(other->value(0).toLongLong()) : std::nullopt;
}

// Having a presence row is enough, however old its last_seen_at; isPresent is the stricter test.
bool isParticipant(Database &db, qint64 sessionId, qint64 userId)
{
    return db
        .one(u"SELECT 1 FROM live_presence WHERE session_id = ? AND user_id = ?"_s,
             {sessionId, userId})
        .has_value();
}

// The limit is inclusive: with last_seen_at 12:00:00 the user is present at 12:00:45 and no longer
// at 12:00:46. Without a presence row the answer is false.
bool isPresent(const ServiceState &state, Database &db, qint64 sessionId, qint64 userId)
{
    const auto row =
        db.one(u"SELECT last_seen_at FROM live_presence WHERE session_id = ? AND user_id = ?"_s,
               {sessionId, userId});
    return row && timeOf(row->value(0)).secsTo(state.now()) <= presenceSeconds;
}

Json sessionReplyJson(const ServiceState &state, const QSqlRecord &session, qint64 viewerId)
{
    Database &db = state.db;
    const qint64 sessionId = session.value(u"id"_s).toLongLong();
    // Starts as an array so that a session without participants shows an empty list, not null.
    Json presence = Json::array();
    // The fields below are read by position in this SELECT, so its column order must change
    // together with them. Participants who are no longer present stay in the list, with is_active
    // false.
    for (const QSqlRecord &entry :
         db.all(u"SELECT p.user_id, p.last_seen_at, u.first_name, u.last_name,"
                " u.profile_photo_url FROM live_presence p JOIN users u ON u.id = p.user_id"
                " WHERE p.session_id = ? ORDER BY p.joined_at, p.user_id"_s,
                {sessionId})) {
        presence.push_back(
            {{"user_id", entry.value(0).toLongLong()},
             {"first_name", nullable(entry.value(2))},
             {"last_name", nullable(entry.value(3))},
             {"profile_photo_url", nullable(entry.value(4))},
             {"is_active", timeOf(entry.value(1)).secsTo(state.now()) <= presenceSeconds},
             {"last_seen_at", entry.value(1).toString().toStdString()}});
    }
    const QVariant leader = session.value(u"leader_user_id"_s);
    // Stays empty both for a session without a leader and for a leader without a presence row. In
    // either case the leader counts as inactive and leader_last_seen_at is null.
    const auto leaderSeen =
        leader.isNull() ? std::optional<QSqlRecord>()
                        : db.one(u"SELECT last_seen_at FROM live_presence WHERE session_id = ? AND"
                                 " user_id = ?"_s,
                                 {sessionId, leader});
    const bool leaderActive =
        leaderSeen && timeOf(leaderSeen->value(0)).secsTo(state.now()) <= presenceSeconds;
    const bool leads = !leader.isNull() && leader.toLongLong() == viewerId;
    Json requests = Json::array();
    for (const QSqlRecord &request :
         db.all(u"SELECT * FROM live_leadership_requests WHERE session_id = ? AND status ="
                " 'PENDING' ORDER BY id"_s,
                {sessionId}))
        requests.push_back(leadershipRequestJson(request));
    // takeover_allowed depends on the viewer. If the leader was last seen 50 seconds ago, which is
    // over the limit of 45, other viewers get true while the leader gets false. With no leader at
    // all, it is true for every viewer.
    return {{"session", sessionObjectJson(session)},
            {"presence", presence},
            {"is_leader", leads},
            {"current_song_access_denied", false},
            {"server_time", state.nowText().toStdString()},
            {"leader_is_active", leaderActive},
            {"leader_last_seen_at",
             leaderSeen ? Json(leaderSeen->value(0).toString().toStdString()) : Json()},
            {"takeover_allowed", !leads && !leaderActive},
            {"pending_leadership_requests", requests}};
}

Json activeSummaryJson(const ServiceState &state, const QSqlRecord &session)
{
    Database &db = state.db;
    const qint64 setlistId = session.value(u"setlist_id"_s).toLongLong();
    const auto setlist = db.one(u"SELECT title FROM setlists WHERE id = ?"_s, {setlistId});
    const auto leader = userRow(db, session.value(u"leader_user_id"_s));
    // Counts by the same limit as isPresent, so participant_count can be lower than the number of
    // presence rows. With rows last seen 10, 45 and 46 seconds ago it is 2.
    qint64 present = 0;
    for (const QSqlRecord &entry :
         db.all(u"SELECT last_seen_at FROM live_presence WHERE session_id = ?"_s,
                {session.value(u"id"_s)})) {
        if (timeOf(entry.value(0)).secsTo(state.now()) <= presenceSeconds)
            ++present;
    }
    // A set list that is not found gives an empty title, whereas a missing leader gives null
    // names.
    return {{"session", sessionObjectJson(session)},
            {"setlist_id", setlistId},
            {"setlist_title", setlist ? setlist->value(0).toString().toStdString() : ""},
            {"leader_first_name", leader ? nullable(leader->value(0)) : Json()},
            {"leader_last_name", leader ? nullable(leader->value(1)) : Json()},
            {"participant_count", present}};
}

// countdown_seconds is the full length of the countdown, the same for every request, not the time
// left; expires_at tells when this request falls due.
Json leadershipRequestJson(const QSqlRecord &request)
{
    return {{"id", request.value(u"id"_s).toLongLong()},
            {"session_id", request.value(u"session_id"_s).toLongLong()},
            {"requested_by_user_id", request.value(u"requested_by_user_id"_s).toLongLong()},
            {"status", request.value(u"status"_s).toString().toStdString()},
            {"created_at", request.value(u"created_at"_s).toString().toStdString()},
            {"expires_at", request.value(u"expires_at"_s).toString().toStdString()},
            {"countdown_seconds", leadershipCountdownSeconds},
            {"resolved_at", nullable(request.value(u"resolved_at"_s))}};
}

// The title and the requester's names are looked up at the time of the call, so they follow later
// changes. If the song or the user is gone they are null, while the ids stay as stored in the
// request.
Json songRequestJson(Database &db, const QSqlRecord &request)
{
    const auto song =
        db.one(u"SELECT title FROM songs WHERE id = ?"_s, {request.value(u"song_id"_s)});
    const auto requester = userRow(db, request.value(u"requested_by_user_id"_s));
    return {{"id", request.value(u"id"_s).toLongLong()},
            {"session_id", request.value(u"session_id"_s).toLongLong()},
            {"song_id", request.value(u"song_id"_s).toLongLong()},
            {"song_title", song ? Json(song->value(0).toString().toStdString()) : Json()},
            {"requested_by_user_id", request.value(u"requested_by_user_id"_s).toLongLong()},
            {"requested_by_first_name", requester ? nullable(requester->value(0)) : Json()},
            {"requested_by_last_name", requester ? nullable(requester->value(1)) : Json()},
            {"insertion_position", request.value(u"insertion_position"_s).toString().toStdString()},
            {"status", request.value(u"status"_s).toString().toStdString()},
            {"reason", nullable(request.value(u"reason"_s))},
            {"created_at", request.value(u"created_at"_s).toString().toStdString()},
            {"resolved_at", nullable(request.value(u"resolved_at"_s))},
            {"resolved_by_user_id", nullable(request.value(u"resolved_by_user_id"_s))}};
}

Json auditEntryJson(Database &db, const QSqlRecord &entry)
{
    const auto actor = userRow(db, entry.value(u"actor_user_id"_s));
    // Trimming drops the space left over when one of the names is missing: "Ana" and NULL give
    // "Ana". If both are missing the name is empty and actor_name becomes null below.
    const QString name =
        actor ? (actor->value(0).toString() + u' ' + actor->value(1).toString()).trimmed()
              : QString();
    const QByteArray payload = entry.value(u"payload"_s).toByteArray();
    // The payload is stored as text and parsed here, so that it appears as nested JSON and not as
    // a quoted string. Json::parse throws on text that is not valid JSON; publish writes the
    // column with dump().
    return {{"id", entry.value(u"id"_s).toLongLong()},
            {"session_id", entry.value(u"session_id"_s).toLongLong()},
            {"event_type", entry.value(u"event_type"_s).toString().toStdString()},
            {"actor_user_id", nullable(entry.value(u"actor_user_id"_s))},
            {"actor_name", name.isEmpty() ? Json() : Json(name.toStdString())},
            {"occurred_at", entry.value(u"occurred_at"_s).toString().toStdString()},
            {"payload", Json::parse(payload.constBegin(), payload.constEnd())}};
}

// The version is passed in because the session record was read before the version was raised and
// still holds the old one. Each call makes a new event_id.
Json LiveChanges::eventFrame(const QSqlRecord &session, const char *type, qint64 actorUserId,
                             qint64 version, const Json &payload) const
{
    return {{"event_id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
            {"event_type", type},
            {"setlist_id", session.value(u"setlist_id"_s).toLongLong()},
            {"session_id", session.value(u"id"_s).toLongLong()},
            {"actor_user_id", actorUserId},
            {"occurred_at", m_state.nowText().toStdString()},
            {"state_version", version},
            {"payload", payload}};
}

// Of the record, only id and setlist_id are used, so it may be older than the latest change to the
// session. The row itself must still exist, because the new version is read back from it without a
// check.
Json LiveChanges::publish(const QSqlRecord &session, const char *type, qint64 actorUserId,
                          Json payload, const Json &auditDetails)
{
    Database &db = m_state.db;
    const QVariant sessionId = session.value(u"id"_s);
    db.run(u"UPDATE live_sessions SET state_version = state_version + 1 WHERE id = ?"_s,
           {sessionId});
    // Read back from the database rather than taken from the record: a record holding
    // state_version 7 leads to a frame with 8.
    const qint64 version =
        db.one(u"SELECT state_version FROM live_sessions WHERE id = ?"_s, {sessionId})
            ->value(0)
            .toLongLong();
    // A copy, so that the audit details never reach the subscribers' frame. Where both have the
    // same key, the audit detail replaces the payload's value in the log.
    Json logged = payload;
    logged.update(auditDetails);
    db.insert(u"INSERT INTO live_audit (setlist_id, session_id, event_type, actor_user_id,"
              " occurred_at, payload) VALUES (?, ?, ?, ?, ?, ?)"_s,
              {session.value(u"setlist_id"_s), sessionId, QString::fromLatin1(type), actorUserId,
               m_state.nowText(), QString::fromStdString(logged.dump())});
    Json frame = eventFrame(session, type, actorUserId, version, payload);
    m_broadcast(session.value(u"setlist_id"_s).toLongLong(), frame, false);
    return frame;
}

// The state version goes up once and the log gets one entry, though two frames go out. The second
// is made from the first and so keeps its event_id and state_version, by which a client that
// receives both can match them.
void LiveChanges::publishLifecycle(const QSqlRecord &session, const char *type, qint64 actorUserId)
{
    // The same event as the subscribers' frame, for everyone who may see the set list.
    Json frame = publish(session, type, actorUserId);
    const qint64 setlistId = session.value(u"setlist_id"_s).toLongLong();
    const auto setlist =
        m_state.db.one(u"SELECT organization_id FROM setlists WHERE id = ?"_s, {setlistId});
    frame.erase("payload");
    frame["type"] = "lifecycle";
    frame["notification_type"] = "setlist_live_session";
    frame["organization_id"] = setlist ? nullable(setlist->value(0)) : Json();
    m_broadcast(setlistId, frame, true);
}

// The version sent is the one stored at the time of the call, so a change to the song must be
// saved first. An unknown song sends nothing.
void LiveChanges::publishSongUpdated(qint64 songId, qint64 actorUserId)
{
    Database &db = m_state.db;
    const auto song = db.one(u"SELECT version FROM songs WHERE id = ?"_s, {songId});
    if (!song)
        return;
    for (const QSqlRecord &session :
         db.all(u"SELECT * FROM live_sessions WHERE ended_at IS NULL ORDER BY id"_s)) {
        // A set list may hold the song more than once. Its session still gets a single event,
        // listing the entries in set list order, for example [11, 14].
        Json entries = Json::array();
        for (const QSqlRecord &entry :
             db.all(u"SELECT id FROM setlist_songs WHERE setlist_id = ? AND song_id = ? ORDER BY"
                    " order_index"_s,
                    {session.value(u"setlist_id"_s), songId}))
            entries.push_back(entry.value(0).toLongLong());
        if (entries.empty())
            continue;
        publish(session, "song_updated", actorUserId,
                {{"song_id", songId},
                 {"version", song->value(0).toLongLong()},
                 {"setlist_song_ids", entries}});
    }
}

// A request is due from the very moment in expires_at, but it is accepted only when this runs.
void LiveChanges::acceptDueLeadershipRequests()
{
    Database &db = m_state.db;
    for (const QSqlRecord &request :
         db.all(u"SELECT * FROM live_leadership_requests WHERE status = 'PENDING' AND"
                " expires_at <= ?"_s,
                {m_state.nowText()})) {
        const auto session = db.one(u"SELECT * FROM live_sessions WHERE id = ? AND ended_at IS"
                                    " NULL"_s,
                                    {request.value(u"session_id"_s)});
        // The status changes whether or not the session still runs, so that the next call does not
        // pick the request up again. For an ended session it becomes OBSOLETE, and no leader is
        // set and no event sent.
        db.run(u"UPDATE live_leadership_requests SET status = ?, resolved_at = ? WHERE id = ?"_s,
               {session ? u"AUTO_ACCEPTED"_s : u"OBSOLETE"_s, m_state.nowText(),
                request.value(u"id"_s)});
        if (!session)
            continue;
        const qint64 requester = request.value(u"requested_by_user_id"_s).toLongLong();
        // The new leader is stored before the events go out, so whoever reads the session on
        // receiving one finds the requester leading.
        db.run(u"UPDATE live_sessions SET leader_user_id = ? WHERE id = ?"_s,
               {requester, session->value(u"id"_s)});
        // The two events raise the state version twice: from 7, this one carries 8 and
        // leader_changed carries 9. The requester is the actor of both.
        publish(*session, "leadership_request_auto_accepted", requester,
                {{"request_id", request.value(u"id"_s).toLongLong()}});
        publish(*session, "leader_changed", requester, {{"new_leader_user_id", requester}});
    }
}

// Must run before the set list's row is deleted, because publishLifecycle reads the organization
// from that row and would otherwise send null.
void LiveChanges::endWithSetlist(qint64 setlistId, qint64 actorUserId)
{
    Database &db = m_state.db;
    if (const auto running = activeSession(db, setlistId)) {
        const QVariant id = running->value(u"id"_s);
        // Set before the event is published, so activeSession no longer finds the session once the
        // frame is out.
        db.run(u"UPDATE live_sessions SET ended_at = ? WHERE id = ?"_s, {m_state.nowText(), id});
        publishLifecycle(*db.one(u"SELECT * FROM live_sessions WHERE id = ?"_s, {id}),
                         "session_ended", actorUserId);
    }
    // Runs even if no session was running, and covers the ended sessions of the set list as well.
    // A table name cannot be a bound value, so it is put into the text, from this fixed list only.
    for (const char *table : {"live_presence", "live_leadership_requests", "live_song_requests"}) {
        db.run(u"DELETE FROM %1 WHERE session_id IN (SELECT id FROM live_sessions WHERE"
               " setlist_id = ?)"_s.arg(QLatin1StringView(table)),
               {setlistId});
    }
}

} // namespace melodeck::standin
