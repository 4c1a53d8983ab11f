// The stand-in's live sessions: each endpoint's reply and refusals, the set-list socket's
// checks and broadcasts, and replies read by the program's own records.
#include "standin_client.h"

#include "features/live/application/live_audit_texts.h"
#include "features/live/domain/active_live_session_summary.h"
#include "features/live/domain/live_session_audit_entry.h"
#include "features/live/domain/live_session_response.h"
#include "features/live/domain/live_setlist_event.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

#include <limits>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

// Seeded set lists: the choir's (Mara owns the choir, Jonas edits its set lists and takes
// part in Sunday Evensong), Mara's own, and the band's, where Mara is only invited.
constexpr qint64 campfireNight = 1;
// Entries 10 and 11 in the state rows below belong to this set, and some paths spell its id out as
// /setlist/4/, so a change of this number must be followed there too.
constexpr qint64 sundayEvensong = 4;
constexpr qint64 harbourFestival = 7;
// Tests add this song to Sunday Evensong again and again, which is allowed: a set may hold one
// song in several entries, so a song id does not identify an entry.
constexpr qint64 choirSong = 17; // Amazing Grace, of the choir

// The leader's moves: an entry of the set (by its place) and the steps sent with it, if any.
using SessionMoves = QList<std::pair<int, std::optional<int>>>;

// Before a row runs: nothing, a session Mara started (Jonas joined), that session paused, or
// that session with Jonas's leadership request 1 and song request 1 pending.
enum class Before { nothing, started, paused, requested };

// The set's id is filled in before the action is appended, so a %1 inside the action survives for
// the caller's own arg(), as in "song-requests/%1/accept". An empty action leaves a trailing
// slash, which callers cut with chopped(1) to get "/setlist/4/session".
QString session(const char *action)
{
    return u"/setlist/%1/session/"_s.arg(sundayEvensong) + QString::fromLatin1(action);
}

// One connected socket of the set-list path, keeping what it receives.
class SetlistSocket
{
public:
    // Opening is asynchronous: the constructor returns before the handshake ends, so a test calls
    // waitOpen() or waitClosed() next. The handler is connected before open(), which means no
    // early frame can be missed.
    SetlistSocket(StandinClient &client, const QString &token)
    {
        QObject::connect(
            &m_socket, &QWebSocket::textMessageReceived, &m_socket,
            [this](const QString &frame) { frames.append(Json::parse(frame.toStdString())); });
        m_socket.open(QUrl(client.standin().baseUrl().replace(u"http://"_s, u"ws://"_s) +
                           u"/ws/setlist?token="_s + token));
    }

    // qWaitFor runs the event loop while it waits, which the socket needs to make progress. It
    // gives up after its default five seconds and returns false, so the result has to be checked.
    bool waitOpen()
    {
        return QTest::qWaitFor([&] { return isOpen(); });
    }
    // A connection that failed outright would also end as unconnected, so the tests follow this
    // with a look at closeCode() to learn why it closed.
    bool waitClosed()
    {
        return QTest::qWaitFor(
            [&] { return m_socket.state() == QAbstractSocket::UnconnectedState; });
    }
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // Returned as a plain int because 4401 lies in the range applications may define for
    // themselves and has no name in Qt's close code enum.
    int closeCode() const { return static_cast<int>(m_socket.closeCode()); }
    void send(const Json &frame) { m_socket.sendTextMessage(QString::fromStdString(frame.dump())); }
    // Sends a ping and waits for its pong, so every earlier frame has been answered.
    bool sync()
    {
        // The count is taken before the ping goes out, so a pong left from an earlier sync()
        // cannot end the wait. Each pong stays in frames: a test that counts all frames must add
        // one for every sync() it made.
        const qsizetype before = frames.size();
        send({{"action", "ping"}});
        return QTest::qWaitFor(
            [&] { return frames.size() > before && frames.back().value("type", "") == "pong"; });
    }
    // Looks at "event_type", which broadcasts carry. Pongs and error replies are marked by "type"
    // instead, fall back to the empty default here and are left out.
    QList<Json> framesOfType(const char *eventType) const
    {
        QList<Json> found;
        for (const Json &frame : frames) {
            if (frame.value("event_type", "") == eventType)
                found.append(frame);
        }
        return found;
    }

    // Declared before the socket and so destroyed after it: the handler that appends here cannot
    // outlive the list.
    QList<Json> frames;

private:
    QWebSocket m_socket;
};

} // namespace

// Qt Test stores data columns by their meta type, so the enum has to be declared as one for
// addColumn and QFETCH. The macro specialises a Qt template and therefore stands outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Before)

class StandinLiveTest : public QObject
{
    Q_OBJECT

private:
    void prepare(StandinClient &client, Before before, const QString &mara, const QString &jonas)
    {
        if (before == Before::nothing)
            return;
        // Mara has to be the one who starts: starting makes her the leader, and the rows count on
        // Jonas being the follower.
        QCOMPARE(client.call("POST", session("start"), mara).status, 200);
        QCOMPARE(client.call("POST", session("join"), jonas).status, 200);
        if (before == Before::paused)
            QCOMPARE(client.call("POST", session("pause"), mara).status, 200);
        if (before == Before::requested) {
            QCOMPARE(client.call("POST", session("leadership-requests"), jonas).status, 200);
            QCOMPARE(client
                         .call("POST", session("song-requests"), jonas,
                               Json{{"song_id", choirSong}, {"position", "NEXT"}})
                         .status,
                     200);
        }
    }

private slots:
    // Qt Test calls this before endpoints() and runs that once for each row. A row names the state
    // before the call, the call and its sender, then the expected status and error code, which is
    // empty for a success.
    void endpoints_data()
    {
        addRequestColumns();
        // This column comes after the shared ones, so its value must be streamed last in each row,
        // as the helper below does.
        QTest::addColumn<Before>("before");

        const auto row = [](const char *name, Before before, const char *method,
                            const QString &path, const char *who, const Json &body, int status,
                            const char *code) {
            addRequestRow(name, method, path, who, body, status, code) << before;
        };
        const Before none = Before::nothing;
        const Before started = Before::started;
        const Before paused = Before::paused;

        // These rows read sessions without changing them. Jonas may read since he belongs to the
        // choir.
        row("running sessions", started, "GET", u"/setlist-sessions/live-sessions"_s, "jonas",
            nullptr, 200, "");
        row("active session", started, "GET", u"/setlist/4/active-session"_s, "jonas", nullptr, 200,
            "");
        // A set without a session is an ordinary answer at this address, while the session's own
        // address answers the same state with 404 SESSION_NOT_ACTIVE.
        row("no active session", none, "GET", u"/setlist/4/active-session"_s, "jonas", nullptr, 200,
            "");
        row("another organisation's active session", none, "GET",
            u"/setlist/%1/active-session"_s.arg(harbourFestival), "mara", nullptr, 403,
            "SETLIST_FORBIDDEN");
        row("start", none, "POST", session("start"), "mara", nullptr, 200, "");
        // Starting a set that already runs is no error, even when a follower does it.
        row("start again", started, "POST", session("start"), "jonas", nullptr, 200, "");
        row("start a personal set", none, "POST", u"/setlist/%1/session/start"_s.arg(campfireNight),
            "mara", nullptr, 400, "SESSION_PERSONAL_NOT_SUPPORTED");
        // Mara is invited to the band but not a member, and an invitation alone does not let her
        // start its set.
        row("start another organisation's set", none, "POST",
            u"/setlist/%1/session/start"_s.arg(harbourFestival), "mara", nullptr, 403,
            "SETLIST_FORBIDDEN");
        row("session", started, "GET", session("").chopped(1), "jonas", nullptr, 200, "");
        row("session not running", none, "GET", session("").chopped(1), "jonas", nullptr, 404,
            "SESSION_NOT_ACTIVE");
        row("join", started, "POST", session("join"), "jonas", nullptr, 200, "");
        row("heartbeat", started, "POST", session("heartbeat"), "jonas", nullptr, 200, "");
        row("leave", started, "POST", session("leave"), "jonas", nullptr, 200, "");
        row("pause", started, "POST", session("pause"), "mara", nullptr, 200, "");
        // Pausing twice is a conflict with the session's state (409), not a malformed request
        // (422).
        row("pause a paused session", paused, "POST", session("pause"), "mara", nullptr, 409,
            "SESSION_ALREADY_PAUSED");
        row("resume", paused, "POST", session("resume"), "mara", nullptr, 200, "");
        // Jonas may edit the choir's set lists, but running the session belongs to its leader,
        // whatever the role in the organisation.
        row("pause as a follower", started, "POST", session("pause"), "jonas", nullptr, 403,
            "SESSION_LEADER_ONLY");
        row("state", started, "PATCH", session("state"), "mara",
            Json{{"current_setlist_song_id", 10}}, 200, "");
        row("state with steps", started, "PATCH", session("state"), "mara",
            Json{{"current_setlist_song_id", 11}, {"current_transpose_steps", 2}}, 200, "");
        // Steps of -24 pass and 25 in the next row is refused, so these two rows hold the lower
        // limit and the first value above the range.
        row("state at the lowest steps", started, "PATCH", session("state"), "mara",
            Json{{"current_setlist_song_id", 11}, {"current_transpose_steps", -24}}, 200, "");
        row("state with steps beyond a set's", started, "PATCH", session("state"), "mara",
            Json{{"current_setlist_song_id", 11}, {"current_transpose_steps", 25}}, 422,
            "VALIDATION_ERROR");
        // Guards against narrowing before the range check: the largest 64-bit value cut to 32 bits
        // becomes -1, which lies within the range and would be accepted.
        row("state with the largest steps", started, "PATCH", session("state"), "mara",
            Json{{"current_setlist_song_id", 11},
                 {"current_transpose_steps", std::numeric_limits<qint64>::max()}},
            422, "VALIDATION_ERROR");
        // Request bodies are checked strictly: one unknown key refuses the whole body, even though
        // the entry named beside it is valid.
        row("state with an extra key", started, "PATCH", session("state"), "mara",
            Json{{"current_setlist_song_id", 10}, {"current_line_offset", 2}}, 422,
            "VALIDATION_ERROR");
        // Digits in a string are not converted to a number, so "10" fails where 10 passes.
        row("state with a text id", started, "PATCH", session("state"), "mara",
            Json{{"current_setlist_song_id", "10"}}, 422, "VALIDATION_ERROR");
        // Entry 1 is well formed but not part of this set, so the answer is 404 rather than a
        // validation error.
        row("state of another set's entry", started, "PATCH", session("state"), "mara",
            Json{{"current_setlist_song_id", 1}}, 404, "SESSION_SETLIST_SONG_NOT_FOUND");
        row("invite all", started, "POST", session("invite-all"), "mara", nullptr, 200, "");
        // Mara has only just started and counts as active. Taking over becomes possible once she
        // has been silent for a while, which repliesReadAsRecords() shows with 60 seconds.
        row("take leadership from an active leader", started, "POST", session("leadership"),
            "jonas", nullptr, 409, "SESSION_LEADER_STILL_ACTIVE");
        row("request leadership", started, "POST", session("leadership-requests"), "jonas", nullptr,
            200, "");
        row("request one's own leadership", started, "POST", session("leadership-requests"), "mara",
            nullptr, 422, "SESSION_LEADERSHIP_REQUEST_SELF");
        // In the rows from here on, id 1 is the pending request made by prepare() and id 9 is one
        // that does not exist.
        const Before requested = Before::requested;
        row("accept a leadership request", requested, "POST",
            session("leadership-requests/1/accept"), "mara", nullptr, 200, "");
        row("accept a leadership request as a follower", requested, "POST",
            session("leadership-requests/1/accept"), "jonas", nullptr, 403, "SESSION_LEADER_ONLY");
        row("reject a leadership request", requested, "POST",
            session("leadership-requests/1/reject"), "mara", nullptr, 200, "");
        row("cancel one's leadership request", requested, "POST",
            session("leadership-requests/1/cancel"), "jonas", nullptr, 200, "");
        // Accepting and rejecting are the leader's part, cancelling is the requester's. Mara leads
        // the session and still may not withdraw what Jonas asked for.
        row("cancel another's leadership request", requested, "POST",
            session("leadership-requests/1/cancel"), "mara", nullptr, 403,
            "SESSION_LEADERSHIP_REQUEST_NOT_OWNER");
        // Sent by the leader, so that the refusal comes from the unknown id and not from a missing
        // right.
        row("accept an unknown leadership request", requested, "POST",
            session("leadership-requests/9/accept"), "mara", nullptr, 404,
            "SESSION_LEADERSHIP_REQUEST_NOT_FOUND");
        row("accept a song request", requested, "POST", session("song-requests/1/accept"), "mara",
            nullptr, 200, "");
        row("reject a song request", requested, "POST", session("song-requests/1/reject"), "mara",
            nullptr, 200, "");
        row("accept a song request as a follower", requested, "POST",
            session("song-requests/1/accept"), "jonas", nullptr, 403, "SESSION_LEADER_ONLY");
        row("reject an unknown song request", requested, "POST", session("song-requests/9/reject"),
            "mara", nullptr, 404, "SESSION_SONG_REQUEST_NOT_FOUND");
        // Followers may read the song requests too; just the answering of them is kept to the
        // leader.
        row("song requests", started, "GET", session("song-requests"), "jonas", nullptr, 200, "");
        row("request a song", started, "POST", session("song-requests"), "jonas",
            Json{{"song_id", choirSong}, {"position", "NEXT"}}, 200, "");
        // A position is one of a fixed set of words. NEXT and NOW are accepted in these tests, and
        // an unknown word is refused rather than replaced by a default.
        row("request a song at no position", started, "POST", session("song-requests"), "jonas",
            Json{{"song_id", choirSong}, {"position", "LATER"}}, 422, "VALIDATION_ERROR");
        row("request a song with an extra key", started, "POST", session("song-requests"), "jonas",
            Json{{"song_id", choirSong}, {"position", "END"}, {"insertion_position", 1}}, 422,
            "VALIDATION_ERROR");
        row("audit", started, "GET", u"/setlist/4/session-audit?limit=200&offset=0"_s, "jonas",
            nullptr, 200, "");
        // Query parameters are held to the same strictness as body keys: an unknown one is an
        // error and is not ignored.
        row("audit with an unknown parameter", started, "GET", u"/setlist/4/session-audit?page=2"_s,
            "jonas", nullptr, 422, "VALIDATION_ERROR");
        row("stop", started, "POST", session("stop"), "mara", nullptr, 200, "");
        row("stop as a follower", started, "POST", session("stop"), "jonas", nullptr, 403,
            "SESSION_LEADER_ONLY");
    }

    // Runs one row: prepare the state, send the call as the named user, compare status and code.
    void endpoints()
    {
        QFETCH(Before, before);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, who);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, code);

        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        prepare(client, before, mara, jonas);
        // Any name other than "mara" is sent as Jonas, so a row for a third user needs a change
        // here as well.
        const QString token = who == "mara"_L1 ? mara : jonas;
        const Answer answer = client.sendAs(token, method, path, body);
        // The raw reply is printed on failure, since a wrong status alone would not tell which
        // check refused the call.
        QVERIFY2(answer.status == status, answer.raw.constData());
        QCOMPARE(answer.code(), code);
        // A refusal must also carry a text for the reader. The test asks that it is there and
        // leaves its wording open.
        if (status >= 400)
            QVERIFY(!answer.body["detail"].get<std::string>().empty());
    }

    // The replies as the program reads them.
    void repliesReadAsRecords()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        const Answer started = client.call("POST", session("start"), mara);
        const auto start = LiveSetlistStartResponse::fromJson(started.body["content"]);
        // Nothing ran before this call, so the reply must report a new session and not one found
        // running.
        QVERIFY(!start.alreadyActive());
        QCOMPARE(start.session().setlistId(), sundayEvensong);
        // Leadership is told from the reader's side: the same session reads as led in Mara's reply
        // and as followed in the reply Jonas gets below.
        QVERIFY(start.session().isLeader());
        QVERIFY(start.session().currentSetlistSongId());
        const Answer joined = client.call("POST", session("join"), jonas);
        const auto followed = LiveSetlistSessionResponse::fromJson(joined.body["content"]);
        QVERIFY(!followed.isLeader());
        // Mara counts as present through starting the session, so one join makes two.
        QCOMPARE(followed.presence().size(), 2);
        QVERIFY(followed.leaderIsActive());
        // Takeover and an active leader exclude each other here; the end of this test shows both
        // values turned round.
        QVERIFY(!followed.takeoverAllowed());

        const Answer list = client.call("GET", u"/setlist-sessions/live-sessions"_s, jonas);
        const auto summary =
            ActiveLiveSessionSummary::fromJson(list.body["content"]["sessions"][0]);
        QCOMPARE(summary.setlistTitle(), std::optional(u"Sunday Evensong"_s));
        QCOMPARE(summary.leaderName(), std::optional(u"Mara Lind"_s));
        QCOMPARE(summary.participantCount(), 2);
        // The set list itself also reports the running session, so a list of sets can mark it
        // without asking for the session.
        const Answer row = client.call("GET", u"/setlist/%1"_s.arg(sundayEvensong), jonas);
        QVERIFY(row.body["content"]["has_active_session"].get<bool>());

        // Without heartbeats the leader fades and a follower may take over.
        client.advance(60);
        const Answer later = client.call("POST", session("heartbeat"), jonas);
        const auto faded = LiveSetlistSessionResponse::fromJson(later.body["content"]);
        QVERIFY(!faded.leaderIsActive());
        QVERIFY(faded.takeoverAllowed());
    }

    // The session log names the songs the leader moved between and the song transposed.
    void auditNamesTheSongs()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        client.call("POST", session("start"), mara);
        // The start put the session on the first song, Amazing Grace, so this is a real move and
        // yields the "moved from" line.
        client.call("PATCH", session("state"), mara, Json{{"current_setlist_song_id", 10}});
        // Entry 10 is already current, so this logs a transposition from 0 to 2 and no second
        // move.
        client.call("PATCH", session("state"), mara,
                    Json{{"current_setlist_song_id", 10}, {"current_transpose_steps", 2}});

        const Answer log = client.call(
            "GET", u"/setlist/%1/session-audit?limit=200&offset=0"_s.arg(sundayEvensong), mara);
        QStringList summaries;
        for (const Json &event : log.body["content"]["events"])
            summaries.append(liveAuditSummary(LiveSessionAuditEntry::fromJson(event)));
        // The log is newest first: the transposition, though sent last, is expected at the top.
        // Older events such as the start are left out of the comparison.
        QCOMPARE(summaries.mid(0, 2),
                 (QStringList{u"Abide with Me transposed from 0 to 2"_s,
                              u"Mara Lind moved from Amazing Grace to Abide with Me"_s}));
    }

    // The session's key follows its current song: a move without steps shows the new song in
    // the key stored with it, and the leader's transposition stays with the song it was made on.
    // Each step is an entry of Sunday Evensong (0 to 2) and the steps sent with it (or none).
    void transpositionStaysWithItsSong_data()
    {
        // "stored" holds one key for each of the set's three entries, "moves" what the leader
        // sends in turn, and "entry" and "steps" where the session must end. Entries are given by
        // place, and the test looks up their ids.
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<SessionMoves>("moves");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("steps");

        // With no moves the session stands on entry 0, whose stored key is 4.
        QTest::newRow("a start takes the first song's stored key")
            << QList<int>{4, 0, 0} << SessionMoves{} << 0 << 4;
        // The leader plays entry 1 at 2 and moves on without steps. Entry 2 must show its stored
        // -3, not the 2 carried over.
        QTest::newRow("a move shows the next song in its stored key")
            << QList<int>{0, 0, -3} << SessionMoves{{1, 2}, {2, {}}} << 2 << -3;
        // A stored 0 is a key like any other: taking it for "nothing stored" would leave the 2 of
        // the song before in place.
        QTest::newRow("a move to a song stored untransposed")
            << QList<int>{0, 0, 0} << SessionMoves{{1, 2}, {2, {}}} << 2 << 0;
        // The 2 sent for entry 1 lived in the session alone. After a visit to entry 2 it is gone,
        // and entry 1 shows its stored 0 again.
        QTest::newRow("a move back drops the leader's key")
            << QList<int>{0, 0, 0} << SessionMoves{{1, 2}, {2, {}}, {1, {}}} << 1 << 0;
        // Naming the entry that is already current is not a move, so the stored 0 does not replace
        // the leader's 2.
        QTest::newRow("the current song sent again keeps the leader's key")
            << QList<int>{0, 0, 0} << SessionMoves{{1, 2}, {1, {}}} << 1 << 2;
        // Steps sent along win over the stored key: 5 holds, not -3.
        QTest::newRow("steps sent with a move are taken")
            << QList<int>{0, 0, -3} << SessionMoves{{1, 2}, {2, 5}} << 2 << 5;
    }

    void transpositionStaysWithItsSong()
    {
        QFETCH(QList<int>, stored);
        QFETCH(SessionMoves, moves);
        QFETCH(int, entry);
        QFETCH(int, steps);

        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        // Reads the seeded entries in set order, so that the places used in the rows can be turned
        // into entry ids.
        const Json songs =
            client.call("GET", u"/setlist/%1"_s.arg(sundayEvensong), mara).body["content"]["songs"];
        QList<qint64> entries;
        for (const Json &song : songs)
            entries.append(song["id"].get<qint64>());
        // Each row must give exactly one key per entry. If the seed gains or loses a song, the
        // test stops here instead of reading past the end of a list.
        QCOMPARE(entries.size(), stored.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // The keys are stored before the session starts, since the start already takes the
            // first song's key.
            QCOMPARE(client
                         .call("PUT", u"/setlist/%1/songs/%2"_s.arg(sundayEvensong).arg(entries[i]),
                               mara, Json{{"transpose_steps", stored[i]}})
                         .status,
                     200);
        }
        // Jonas subscribes before the start, so every change made by the moves reaches this
        // socket.
        SetlistSocket socket(client, jonas);
        QVERIFY(socket.waitOpen());
        socket.send({{"action", "subscribe"}, {"setlist_id", sundayEvensong}});
        QVERIFY(socket.sync());
        QCOMPARE(client.call("POST", session("start"), mara).status, 200);
        for (const auto &[index, sent] : moves) {
            Json body{{"current_setlist_song_id", entries[index]}};
            // The key is left out when a move has no steps. Sending 0 instead would be a request
            // for an untransposed song and would hide the stored key.
            if (sent)
                body["current_transpose_steps"] = *sent;
            QCOMPARE(client.call("PATCH", session("state"), mara, body).status, 200);
        }

        // Read as Jonas, to show that a follower gets the leader's key and not one of his own.
        const auto held = LiveSetlistSessionResponse::fromJson(
            client.call("GET", session("").chopped(1), jonas).body["content"]);
        QCOMPARE(held.currentSetlistSongId(), std::optional(entries[entry]));
        QCOMPARE(held.currentTransposeSteps(), qint64(steps));
        // A follower hears the same key with the move.
        QVERIFY(socket.sync());
        const QList<Json> changes = socket.framesOfType("current_song_changed");
        // The row without moves may bring no such frame. Otherwise the last one has to match the
        // final state, as earlier frames show the steps on the way.
        if (!changes.isEmpty()) {
            const Json &payload = changes.last()["payload"];
            QCOMPARE(payload["current_setlist_song_id"].get<qint64>(), entries[entry]);
            QCOMPARE(payload["current_transpose_steps"].get<qint64>(), qint64(steps));
        }
    }

    // A song accepted for now is put in as it was added, untransposed, whatever key the
    // leader played the song before it in.
    void aSongAcceptedForNowComesInItsOwnKey()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        prepare(client, Before::started, mara, jonas);
        // Leaves the first song for entry 10, played 2 up. That makes both checks at the end
        // telling: the current song must change back to the requested one, and the 2 must not come
        // along.
        QCOMPARE(client
                     .call("PATCH", session("state"), mara,
                           Json{{"current_setlist_song_id", 10}, {"current_transpose_steps", 2}})
                     .status,
                 200);
        const Answer requested = client.call("POST", session("song-requests"), jonas,
                                             Json{{"song_id", choirSong}, {"position", "NOW"}});
        QCOMPARE(requested.status, 200);
        // The id is read from the reply and filled into the %1 that session() left in the address.
        const qint64 request = requested.body["content"]["id"].get<qint64>();
        QCOMPARE(client.call("POST", session("song-requests/%1/accept").arg(request), mara).status,
                 200);
        const auto held = LiveSetlistSessionResponse::fromJson(
            client.call("GET", session("").chopped(1), jonas).body["content"]);
        // Compares the song, not the entry: accepting creates a new entry whose id the test does
        // not know beforehand.
        QCOMPARE(held.currentSongId(), std::optional(choirSong));
        QCOMPARE(held.currentTransposeSteps(), qint64(0));
    }

    // An accepted song request adds a song like any other: a full set list keeps it pending.
    void aFullSetTakesNoRequestedSong()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        // Made before the set is filled, so the request is valid when asked for and meets the
        // limit only on acceptance.
        prepare(client, Before::requested, mara, jonas);
        const QString set = u"/setlist/%1"_s.arg(sundayEvensong);
        const auto held = [&] {
            return client.call("GET", set, mara).body["content"]["songs"].size();
        };
        Json songs = Json::array();
        // Fills the set up to its limit: held() is read once, and with three seeded entries the
        // loop adds 497.
        for (std::size_t i = held(); i < 500; ++i)
            songs.push_back({{"song_id", choirSong}});
        // Reaching exactly 500 is still allowed; the refusal below is for the song that would be
        // number 501.
        QCOMPARE(client.call("POST", set + u"/songs/batch"_s, mara, Json{{"songs", songs}}).status,
                 200);
        QCOMPARE(held(), std::size_t(500));

        const Answer accepted = client.call("POST", session("song-requests/1/accept"), mara);
        QCOMPARE(accepted.status, 422);
        QCOMPARE(accepted.code(), u"VALIDATION_ERROR"_s);
        QCOMPARE(held(), std::size_t(500));
        // The failed acceptance must not use the request up. It is still pending, and the leader
        // can reject it in the next step.
        const Answer pending = client.call("GET", session("song-requests"), mara);
        QVERIFY(pending.body["content"]["requests"][0]["status"] == "PENDING");
        QCOMPARE(client.call("POST", session("song-requests/1/reject"), mara).status, 200);
    }

    // Nobody answers the request here: time alone hands the leadership over. The two steps of the
    // clock, 14 seconds and then 2 more, place the deadline between 14 and 16 seconds after the
    // request.
    void leadershipRequestIsAcceptedAtItsDeadline()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        prepare(client, Before::started, mara, jonas);
        const Answer requested = client.call("POST", session("leadership-requests"), jonas);
        QVERIFY(requested.body["content"]["status"] == "PENDING");
        // A second request right after the first is refused, and the refusal says how many seconds
        // to wait, a number that must be above zero.
        const Answer soon = client.call("POST", session("leadership-requests"), jonas);
        QCOMPARE(soon.code(), u"SESSION_LEADERSHIP_REQUEST_TOO_SOON"_s);
        QVERIFY(soon.body["params"]["retry_after_seconds"].get<qint64>() > 0);
        client.advance(14);
        auto now = LiveSetlistSessionResponse::fromJson(
            client.call("GET", session("").chopped(1), jonas).body["content"]);
        // Before the deadline nothing has changed hands: Jonas still follows and his one request
        // is still listed.
        QVERIFY(!now.isLeader());
        QCOMPARE(now.pendingLeadershipRequests().size(), 1);
        client.advance(2);
        now = LiveSetlistSessionResponse::fromJson(
            client.call("GET", session("").chopped(1), jonas).body["content"]);
        // Both must hold together: Jonas leads, and the request that got him there is no longer
        // pending.
        QVERIFY(now.isLeader());
        QVERIFY(now.pendingLeadershipRequests().isEmpty());
    }

    // A bad token is refused by a close code, not at the handshake, so the client can tell it from
    // a network failure. Expired, unknown and absent tokens all end with the same 4401.
    void expiredTokenClosesTheSocketWith4401()
    {
        StandinClient client;
        const QString stale = client.accessToken(u"jonas@melodeck.test"_s);
        client.advance(2 * 3600);
        SetlistSocket socket(client, stale);
        QVERIFY(socket.waitClosed());
        QCOMPARE(socket.closeCode(), 4401);
        SetlistSocket unknown(client, u"nonsense"_s);
        QVERIFY(unknown.waitClosed());
        QCOMPARE(unknown.closeCode(), 4401);
        // Without a query the address is the socket's all the same: upgraded, then closed.
        QWebSocket bare;
        // A plain QWebSocket is used because SetlistSocket adds a token to its address. The spy is
        // set up before open(), so the disconnect cannot slip by.
        QSignalSpy closed(&bare, &QWebSocket::disconnected);
        bare.open(
            QUrl(client.standin().baseUrl().replace(u"http://"_s, u"ws://"_s) + u"/ws/setlist"_s));
        QVERIFY(closed.wait());
        QCOMPARE(int(bare.closeCode()), 4401);
    }

    // Closed by the stand-in's own sweep, as the service closes a socket whose token expired.
    void expiredTokenClosesAnOpenSocket()
    {
        StandinClient client;
        SetlistSocket socket(client, client.accessToken(u"jonas@melodeck.test"_s));
        QVERIFY(socket.waitOpen());
        socket.send({{"action", "subscribe"}, {"setlist_id", sundayEvensong}});
        QVERIFY(socket.sync());
        client.advance(3601);
        QVERIFY(socket.waitClosed());
        QCOMPARE(socket.closeCode(), 4401);
        QCOMPARE(client.standin().setlistSockets().connectionCount(), 0);
    }

    // Sends four faulty frames in a row: an extra key, an unknown action, an id given as text and
    // a set Mara may not see. Each must get its own answer, in the order sent.
    void socketFramesAreCheckedStrictly()
    {
        StandinClient client;
        SetlistSocket socket(client, client.accessToken(u"mara@melodeck.test"_s));
        QVERIFY(socket.waitOpen());
        socket.send({{"action", "subscribe"}, {"setlist_id", sundayEvensong}, {"extra", 1}});
        socket.send({{"action", "dance"}});
        socket.send({{"action", "subscribe"}, {"setlist_id", "4"}});
        socket.send({{"action", "subscribe"}, {"setlist_id", harbourFestival}});
        QVERIFY(socket.sync());
        // Four errors and the pong of sync() make five, so no frame went unanswered and none was
        // answered twice.
        QCOMPARE(socket.frames.size(), 5);
        // Whole objects are compared, so an added or missing field in an error reply fails the
        // test as well.
        QVERIFY(socket.frames.at(0) ==
                (Json{{"type", "error"}, {"error", "unexpected_key"}, {"key", "extra"}}));
        QVERIFY(socket.frames.at(1) == (Json{{"type", "error"}, {"error", "unknown_action"}}));
        QVERIFY(socket.frames.at(2) == (Json{{"type", "error"}, {"error", "invalid_setlist_id"}}));
        QVERIFY(socket.frames.at(3) ==
                (Json{{"type", "error"}, {"error", "forbidden"}, {"setlist_id", harbourFestival}}));
        // A faulty frame costs an error reply but not the connection.
        QVERIFY(socket.isOpen());
    }

    // A saved song of the running set reaches its followers with its version and entries.
    void savedSongReachesTheSession()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        QCOMPARE(client.call("POST", session("start"), mara).status, 200);
        QCOMPARE(client.call("POST", session("join"), jonas).status, 200);
        SetlistSocket socket(client, jonas);
        QVERIFY(socket.waitOpen());
        socket.send({{"action", "subscribe"}, {"setlist_id", sundayEvensong}});
        QVERIFY(socket.sync());
        // Any entry of the set would do; its song id is needed for the save and its entry id for
        // the check of the broadcast.
        const Json entry = client.call("GET", u"/setlist/%1"_s.arg(sundayEvensong), mara)
                               .body["content"]["songs"][0];
        const qint64 songId = entry["song_id"].get<qint64>();
        const Answer saved =
            client.call("PUT", u"/song/%1"_s.arg(songId), mara, Json{{"title", "Renamed"}},
                        {{"x-chord-schema-version", "1"}});
        QVERIFY2(saved.status == 200, saved.raw.constData());
        QVERIFY(socket.sync());
        const QList<Json> updates = socket.framesOfType("song_updated");
        QCOMPARE(updates.size(), 1);
        const auto payload =
            LiveSetlistSongUpdatedPayload::fromEvent(LiveSetlistEvent::fromJson(updates.first()));
        // The payload is read through the program's own records, so a renamed field fails here.
        // Its version must equal the one the save returned, which lets a follower tell whether its
        // copy is old.
        QCOMPARE(payload.songId, songId);
        QCOMPARE(payload.version, saved.body["content"]["version"].get<qint64>());
        QVERIFY(payload.setlistSongIds.contains(entry["id"].get<qint64>()));
        // A song outside every running set tells nobody.
        const Answer created = client.call("POST", u"/song"_s, mara,
                                           Json{{"title", "Elsewhere"}, {"content", "[C]la"}},
                                           {{"x-chord-schema-version", "1"}});
        QVERIFY2(created.status == 201, created.raw.constData());
        // This song exists but is in no set list. The save succeeds like the first one, so a
        // missing broadcast cannot be put down to a failed call.
        const Answer other =
            client.call("PUT", u"/song/%1"_s.arg(created.body["content"]["id"].get<qint64>()), mara,
                        Json{{"title", "Still elsewhere"}}, {{"x-chord-schema-version", "1"}});
        QCOMPARE(other.status, 200);
        QVERIFY(socket.sync());
        // Still the one update from before. The sync() ahead of it gives the absence its meaning:
        // a frame sent before the pong would have arrived by now.
        QCOMPARE(socket.framesOfType("song_updated").size(), 1);
    }

    // Songs added to, reordered in and removed from a live set reach its session's sockets;
    // without a session nobody hears of them.
    void setChangesReachTheSession()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        // Jonas subscribes without joining a session, since none runs yet. The subscription made
        // now still serves the session started later.
        SetlistSocket socket(client, jonas);
        QVERIFY(socket.waitOpen());
        socket.send({{"action", "subscribe"}, {"setlist_id", sundayEvensong}});
        QVERIFY(socket.sync());
        const QString songs = u"/setlist/%1/songs"_s.arg(sundayEvensong);
        const Json batch{{"songs", Json::array({Json{{"song_id", choirSong}}})}};
        QCOMPARE(client.call("POST", songs + u"/batch"_s, mara, batch).status, 200);
        QVERIFY(socket.sync());
        // The song was added, but without a session there is no event for it. This holds the first
        // half of the rule; the same batch is sent again after the start.
        QCOMPARE(socket.framesOfType("song_added").size(), 0);

        QCOMPARE(client.call("POST", session("start"), mara).status, 200);
        const Answer added = client.call("POST", songs + u"/batch"_s, mara, batch);
        QCOMPARE(added.status, 200);
        // The new entry's id is kept, because the song is in the set more than once and its song
        // id would not tell which entry to remove.
        const qint64 entry = added.body["content"][0]["id"].get<qint64>();
        Json order = Json::array();
        const Json held =
            client.call("GET", u"/setlist/%1"_s.arg(sundayEvensong), mara).body["content"]["songs"];
        // Builds the reversed order with every entry in it: of five entries, the last, held[4],
        // gets order_index 0 and the first gets 4.
        for (std::size_t i = 0; i < held.size(); ++i)
            order.push_back(
                Json{{"setlist_song_id", held[held.size() - 1 - i]["id"]}, {"order_index", i}});
        QCOMPARE(client.call("PUT", songs + u"/reorder"_s, mara, Json{{"songs", order}}).status,
                 200);
        // Removed by entry id, so the other entries of the same song stay.
        QCOMPARE(client.call("DELETE", songs + u"/%1"_s.arg(entry), mara).status, 200);
        QVERIFY(socket.sync());
        const QList<Json> adds = socket.framesOfType("song_added");
        // One, though two batches were sent: the one from before the start must not be delivered
        // late.
        QCOMPARE(adds.size(), 1);
        QCOMPARE(adds.first()["payload"]["setlist_song_id"].get<qint64>(), entry);
        QCOMPARE(socket.framesOfType("song_reordered").size(), 1);
        const QList<Json> removals = socket.framesOfType("song_removed");
        QCOMPARE(removals.size(), 1);
        QCOMPARE(removals.first()["payload"]["setlist_song_id"].get<qint64>(), entry);
        // Each raises the session's state version.
        const auto added0 = LiveSetlistEvent::fromJson(adds.first());
        const auto removed0 = LiveSetlistEvent::fromJson(removals.first());
        // The reorder lies between the two: if the addition made version v, the reorder made v + 1
        // and the removal v + 2.
        QCOMPARE(*removed0.stateVersion(), *added0.stateVersion() + 2);
    }

    void changesReachBothUsersOnce()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        SetlistSocket maraSocket(client, mara);
        SetlistSocket jonasSocket(client, jonas);
        QVERIFY(maraSocket.waitOpen() && jonasSocket.waitOpen());
        // Both sockets are subscribed and answered before the session starts, so both can be held
        // to the same full list of events.
        for (SetlistSocket *socket : {&maraSocket, &jonasSocket}) {
            socket->send({{"action", "subscribe"}, {"setlist_id", sundayEvensong}});
            QVERIFY(socket->sync());
        }
        QCOMPARE(client.call("POST", session("start"), mara).status, 200);
        QCOMPARE(client.call("POST", session("join"), jonas).status, 200);
        QCOMPARE(client.call("POST", session("pause"), mara).status, 200);
        for (SetlistSocket *socket : {&maraSocket, &jonasSocket}) {
            QVERIFY(socket->sync());
            const QList<Json> pauses = socket->framesOfType("pause_started");
            // Exactly one each: the user who caused the change hears of it too, and nobody hears
            // it twice.
            QCOMPARE(pauses.size(), 1);
            const auto pause = LiveSetlistEvent::fromJson(pauses.first());
            QCOMPARE(pause.setlistId(), sundayEvensong);
            // An empty optional compares as less than any number, so this also fails if the event
            // carries no version.
            QVERIFY(pause.stateVersion() > 1);
            // The start comes as an event and as the same lifecycle frame.
            const QList<Json> starts = socket->framesOfType("session_started");
            // Both frames share one event id, by which a receiver can recognise the second as a
            // repeat.
            QCOMPARE(starts.size(), 2);
            QVERIFY(starts.at(0)["event_id"] == starts.at(1)["event_id"]);
        }
        // The same event must reach both users under the same id, not as two events made one per
        // socket.
        const auto first = LiveSetlistEvent::fromJson(maraSocket.framesOfType("pause_started")[0]);
        const auto second =
            LiveSetlistEvent::fromJson(jonasSocket.framesOfType("pause_started")[0]);
        QCOMPARE(first.eventId(), second.eventId());
        // The join came directly before the pause, so its version is exactly one lower. A change
        // that raised the version twice would show here.
        QCOMPARE(LiveSetlistEvent::fromJson(maraSocket.framesOfType("participant_joined")[0])
                     .stateVersion(),
                 *first.stateVersion() - 1);
    }

    void lifecycleFramesReachEveryoneWhoMaySeeTheSet()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        SetlistSocket jonasSocket(client, client.accessToken(u"jonas@melodeck.test"_s));
        // No subscribe frame is sent on purpose of the check: being allowed to see the set is
        // enough for the lifecycle frame.
        QVERIFY(jonasSocket.waitOpen());
        QCOMPARE(client.call("POST", session("start"), mara).status, 200);
        QVERIFY(jonasSocket.sync());
        // The lifecycle frame and the pong. A subscribed socket would get the start a second time
        // as an event, as changesReachBothUsersOnce() shows.
        QCOMPARE(jonasSocket.frames.size(), 2);
        const auto started = LiveSetlistLifecycleEvent::fromJson(jonasSocket.frames.first());
        QVERIFY(started.isValid());
        QCOMPARE(started.setlistId(), sundayEvensong);
    }
};

// Runs on QCoreApplication, without a display but with the event loop the sockets need. The moc
// output is included below it because the test class, with its Q_OBJECT, is defined in this source
// file.
QTEST_GUILESS_MAIN(StandinLiveTest)
#include "standin_live_test.moc"
