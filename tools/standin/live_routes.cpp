/*
 * Registers the HTTP routes of live set list sessions: running and following a session, handing
 * over its leadership, requesting songs and reading the audit trail. A changing handler typically
 * checks access to the set list, fetches the running session, checks the caller's role, writes to
 * the database and then publishes an event through LiveChanges. Refusals are thrown as ApiError.
 * Session replies are built from a row read again after the writes, while the QSqlRecord fetched
 * at the start keeps the old values, which the state route compares against.
 */
#include "access.h"
#include "api_error.h"
#include "body_reader.h"
#include "live_store.h"
#include "notification_outbox.h"
#include "routes.h"
#include "setlist_store.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// The accepted values of a request's position. insertRequestedSong compares against the same
// literals, so a new position needs a branch there too.
const QStringList songRequestPositions{u"NOW"_s, u"NEXT"_s, u"END"_s};

// The result is dereferenced unchecked, so the id must belong to an existing session. Callers pass
// an id they have just read or inserted.
QSqlRecord sessionRow(Database &db, const QVariant &sessionId)
{
    return *db.one(u"SELECT * FROM live_sessions WHERE id = ?"_s, {sessionId});
}

// Reads the session again, so it has to be called after the handler's updates; the reply then
// shows the new state rather than the record the handler started with.
HttpReply sessionReply(ServiceState &state, const QVariant &sessionId, qint64 userId)
{
    return HttpReply::content(sessionReplyJson(state, sessionRow(state.db, sessionId), userId));
}

// Works for any row selected with its id column, and is used for sessions and requests alike.
qint64 idOf(const QSqlRecord &row)
{
    return row.value(u"id"_s).toLongLong();
}

// Compares with the leader on record and does not ask whether that user is present. A null leader
// reads as 0, which matches no positive user id.
void requireLeader(const QSqlRecord &session, qint64 userId)
{
    if (session.value(u"leader_user_id"_s).toLongLong() != userId)
        throw ApiError(403, u"SESSION_LEADER_ONLY"_s, u"Only the leader can do that"_s);
}

// Being able to read the set list is not enough for routes that call this: the user must have
// joined the session first.
void requireParticipant(Database &db, const QSqlRecord &session, qint64 userId)
{
    if (!isParticipant(db, idOf(session), userId))
        throw ApiError(403, u"SESSION_NOT_PARTICIPANT"_s, u"You are not in this session"_s);
}

// Keeps a user in the session of one set list at a time. The set list being entered is passed
// along so that its own session does not count as another one.
void requireNoOtherSession(Database &db, qint64 userId, qint64 setlistId)
{
    if (const auto other = otherSessionSetlist(db, userId, setlistId)) {
        // The other set list's id travels with the error, so a client can tell the user which
        // session to leave.
        throw ApiError(409, u"SESSION_ALREADY_IN_OTHER"_s,
                       u"You are already in a session of another set list"_s,
                       {{"other_setlist_id", *other}});
    }
}

// Adds the user to the session's participants (or marks them seen); true when they joined.
bool markPresent(ServiceState &state, qint64 sessionId, qint64 userId)
{
    // Two outcomes share this method: a known participant only gets a new last_seen_at and keeps
    // joined_at, and false tells the caller not to announce a join.
    if (isParticipant(state.db, sessionId, userId)) {
        state.db.run(u"UPDATE live_presence SET last_seen_at = ? WHERE session_id = ? AND"
                     " user_id = ?"_s,
                     {state.nowText(), sessionId, userId});
        return false;
    }
    // On joining, both times start out as the current time; later calls move only last_seen_at.
    state.db.insert(u"INSERT INTO live_presence (session_id, user_id, joined_at, last_seen_at)"
                    " VALUES (?, ?, ?, ?)"_s,
                    {sessionId, userId, state.nowText(), state.nowText()});
    return true;
}

// Fetches a request that may still be decided. Calling this before resolveLeadershipRequest is
// what keeps a settled request from being settled again.
QSqlRecord pendingLeadershipRequest(Database &db, const QSqlRecord &session, qint64 requestId)
{
    // Matching the session as well makes a request of another session look like a missing one, so
    // an id cannot be used through the wrong set list.
    const auto request = db.one(u"SELECT * FROM live_leadership_requests WHERE id = ? AND"
                                " session_id = ?"_s,
                                {requestId, idOf(session)});
    if (!request)
        throw ApiError(404, u"SESSION_LEADERSHIP_REQUEST_NOT_FOUND"_s,
                       u"No such leadership request"_s);
    // An existing but settled request gives 409 instead of 404, so a client that lost the race can
    // tell the two cases apart.
    if (request->value(u"status"_s).toString() != "PENDING"_L1)
        throw ApiError(409, u"SESSION_LEADERSHIP_REQUEST_ALREADY_RESOLVED"_s,
                       u"The request is already resolved"_s);
    return *request;
}

// The song request counterpart of pendingLeadershipRequest, with the same order of checks: first
// that it belongs to this session, then that it is still PENDING.
QSqlRecord pendingSongRequest(Database &db, const QSqlRecord &session, qint64 requestId)
{
    const auto request =
        db.one(u"SELECT * FROM live_song_requests WHERE id = ? AND session_id = ?"_s,
               {requestId, idOf(session)});
    if (!request)
        throw ApiError(404, u"SESSION_SONG_REQUEST_NOT_FOUND"_s, u"No such song request"_s);
    if (request->value(u"status"_s).toString() != "PENDING"_L1)
        throw ApiError(409, u"SESSION_SONG_REQUEST_ALREADY_RESOLVED"_s,
                       u"The request is already resolved"_s);
    return *request;
}

// The update does not look at the current status, so the caller must have obtained the row through
// pendingLeadershipRequest.
void resolveLeadershipRequest(ServiceState &state, qint64 id, const QString &status)
{
    state.db.run(u"UPDATE live_leadership_requests SET status = ?, resolved_at = ? WHERE id = ?"_s,
                 {status, state.nowText(), id});
}

// Also records who decided, which leadership requests do not store. As there, the caller has to
// check for PENDING beforehand.
void resolveSongRequest(ServiceState &state, qint64 id, const QString &status, qint64 userId)
{
    state.db.run(u"UPDATE live_song_requests SET status = ?, resolved_at = ?,"
                 " resolved_by_user_id = ? WHERE id = ?"_s,
                 {status, state.nowText(), userId, id});
}

// Puts an accepted song into the running set: at the end, or behind the current entry (and,
// for NOW, makes it the current one).
void insertRequestedSong(ServiceState &state, QSqlRecord session, const QSqlRecord &request,
                         qint64 leaderId, LiveChanges &changes)
{
    Database &db = state.db;
    const QVariant setlistId = session.value(u"setlist_id"_s);
    const QString position = request.value(u"insertion_position"_s).toString();
    // A session without a current entry has a null id here, which matches no row. The song then
    // goes to the end, even for NEXT and NOW.
    const auto current = db.one(u"SELECT order_index FROM setlist_songs WHERE id = ?"_s,
                                {session.value(u"current_setlist_song_id"_s)});
    // The default is the end: with entries at 0 to 3 the count is 4, the next free index. This
    // relies on order_index running from 0 without gaps.
    qint64 index =
        db.count(u"SELECT COUNT(*) FROM setlist_songs WHERE setlist_id = ?"_s, {setlistId});
    if (position != "END"_L1 && current) {
        // With entries at 0 to 3 and the current one at 1, the new song gets index 2, and the
        // entries at 2 and 3 move to 3 and 4.
        index = current->value(0).toLongLong() + 1;
        // The shift must come before the insert; afterwards it would move the new entry as well
        // and leave its place empty.
        db.run(u"UPDATE setlist_songs SET order_index = order_index + 1 WHERE setlist_id = ? AND"
               " order_index >= ?"_s,
               {setlistId, index});
    }
    const qint64 entry =
        db.insert(u"INSERT INTO setlist_songs (setlist_id, song_id, order_index,"
                  " transpose_steps, added_at) VALUES (?, ?, ?, 0, ?)"_s,
                  {setlistId, request.value(u"song_id"_s), index, state.nowText()});
    // Sent for all three positions. For NOW it precedes current_song_changed, so followers hear of
    // the entry before they are told to show it.
    changes.publish(session, "song_added", leaderId, {{"setlist_song_id", entry}});
    if (position == "NOW"_L1) {
        // Song, entry, steps and line offset change together. The new entry was stored with 0
        // steps, so the session starts it at 0 too instead of keeping the previous song's
        // transposition.
        db.run(u"UPDATE live_sessions SET current_song_id = ?, current_setlist_song_id = ?,"
               " current_transpose_steps = 0, current_line_offset = 0 WHERE id = ?"_s,
               {request.value(u"song_id"_s), entry, idOf(session)});
        // The row is read again because the event below takes current_transpose_steps from it; the
        // old record would still hold the previous song's steps. The parameter is a copy, so the
        // caller's record is untouched.
        session = sessionRow(db, idOf(session));
        changes.publish(
            session, "current_song_changed", leaderId,
            {{"current_song_id", request.value(u"song_id"_s).toLongLong()},
             {"current_setlist_song_id", entry},
             {"current_transpose_steps", session.value(u"current_transpose_steps"_s).toLongLong()},
             {"current_line_offset", 0}});
    }
}

void addSessionRoutes(Router &router, ServiceState &state, LiveChanges &changes)
{
    router.add(u"GET"_s, u"/setlist-sessions/live-sessions"_s, Access::Session,
               [&state, &changes](RouteContext &context) {
                   // Comes before the query so that the summaries below include whatever this call
                   // changes. The other routes that call it also do so before they read the
                   // session.
                   changes.acceptDueLeadershipRequests();
                   Json sessions = Json::array();
                   for (const QSqlRecord &session :
                        state.db.all(u"SELECT * FROM live_sessions WHERE ended_at IS NULL"
                                     " ORDER BY started_at DESC, id DESC"_s)) {
                       // A session whose set list the user may not read is left out of the list.
                       // Without the catch, one such session would turn the whole reply into an
                       // error.
                       try {
                           requireReadableSetlist(state.db,
                                                  session.value(u"setlist_id"_s).toLongLong(),
                                                  context.userId());
                       } catch (const ApiError &) {
                           continue;
                       }
                       sessions.push_back(activeSummaryJson(state, session));
                   }
                   return HttpReply::content(Json{{"sessions", sessions}});
               });

    router.add(u"GET"_s, u"/setlist/{id}/active-session"_s, Access::Session,
               [&state, &changes](RouteContext &context) {
                   requireReadableSetlist(state.db, context.id(), context.userId());
                   changes.acceptDueLeadershipRequests();
                   const auto session = activeSession(state.db, context.id());
                   // No running session is a normal answer here: the content is then JSON null.
                   // The session route below uses requireActiveSession instead.
                   return HttpReply::content(session ? activeSummaryJson(state, *session) : Json());
               });

    router.add(u"GET"_s, u"/setlist/{id}/session"_s, Access::Session,
               [&state, &changes](RouteContext &context) {
                   requireReadableSetlist(state.db, context.id(), context.userId());
                   changes.acceptDueLeadershipRequests();
                   const QSqlRecord session = requireActiveSession(state.db, context.id());
                   return sessionReply(state, idOf(session), context.userId());
               });

    router.add(
        u"POST"_s, u"/setlist/{id}/session/start"_s, Access::Session,
        [&state, &changes](RouteContext &context) {
            const QSqlRecord setlist =
                requireReadableSetlist(state.db, context.id(), context.userId());
            // A personal set list has no organization_id and is refused before the edit right is
            // looked at, so its owner gets this reason.
            if (setlist.value(u"organization_id"_s).isNull())
                throw ApiError(400, u"SESSION_PERSONAL_NOT_SUPPORTED"_s,
                               u"Live sessions need an organisation's set list"_s);
            // Any refusal of the write check becomes one error code specific to sessions. Read
            // access was settled above, so an unreadable set list is still reported by that
            // check's own error.
            try {
                requireWritableSetlist(state.db, context.id(), context.userId());
            } catch (const ApiError &) {
                throw ApiError(403, u"SESSION_EDIT_PERMISSION_REQUIRED"_s,
                               u"Starting needs the right to edit set lists"_s);
            }
            // Checked before looking for a running session, because this route can also join one;
            // both ways in must respect the limit.
            requireNoOtherSession(state.db, context.userId(), context.id());
            // Starting a session that runs already acts as a join. The leader and the current song
            // stay as they are, and already_active tells the client that it did not become leader
            // by this call.
            if (const auto running = activeSession(state.db, context.id())) {
                // Only a real join is announced; repeating the call just refreshes last_seen_at
                // and sends nothing.
                if (markPresent(state, idOf(*running), context.userId()))
                    changes.publish(*running, "participant_joined", context.userId());
                return HttpReply::content(
                    Json{{"session", sessionReplyJson(state, sessionRow(state.db, idOf(*running)),
                                                      context.userId())},
                         {"already_active", true}},
                    "Session already running");
            }
            // The entry with the lowest order_index opens the session with its stored
            // transposition. An empty set list is allowed: song and entry are then null and the
            // steps 0.
            const auto first =
                state.db.one(u"SELECT id, song_id, transpose_steps FROM setlist_songs WHERE"
                             " setlist_id = ? ORDER BY order_index LIMIT 1"_s,
                             {context.id()});
            const qint64 sessionId = state.db.insert(
                u"INSERT INTO live_sessions (setlist_id, leader_user_id, current_song_id,"
                " current_setlist_song_id, current_transpose_steps, state_version, started_at)"
                " VALUES (?, ?, ?, ?, ?, 0, ?)"_s,
                {context.id(), context.userId(),
                 first ? first->value(1) : QVariant(QMetaType::fromType<qint64>()),
                 first ? first->value(0) : QVariant(QMetaType::fromType<qint64>()),
                 first ? first->value(2).toLongLong() : 0, state.nowText()});
            // The starter needs a presence row like everybody else. Without it the leader would
            // fail requireParticipant on the first heartbeat.
            markPresent(state, sessionId, context.userId());
            // Only the new id is known so far, so the full row is fetched for the event. Start and
            // end go through publishLifecycle, other events through publish.
            changes.publishLifecycle(sessionRow(state.db, sessionId), "session_started",
                                     context.userId());
            return HttpReply::content(
                Json{{"session",
                      sessionReplyJson(state, sessionRow(state.db, sessionId), context.userId())},
                     {"already_active", false}},
                "Session started");
        });

    router.add(u"POST"_s, u"/setlist/{id}/session/join"_s, Access::Session,
               [&state, &changes](RouteContext &context) {
                   requireReadableSetlist(state.db, context.id(), context.userId());
                   const QSqlRecord session = requireActiveSession(state.db, context.id());
                   // Stands before markPresent, so a refused join leaves no presence row behind.
                   requireNoOtherSession(state.db, context.userId(), context.id());
                   // Joining twice is harmless: the second call updates the time, sends no event
                   // and returns the same kind of reply.
                   if (markPresent(state, idOf(session), context.userId()))
                       changes.publish(session, "participant_joined", context.userId());
                   return sessionReply(state, idOf(session), context.userId());
               });

    router.add(u"POST"_s, u"/setlist/{id}/session/leave"_s, Access::Session,
               [&state, &changes](RouteContext &context) {
                   requireReadableSetlist(state.db, context.id(), context.userId());
                   const QSqlRecord session = requireActiveSession(state.db, context.id());
                   requireParticipant(state.db, session, context.userId());
                   // Only the presence row goes. leader_user_id is not touched, so a leader who
                   // leaves remains the leader on record; to take part again, the user has to
                   // join.
                   state.db.run(u"DELETE FROM live_presence WHERE session_id = ? AND user_id = ?"_s,
                                {idOf(session), context.userId()});
                   changes.publish(session, "participant_left", context.userId());
                   return HttpReply::content(nullptr, "Left the session");
               });

    router.add(u"POST"_s, u"/setlist/{id}/session/stop"_s, Access::Session,
               [&state, &changes](RouteContext &context) {
                   requireReadableSetlist(state.db, context.id(), context.userId());
                   const QSqlRecord session = requireActiveSession(state.db, context.id());
                   requireLeader(session, context.userId());
                   // The row is kept and only gets an end time; the list of live sessions selects
                   // rows where ended_at is null.
                   state.db.run(u"UPDATE live_sessions SET ended_at = ? WHERE id = ?"_s,
                                {state.nowText(), idOf(session)});
                   // Open leadership requests lose their meaning with the session. OBSOLETE sets
                   // them apart from answered ones, and resolved_at stays unset because nobody
                   // decided them.
                   state.db.run(u"UPDATE live_leadership_requests SET status = 'OBSOLETE'"
                                " WHERE session_id = ? AND status = 'PENDING'"_s,
                                {idOf(session)});
                   // Read again so that the event is built from a row that has ended_at set.
                   changes.publishLifecycle(sessionRow(state.db, idOf(session)), "session_ended",
                                            context.userId());
                   OutgoingNotification ended = setlistNotification(
                       state, context.id(), context.userId(), u"LIVE_SESSION_ENDED"_s,
                       u"Live session ended"_s, u"%1 has ended."_s);
                   ended.data["session_id"] = idOf(session);
                   // Recipients are looked up by set list, not by session, so the notification
                   // does not depend on the rows in live_presence.
                   sendNotification(
                       state, setlistParticipantIds(state, context.id(), context.userId()), ended);
                   return HttpReply::content(nullptr, "Session ended");
               });

    // Pause and resume mirror each other, so one handler serves both. The flag is captured by
    // value, since the loop variable is gone when a request arrives.
    for (const bool pausing : {true, false}) {
        router.add(u"POST"_s,
                   pausing ? u"/setlist/{id}/session/pause"_s : u"/setlist/{id}/session/resume"_s,
                   Access::Session, [&state, &changes, pausing](RouteContext &context) {
                       requireReadableSetlist(state.db, context.id(), context.userId());
                       const QSqlRecord session = requireActiveSession(state.db, context.id());
                       requireLeader(session, context.userId());
                       const bool paused = !session.value(u"paused_at"_s).isNull();
                       // Refuses a call that would change nothing. Resuming with paused_at null
                       // gives false on both sides and so SESSION_NOT_PAUSED; pausing twice gives
                       // true on both sides and SESSION_ALREADY_PAUSED.
                       if (paused == pausing) {
                           throw ApiError(
                               409, pausing ? u"SESSION_ALREADY_PAUSED"_s : u"SESSION_NOT_PAUSED"_s,
                               pausing ? u"The session is paused already"_s
                                       : u"The session is not paused"_s);
                       }
                       // paused_at is both flag and time: a value means paused, null means
                       // running. Resuming therefore writes a null string.
                       state.db.run(u"UPDATE live_sessions SET paused_at = ? WHERE id = ?"_s,
                                    {pausing ? QVariant(state.nowText())
                                             : QVariant(QMetaType::fromType<QString>()),
                                     idOf(session)});
                       if (pausing)
                           changes.publish(session, "pause_started", context.userId(),
                                           {{"paused_at", state.nowText().toStdString()}});
                       else
                           changes.publish(session, "pause_ended", context.userId());
                       return sessionReply(state, idOf(session), context.userId());
                   });
    }

    router.add(u"POST"_s, u"/setlist/{id}/session/heartbeat"_s, Access::Session,
               [&state, &changes](RouteContext &context) {
                   requireReadableSetlist(state.db, context.id(), context.userId());
                   changes.acceptDueLeadershipRequests();
                   const QSqlRecord session = requireActiveSession(state.db, context.id());
                   // Must precede markPresent, which would otherwise add the user. A heartbeat
                   // thus extends a presence but does not join, and a user who has left gets a
                   // 403.
                   requireParticipant(state.db, session, context.userId());
                   markPresent(state, idOf(session), context.userId());
                   return sessionReply(state, idOf(session), context.userId());
               });

    router.add(
        u"PATCH"_s, u"/setlist/{id}/session/state"_s, Access::Session,
        [&state, &changes](RouteContext &context) {
            const BodyReader body(context.body(),
                                  {"current_setlist_song_id", "current_transpose_steps"});
            // The body is read before the set list and the role are checked, so a malformed body
            // is refused first, whoever sends it.
            const qint64 entryId = body.requiredInt("current_setlist_song_id");
            const std::optional<qint64> steps = body.optionalInt("current_transpose_steps", false);
            requireTransposeSteps(steps, "current_transpose_steps");
            requireReadableSetlist(state.db, context.id(), context.userId());
            const QSqlRecord session = requireActiveSession(state.db, context.id());
            requireLeader(session, context.userId());
            // The set list id in the condition keeps the leader from selecting an entry of another
            // set list. The columns are read by position below: 0 is the song, 1 the title, 2 the
            // stored steps.
            const auto entry = state.db.one(
                u"SELECT setlist_songs.song_id, songs.title, setlist_songs.transpose_steps"
                " FROM setlist_songs JOIN songs ON songs.id = setlist_songs.song_id"
                " WHERE setlist_songs.id = ? AND setlist_songs.setlist_id = ?"_s,
                {entryId, context.id()});
            if (!entry)
                throw ApiError(404, u"SESSION_SETLIST_SONG_NOT_FOUND"_s,
                               u"The entry is not in this set list"_s);
            // Compares entries, not songs: the same song listed twice counts as a change when
            // moving between the two. The session record is from before the update, and a null
            // entry reads as 0, so the first pick counts as a change too.
            const bool songChanged =
                session.value(u"current_setlist_song_id"_s).toLongLong() != entryId;
            // A leader's transposition belongs to the song it was made on: a move without
            // steps shows the new song in its own stored key.
            const qint64 newSteps = steps.value_or(
                songChanged ? entry->value(2).toLongLong()
                            : session.value(u"current_transpose_steps"_s).toLongLong());
            // Needed only when the entry stays the same, as a song change carries the steps in its
            // own event. If neither changed, the update writes equal values and nothing is
            // published.
            const bool stepsChanged =
                newSteps != session.value(u"current_transpose_steps"_s).toLongLong();
            state.db.run(u"UPDATE live_sessions SET current_song_id = ?,"
                         " current_setlist_song_id = ?, current_transpose_steps = ?"
                         " WHERE id = ?"_s,
                         {entry->value(0), entryId, newSteps, idOf(session)});
            const QString toTitle = entry->value(1).toString();
            if (songChanged) {
                // The offset is reset only on a real change of entry. Changing the transposition
                // or sending the same entry again keeps the followers' place in the song.
                state.db.run(u"UPDATE live_sessions SET current_line_offset = 0 WHERE id = ?"_s,
                             {idOf(session)});
                Json titles{{"to_song_title", toTitle.toStdString()}};
                // Uses the old record to name the song being left. A session started on an empty
                // set list has none, and the title is then omitted.
                if (const auto from = state.db.one(u"SELECT title FROM songs WHERE id = ?"_s,
                                                   {session.value(u"current_song_id"_s)}))
                    titles["from_song_title"] = from->value(0).toString().toStdString();
                changes.publish(session, "current_song_changed", context.userId(),
                                {{"current_song_id", entry->value(0).toLongLong()},
                                 {"current_setlist_song_id", entryId},
                                 {"current_transpose_steps", newSteps},
                                 {"current_line_offset", 0}},
                                titles);
            } else if (stepsChanged) {
                // from_steps comes from the record read before the update, so it is still the old
                // value; reading the session again above this point would make both numbers equal.
                changes.publish(
                    session, "transpose_changed", context.userId(),
                    {{"current_transpose_steps", newSteps},
                     {"current_setlist_song_id", entryId},
                     {"is_current_song", true}},
                    {{"song_title", toTitle.toStdString()},
                     {"from_steps", session.value(u"current_transpose_steps"_s).toLongLong()},
                     {"to_steps", newSteps}});
            }
            return sessionReply(state, idOf(session), context.userId());
        });

    router.add(u"POST"_s, u"/setlist/{id}/session/invite-all"_s, Access::Session,
               [&state, &changes](RouteContext &context) {
                   requireReadableSetlist(state.db, context.id(), context.userId());
                   const QSqlRecord session = requireActiveSession(state.db, context.id());
                   requireLeader(session, context.userId());
                   // One broadcast per session: the time set below is not cleared by any route
                   // here, so a second call gets a 409, also after a pause.
                   if (!session.value(u"invite_broadcast_at"_s).isNull())
                       throw ApiError(409, u"SESSION_INVITE_ALREADY_SENT"_s,
                                      u"Everybody was invited already"_s);
                   // The time is stored before the event and the notifications go out, so a later
                   // call finds it.
                   state.db.run(u"UPDATE live_sessions SET invite_broadcast_at = ? WHERE id = ?"_s,
                                {state.nowText(), idOf(session)});
                   changes.publish(session, "invite_broadcast_sent", context.userId());
                   OutgoingNotification invite = setlistNotification(
                       state, context.id(), context.userId(), u"LIVE_SESSION_INVITE_ALL"_s,
                       u"Live session started"_s, u"%1 is live. Join to follow along."_s);
                   invite.data["session_id"] = idOf(session);
                   // The set list's participants are addressed rather than the session's, because
                   // the invitation is meant for those who have not joined yet.
                   sendNotification(
                       state, setlistParticipantIds(state, context.id(), context.userId()), invite);
                   return HttpReply::content(nullptr, "Invitations sent");
               });
}

void addLeadershipRoutes(Router &router, ServiceState &state, LiveChanges &changes)
{
    router.add(u"POST"_s, u"/setlist/{id}/session/leadership"_s, Access::Session,
               [&state, &changes](RouteContext &context) {
                   requireReadableSetlist(state.db, context.id(), context.userId());
                   const QSqlRecord session = requireActiveSession(state.db, context.id());
                   requireParticipant(state.db, session, context.userId());
                   const QVariant leader = session.value(u"leader_user_id"_s);
                   // A caller who leads already gets the normal reply, with no update and no
                   // event, so the call can be repeated.
                   if (leader.toLongLong() != context.userId()) {
                       // Leadership can be taken directly when there is no leader or the leader is
                       // not present. While the leader is present, the leadership request route is
                       // the way to ask.
                       if (!leader.isNull() &&
                           isPresent(state, state.db, idOf(session), leader.toLongLong()))
                           throw ApiError(409, u"SESSION_LEADER_STILL_ACTIVE"_s,
                                          u"The leader is still here"_s);
                       state.db.run(u"UPDATE live_sessions SET leader_user_id = ? WHERE id = ?"_s,
                                    {context.userId(), idOf(session)});
                       changes.publish(session, "leader_changed", context.userId(),
                                       {{"new_leader_user_id", context.userId()}});
                   }
                   return sessionReply(state, idOf(session), context.userId());
               });

    router.add(
        u"POST"_s, u"/setlist/{id}/session/leadership-requests"_s, Access::Session,
        [&state, &changes](RouteContext &context) {
            requireReadableSetlist(state.db, context.id(), context.userId());
            const QSqlRecord session = requireActiveSession(state.db, context.id());
            requireParticipant(state.db, session, context.userId());
            // Reported as 422 before the waiting time is considered, so a leader gets the reason
            // that applies.
            if (session.value(u"leader_user_id"_s).toLongLong() == context.userId())
                throw ApiError(422, u"SESSION_LEADERSHIP_REQUEST_SELF"_s,
                               u"You lead this session already"_s);
            // Looks at the user's newest request in this session whatever its status, so
            // cancelling or being rejected does not shorten the wait.
            if (const auto last = state.db.one(
                    u"SELECT created_at FROM live_leadership_requests WHERE session_id = ? AND"
                    " requested_by_user_id = ? ORDER BY id DESC LIMIT 1"_s,
                    {idOf(session), context.userId()})) {
                // secsTo drops fractions. If the countdown were 30 seconds, asking after 10.5
                // would count as 10 and give retry_after_seconds 20; from exactly 30 on, the
                // request is allowed.
                const qint64 since =
                    QDateTime::fromString(last->value(0).toString(), Qt::ISODateWithMs)
                        .secsTo(state.now());
                if (since < leadershipCountdownSeconds) {
                    throw ApiError(429, u"SESSION_LEADERSHIP_REQUEST_TOO_SOON"_s,
                                   u"Wait before asking again"_s,
                                   {{"retry_after_seconds", leadershipCountdownSeconds - since}});
                }
            }
            // The same constant sets the expiry and the waiting time above, so a user can ask
            // again at about the moment the previous request expires.
            const QString expires =
                ServiceState::isoText(state.now().addSecs(leadershipCountdownSeconds));
            const qint64 requestId = state.db.insert(
                u"INSERT INTO live_leadership_requests (session_id, requested_by_user_id, status,"
                " created_at, expires_at) VALUES (?, ?, 'PENDING', ?, ?)"_s,
                {idOf(session), context.userId(), state.nowText(), expires});
            // Carries both the end time and the length of the countdown, so a client can show it
            // without knowing the constant.
            changes.publish(session, "leadership_requested", context.userId(),
                            {{"request_id", requestId},
                             {"requested_by_user_id", context.userId()},
                             {"expires_at", expires.toStdString()},
                             {"countdown_seconds", leadershipCountdownSeconds}});
            return HttpReply::content(leadershipRequestJson(*state.db.one(
                u"SELECT * FROM live_leadership_requests WHERE id = ?"_s, {requestId})));
        });

    // The three ways to settle a request share the lookup and the reply and differ in who may act.
    // The verb becomes part of the path and is copied into the handler.
    for (const char *action : {"accept", "reject", "cancel"}) {
        const QString verb = QString::fromLatin1(action);
        router.add(
            u"POST"_s, u"/setlist/{id}/session/leadership-requests/{id}/"_s + verb, Access::Session,
            [&state, &changes, verb](RouteContext &context) {
                requireReadableSetlist(state.db, context.id(), context.userId());
                // Runs before the request is fetched, so one that this call settles fails the
                // PENDING check instead of being answered a second time.
                changes.acceptDueLeadershipRequests();
                const QSqlRecord session = requireActiveSession(state.db, context.id());
                // The path has two ids: id() is the set list and id(1) the request.
                const QSqlRecord request =
                    pendingLeadershipRequest(state.db, session, context.id(1));
                const qint64 requester = request.value(u"requested_by_user_id"_s).toLongLong();
                // Cancelling belongs to the requester alone, even against the leader; accepting
                // and rejecting belong to the leader alone.
                if (verb == "cancel"_L1) {
                    if (requester != context.userId())
                        throw ApiError(403, u"SESSION_LEADERSHIP_REQUEST_NOT_OWNER"_s,
                                       u"Only the requester can cancel it"_s);
                    resolveLeadershipRequest(state, idOf(request), u"CANCELLED"_s);
                    changes.publish(session, "leadership_request_cancelled", context.userId(),
                                    {{"request_id", idOf(request)}});
                } else {
                    requireLeader(session, context.userId());
                    const bool accepting = verb == "accept"_L1;
                    resolveLeadershipRequest(state, idOf(request),
                                             accepting ? u"ACCEPTED"_s : u"REJECTED"_s);
                    // The answer to the request is published before leader_changed, so clients can
                    // close the request first and then switch leaders.
                    changes.publish(session,
                                    accepting ? "leadership_request_accepted"
                                              : "leadership_request_rejected",
                                    context.userId(), {{"request_id", idOf(request)}});
                    if (accepting) {
                        // The requester, not the caller, becomes the leader. From here on the
                        // caller no longer passes requireLeader.
                        state.db.run(u"UPDATE live_sessions SET leader_user_id = ? WHERE id = ?"_s,
                                     {requester, idOf(session)});
                        changes.publish(session, "leader_changed", context.userId(),
                                        {{"new_leader_user_id", requester}});
                    }
                }
                // Read again because the request fetched above still says PENDING.
                return HttpReply::content(leadershipRequestJson(*state.db.one(
                    u"SELECT * FROM live_leadership_requests WHERE id = ?"_s, {idOf(request)})));
            });
    }
}

void addSongRequestRoutes(Router &router, ServiceState &state, LiveChanges &changes)
{
    router.add(u"GET"_s, u"/setlist/{id}/session/song-requests"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireReadableSetlist(state.db, context.id(), context.userId());
                   const QSqlRecord session = requireActiveSession(state.db, context.id());
                   Json requests = Json::array();
                   // Returns requests of every status, oldest first. Reading the set list is
                   // enough; the user need not have joined the session.
                   for (const QSqlRecord &request : state.db.all(
                            u"SELECT * FROM live_song_requests WHERE session_id = ? ORDER BY id"_s,
                            {idOf(session)}))
                       requests.push_back(songRequestJson(state.db, request));
                   return HttpReply::content(Json{{"requests", requests}});
               });

    router.add(
        u"POST"_s, u"/setlist/{id}/session/song-requests"_s, Access::Session,
        [&state, &changes](RouteContext &context) {
            const BodyReader body(context.body(), {"song_id", "position", "reason"});
            const qint64 songId = body.requiredInt("song_id");
            const QString position = body.requiredText("position");
            // insertRequestedSong singles out END and NOW and treats the rest as NEXT, so an
            // unknown word has to be stopped here, before it is stored.
            if (!songRequestPositions.contains(position))
                throw validationError(u"position"_s, u"position must be NOW, NEXT or END"_s);
            const std::optional<QString> reason = body.optionalText("reason", false);
            const QSqlRecord setlist =
                requireReadableSetlist(state.db, context.id(), context.userId());
            const QSqlRecord session = requireActiveSession(state.db, context.id());
            requireParticipant(state.db, session, context.userId());
            // Whatever makes the song unsuitable, the client gets the same 404, which does not
            // reveal whether a song exists that the user may not use.
            try {
                requireSongForSetlist(state.db, setlist, songId, context.userId());
            } catch (const ApiError &) {
                throw ApiError(404, u"SESSION_SONG_NOT_FOUND"_s, u"No such song for this set"_s);
            }
            // Only the wish is stored. The set list stays unchanged until the leader accepts, and
            // the position is kept in the row for that moment.
            const qint64 requestId = state.db.insert(
                u"INSERT INTO live_song_requests (session_id, song_id, requested_by_user_id,"
                " insertion_position, status, reason, created_at) VALUES (?, ?, ?, ?, 'PENDING',"
                " ?, ?)"_s,
                {idOf(session), songId, context.userId(), position,
                 reason ? QVariant(*reason) : QVariant(QMetaType::fromType<QString>()),
                 state.nowText()});
            changes.publish(session, "song_request_created", context.userId(),
                            {{"request_id", requestId}, {"position", position.toStdString()}});
            return HttpReply::content(songRequestJson(
                state.db,
                *state.db.one(u"SELECT * FROM live_song_requests WHERE id = ?"_s, {requestId})));
        });

    for (const char *action : {"accept", "reject"}) {
        // Decided once at registration and captured by value, so the handler does not compare
        // strings for each request.
        const bool accepting = QLatin1StringView(action) == "accept"_L1;
        router.add(
            u"POST"_s, u"/setlist/{id}/session/song-requests/{id}/"_s + QString::fromLatin1(action),
            Access::Session, [&state, &changes, accepting](RouteContext &context) {
                requireReadableSetlist(state.db, context.id(), context.userId());
                const QSqlRecord session = requireActiveSession(state.db, context.id());
                // The role is checked before the request is looked up, so a participant who does
                // not lead gets a 403 whether or not the id exists.
                requireLeader(session, context.userId());
                const QSqlRecord request = pendingSongRequest(state.db, session, context.id(1));
                // A full set list keeps the request pending.
                if (accepting)
                    requireRoom(state.db, context.id(), 1);
                // Resolved before the song is inserted, and the event follows at once. Followers
                // therefore see song_request_accepted, then song_added and, for NOW,
                // current_song_changed.
                resolveSongRequest(state, idOf(request), accepting ? u"ACCEPTED"_s : u"REJECTED"_s,
                                   context.userId());
                changes.publish(session,
                                accepting ? "song_request_accepted" : "song_request_rejected",
                                context.userId(), {{"request_id", idOf(request)}});
                // The session row is fetched afresh because its current entry decides where a NEXT
                // or NOW song goes. The request record still holds the song and position, which
                // resolving does not alter.
                if (accepting)
                    insertRequestedSong(state, sessionRow(state.db, idOf(session)), request,
                                        context.userId(), changes);
                return HttpReply::content(songRequestJson(
                    state.db, *state.db.one(u"SELECT * FROM live_song_requests WHERE id = ?"_s,
                                            {idOf(request)})));
            });
    }

    router.add(u"GET"_s, u"/setlist/{id}/session-audit"_s, Access::Session,
               [&state](RouteContext &context) {
                   const QueryReader query(context.request().query, {"limit", "offset"});
                   // The limit defaults to 50 and ranges from 1 to 200; the offset starts at 0.
                   const qint64 limit = query.integer("limit", 50, 1, 200);
                   const qint64 offset = query.integer("offset", 0, 0, 1000000);
                   requireReadableSetlist(state.db, context.id(), context.userId());
                   Json events = Json::array();
                   // Selected by set list, so the events of its ended sessions appear too, and no
                   // session needs to be running. Newest come first: limit 50 with offset 50 gives
                   // the 51st to 100th newest.
                   for (const QSqlRecord &entry : state.db.all(
                            u"SELECT * FROM live_audit WHERE setlist_id = ? ORDER BY id DESC"
                            " LIMIT ? OFFSET ?"_s,
                            {context.id(), limit, offset}))
                       events.push_back(auditEntryJson(state.db, entry));
                   return HttpReply::content(Json{{"events", events}});
               });
}

} // namespace

// The handlers keep references to state and changes, not copies, so both must outlive the router's
// use of these routes.
void addLiveRoutes(Router &router, ServiceState &state, LiveChanges &changes)
{
    addSessionRoutes(router, state, changes);
    addLeadershipRoutes(router, state, changes);
    addSongRequestRoutes(router, state, changes);
}

} // namespace melodeck::standin
