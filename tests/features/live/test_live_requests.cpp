/*
 * Drives a live session holder against a scripted service and socket, and checks how leadership
 * requests and song requests enter its state and leave it again. A test first shapes what the
 * service will answer, then loads the holder, then sends socket events or starts an action, and
 * waits for the outcome before it compares state, recorded requests or log lines. The signed-in
 * user is 7 throughout, so a request counts as the viewer's own when 7 made it. Each test or data
 * row builds its own fixture, so nothing passes from one to the next.
 */
#include "features/auth/application/user_me_notifier.h"
#include "live_holder_fixture.h"
#include "live_task.h"
#include "log_capture.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

const QString sessionPath = u"/setlist/5/session"_s;
const QString requestsPath = u"/setlist/5/session/song-requests"_s;

// Pending leadership requests with ids 1, 2, ... from these requesters.
Json leadershipRequests(const QList<qint64> &requesters)
{
    // Starts from array() so that an empty requester list gives an empty array and not null. Ids
    // follow the position in the list: {9, 7} gives request 1 by user 9 and request 2 by user 7,
    // the numbers the data rows expect.
    Json list = Json::array();
    qint64 id = 0;
    for (const qint64 requester : requesters)
        list.push_back(Json{{"id", ++id}, {"requested_by_user_id", requester}});
    return list;
}

Json songRequest(qint64 id, qint64 requester, const char *status = "PENDING",
                 const char *position = nullptr)
{
    // The song id is derived from the request id: request 12 is for song 52, which is the song the
    // create test asks for and finds again in its log line.
    Json request{{"id", id},
                 {"song_id", 40 + id},
                 {"requested_by_user_id", requester},
                 {"status", status},
                 {"song_title", "Song"}};
    // Without a position the key is left out altogether, which is how a request of unknown
    // position reaches the holder.
    if (position)
        request["insertion_position"] = position;
    return request;
}

FakeReply requestList(Json requests)
{
    return FakeReply::json(200, envelope(Json{{"requests", std::move(requests)}}));
}

// The signed-in user (7) is known before anything is filed.
struct RequestsFixture : LiveHolderFixture
{
    // User first, session second: whether a request is incoming or outgoing depends on the
    // viewer's id, so the id is there by the time the first snapshot is sorted. If the wait fails,
    // live() is not run at all.
    bool signedInLive()
    {
        return waitUntil([&] { return container().read(userMeProvider).hasValue(); }) && live();
    }

    // Replaces the whole session the service hands out, id 10 at version 6. The holder sees
    // nothing of it until its next lookup. The leader's id and the is_leader flag are set apart
    // from each other, so a row can let them disagree.
    void setSession(qint64 leader, bool isLeader, const QList<qint64> &requesters = {})
    {
        session = sessionJson(10, 6, Json{{"leader_user_id", leader}});
        session["is_leader"] = isLeader;
        session["pending_leadership_requests"] = leadershipRequests(requesters);
    }

    std::optional<qint64> incomingId()
    {
        const auto request = state().leadershipRequest();
        return request ? std::optional(request->id()) : std::nullopt;
    }
    std::optional<qint64> outgoingId()
    {
        const auto request = state().outgoingLeadershipRequest();
        return request ? std::optional(request->id()) : std::nullopt;
    }
};

// An invalid QVariant stands for no request, so one data column holds either an id or nothing. The
// rows write ints, as in QVariant(2), while this yields a qint64; QVariant compares numbers by
// value, so the two still match.
QVariant idOrNone(const std::optional<qint64> &id)
{
    return id ? QVariant(*id) : QVariant();
}

} // namespace

class LiveRequestsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the slot named like the test plus _data first and then runs the test once per
    // row, so the two names have to stay in step.
    void snapshotFilesLeadershipRequests_data();
    void snapshotFilesLeadershipRequests();
    void leadershipEventsFileRequests_data();
    void leadershipEventsFileRequests();
    void leadershipActions();
    void aLeaderChangeLeadsBeforeTheReload();
    void failedCancelKeepsTheRequest();
    void expiredRequestReconcilesOncePerId();
    void learnedPositionRepairsAnUnknownOne();
    void resolutionNoticesOnlyForOwnRequests();
    void acceptAnchorMovesTheCurrentSongFirst_data();
    void acceptAnchorMovesTheCurrentSongFirst();
    void onlyTheLastStartedReloadApplies();
    void refreshWithoutSessionIsSkipped();
};

void LiveRequestsTest::snapshotFilesLeadershipRequests_data()
{
    QTest::addColumn<qint64>("leader");
    QTest::addColumn<bool>("isLeader");
    QTest::addColumn<QList<qint64>>("requesters");
    QTest::addColumn<QVariant>("incoming");
    QTest::addColumn<QVariant>("outgoing");
    // Users 7, 9 and 11 get requests 1, 2 and 3. Request 1 is the viewer's own and is passed over,
    // so 2 is incoming. The flag is false here, so it is the leader's id being 7 that makes the
    // viewer the leader.
    QTest::newRow("leader by id, not flagged: the first other requester")
        << qint64(7) << false << QList<qint64>{7, 9, 11} << QVariant(2) << QVariant();
    QTest::newRow("a leader's own request is never outgoing")
        << qint64(7) << true << QList<qint64>{7} << QVariant() << QVariant();
    // The viewer's request comes second, so the expected id 2 shows that it is picked by its
    // requester and not by its place in the list.
    QTest::newRow("a follower's own request")
        << qint64(8) << false << QList<qint64>{9, 7} << QVariant() << QVariant(2);
    QTest::newRow("others' requests are not a follower's")
        << qint64(8) << false << QList<qint64>{9} << QVariant() << QVariant();
}

void LiveRequestsTest::snapshotFilesLeadershipRequests()
{
    QFETCH(qint64, leader);
    QFETCH(bool, isLeader);
    QFETCH(QList<qint64>, requesters);
    QFETCH(QVariant, incoming);
    QFETCH(QVariant, outgoing);
    RequestsFixture f;
    f.setSession(leader, isLeader, requesters);
    QVERIFY(f.signedInLive());
    QCOMPARE(idOrNone(f.incomingId()), incoming);
    QCOMPARE(idOrNone(f.outgoingId()), outgoing);
}

void LiveRequestsTest::leadershipEventsFileRequests_data()
{
    QTest::addColumn<qint64>("leader");
    QTest::addColumn<qint64>("requester");
    QTest::addColumn<QVariant>("incoming");
    QTest::addColumn<QVariant>("outgoing");
    QTest::newRow("own request") << qint64(8) << qint64(7) << QVariant() << QVariant(31);
    QTest::newRow("addressed to this leader")
        << qint64(7) << qint64(9) << QVariant(31) << QVariant();
    // User 7 neither made this request nor leads, so nothing is filed, and the countdown checks in
    // the test are skipped for this row.
    QTest::newRow("between two others") << qint64(8) << qint64(9) << QVariant() << QVariant();
}

void LiveRequestsTest::leadershipEventsFileRequests()
{
    QFETCH(qint64, leader);
    QFETCH(qint64, requester);
    QFETCH(QVariant, incoming);
    QFETCH(QVariant, outgoing);
    RequestsFixture f;
    f.setSession(leader, leader == 7);
    QVERIFY(f.foreground());
    QVERIFY(f.signedInLive());
    f.send("e-1", "leadership_requested",
           Json{{"request_id", 31},
                {"requested_by_user_id", requester},
                {"expires_at", "2026-03-01T10:00:15Z"},
                {"countdown_seconds", 15}});
    // Serves as a marker: once the pause shows, the event sent before it has been handled. The row
    // that files nothing has no change of its own to wait for, and a check made at once could pass
    // before the event had arrived.
    f.send("e-2", "pause_started");
    QVERIFY(f.waitUntil([&] { return f.state().isPaused(); }));
    QCOMPARE(idOrNone(f.incomingId()), incoming);
    QCOMPARE(idOrNone(f.outgoingId()), outgoing);
    // Takes whichever side the row filed. The expiry is compared in UTC, so the result does not
    // depend on the time zone of the machine running the test.
    if (const auto filed = f.state().outgoingLeadershipRequest()
                               ? f.state().outgoingLeadershipRequest()
                               : f.state().leadershipRequest()) {
        QCOMPARE(filed->countdownSeconds(), 15);
        QCOMPARE(filed->expiresAt()->toUTC(),
                 QDateTime::fromString(u"2026-03-01T10:00:15Z"_s, Qt::ISODate));
    }
    // A cancellation clears both and leaves its id for the viewer's notice.
    f.send("e-3", "leadership_request_cancelled", Json{{"request_id", 31}});
    // The cancelled id is recorded in every row, even the one that filed nothing, so it also tells
    // that the cancellation has been handled.
    QVERIFY(f.waitUntil([&] { return f.state().cancelledLeadershipRequestId() == 31; }));
    QVERIFY(!f.incomingId() && !f.outgoingId());
}

void LiveRequestsTest::leadershipActions()
{
    RequestsFixture f;
    // Only the user is awaited and live() is not called yet, so the first action runs while no
    // session is held.
    QVERIFY(f.waitUntil([&] { return f.container().read(userMeProvider).hasValue(); }));
    // Asked for without any session held: the empty state with the request alone.
    f.service.on(u"POST"_s, u"/setlist/5/session/leadership-requests"_s,
                 FakeReply::json(200, envelope(Json{{"id", 4},
                                                    {"requested_by_user_id", 7},
                                                    {"countdown_seconds", 15}})));
    auto [requested, keepRequest] = run([&] { return f.holder().requestLeadership(); });
    QVERIFY(f.waitUntil([&] { return requested->done; }));
    QVERIFY(requested->error.isEmpty());
    QCOMPARE(f.outgoingId(), 4);
    QVERIFY(!f.state().session() && !f.state().isMutating());

    // Leading with an incoming request: accepting it reloads the session.
    f.setSession(7, true, {9});
    QVERIFY(f.live());
    QCOMPARE(f.incomingId(), 1);
    f.service.on(u"POST"_s, u"/setlist/5/session/leadership-requests/1/accept"_s,
                 FakeReply::json(200, envelope(Json{{"id", 1}, {"requested_by_user_id", 9}})));
    // Changed between the load and the accept: the next lookup hands out leader 9 and no pending
    // request. The count taken after this pins the reload to exactly one lookup.
    f.setSession(9, false);
    const int lookups = f.service.count(u"GET"_s, sessionPath);
    auto [accepted, keepAccept] = run([&] { return f.holder().acceptLeadershipRequest(1); });
    QVERIFY(f.waitUntil([&] { return accepted->done; }));
    QVERIFY(accepted->error.isEmpty());
    QCOMPARE(f.service.count(u"GET"_s, sessionPath), lookups + 1);
    QVERIFY(!f.incomingId());
    QCOMPARE(f.state().session()->leaderUserId(), 9);
    QVERIFY(!f.state().isMutating());

    // Taking leadership takes the reply as the snapshot.
    Json taken = LiveHolderFixture::sessionJson(10, 8, Json{{"leader_user_id", 7}});
    f.service.on(u"POST"_s, u"/setlist/5/session/leadership"_s,
                 FakeReply::json(200, envelope(taken)));
    // The session lookup would still hand out version 6 led by user 9, so the version 8 and leader
    // 7 checked below can only have come from this action's own reply.
    auto [take, keepTake] = run([&] { return f.holder().takeLeadership(); });
    QVERIFY(f.waitUntil([&] { return take->done; }));
    QVERIFY(take->error.isEmpty());
    QCOMPARE(f.state().session()->leaderUserId(), 7);
    QCOMPARE(f.version(), 8);
}

// The new leader leads from the leader change on: the session's reload comes a round trip later,
// and until then the requester's bar would offer asking for leadership again.
void LiveRequestsTest::aLeaderChangeLeadsBeforeTheReload()
{
    RequestsFixture f;
    f.setSession(8, false, {7});
    QVERIFY(f.foreground());
    QVERIFY(f.signedInLive());
    QCOMPARE(f.outgoingId(), std::optional<qint64>(1));
    const int reloads = f.service.count(u"GET"_s, sessionPath);
    // From here on a session lookup stays open without an answer, so a reload cannot supply what
    // is checked next. Until the release, the state can change only through the two events.
    f.failure = FakeReply::noAnswer();
    f.send("e-1", "leadership_request_accepted", Json::object(), 7);
    f.send("e-2", "leader_changed", Json{{"new_leader_user_id", 7}}, 8);
    // Waits for more lookups than before, not for exactly one more, because two events are sent
    // and the test leaves open how many lookups they start. It also makes sure a reload is under
    // way while the leader checks run.
    QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, sessionPath) > reloads; }));
    QVERIFY(f.waitUntil([&] { return f.state().session()->leaderUserId() == 7; }));
    QVERIFY(f.state().session()->isLeader());
    // Request 1 was user 7's own and outgoing while 8 led. Now that 7 leads, it belongs on neither
    // side.
    QVERIFY(!f.outgoingId() && !f.incomingId());
    QCOMPARE(f.version(), 8);

    // The reload's snapshot, when it comes, is the service's word.
    f.failure.reset();
    f.session = RequestsFixture::sessionJson(10, 8, Json{{"leader_user_id", 7}});
    f.session["is_leader"] = true;
    f.service.releaseHeld(FakeReply::json(200, envelope(f.session)));
    QVERIFY(f.waitUntil([&] { return f.service.openHeld() == 0; }));
    QCOMPARE(f.state().session()->leaderUserId(), std::optional<qint64>(7));
}

void LiveRequestsTest::failedCancelKeepsTheRequest()
{
    RequestsFixture f;
    f.setSession(8, false, {7});
    QVERIFY(f.signedInLive());
    QCOMPARE(f.outgoingId(), 1);
    const QString cancelPath = u"/setlist/5/session/leadership-requests/1/cancel"_s;
    f.service.on(
        u"POST"_s, cancelPath,
        FakeReply::json(409, Json{{"code", "SESSION_LEADERSHIP_REQUEST_ALREADY_RESOLVED"}}));
    auto [failed, keepFailed] = run([&] { return f.holder().cancelLeadershipRequest(1); });
    QVERIFY(f.waitUntil([&] { return failed->done; }));
    QVERIFY(!failed->error.isEmpty());
    // A refused cancel leaves the request filed and the mutating flag down, so the same call can
    // be made again, as happens below once the route answers 200.
    QCOMPARE(f.outgoingId(), 1);
    QVERIFY(!f.state().isMutating());
    f.service.on(u"POST"_s, cancelPath,
                 FakeReply::json(200, envelope(Json{{"id", 1}, {"requested_by_user_id", 7}})));
    auto [cancelled, keepCancelled] = run([&] { return f.holder().cancelLeadershipRequest(1); });
    QVERIFY(f.waitUntil([&] { return cancelled->done; }));
    QVERIFY(cancelled->error.isEmpty());
    // The session the service hands out still lists request 1, so a reload would file it again.
    // Its absence here is therefore the work of the successful cancel.
    QVERIFY(!f.outgoingId());
}

void LiveRequestsTest::expiredRequestReconcilesOncePerId()
{
    // The line counted at the end is a debug line and needs this rule to be written.
    LogCapture log(u"melodeck.live.diagnostics.debug=true"_s);
    RequestsFixture f;
    f.setSession(7, true, {9});
    QVERIFY(f.signedInLive());
    QCOMPARE(f.incomingId(), 1);
    const int lookups = f.service.count(u"GET"_s, sessionPath);
    // Neither incoming nor outgoing: nothing, and the id stays unmarked.
    auto [other, keepOther] = run([&] { return f.holder().reconcileExpiredLeadershipRequest(5); });
    QVERIFY(f.waitUntil([&] { return other->done; }));
    QCOMPARE(f.service.count(u"GET"_s, sessionPath), lookups);
    // The service still lists it: the reload files it anew, and a second countdown does not
    // reconcile it again.
    auto [first, keepFirst] = run([&] { return f.holder().reconcileExpiredLeadershipRequest(1); });
    // Checked without a wait after the call: the expired request leaves the state before the
    // service has answered. After a wait the reload could already have filed it again, and this
    // check would fail.
    QVERIFY(!f.incomingId());
    QVERIFY(f.waitUntil([&] { return first->done; }));
    QCOMPARE(f.service.count(u"GET"_s, sessionPath), lookups + 1);
    QCOMPARE(f.incomingId(), 1);
    auto [second, keepSecond] =
        run([&] { return f.holder().reconcileExpiredLeadershipRequest(1); });
    QVERIFY(f.waitUntil([&] { return second->done; }));
    f.settle();
    // The first call marked id 1, so the second ends without a lookup although the request is
    // filed again. Without that mark, a service that keeps listing the request would be asked
    // again after every countdown.
    QCOMPARE(f.service.count(u"GET"_s, sessionPath), lookups + 1);
    QCOMPARE(f.incomingId(), 1);
    QCOMPARE(log.count(u"leadership request expired locally | setlist=5 request=1 incoming=true"
                       u" outgoing=false"_s),
             1);
}

void LiveRequestsTest::learnedPositionRepairsAnUnknownOne()
{
    LogCapture log(u"melodeck.live.diagnostics.debug=true"_s);
    RequestsFixture f;
    QVERIFY(f.signedInLive());
    // The reply carries no position either. That the request was made for NEXT is known only from
    // the call itself, and has to be carried over to entry 12 of the list read afterwards.
    f.service.on(u"POST"_s, requestsPath, FakeReply::json(200, envelope(songRequest(12, 7))));
    // The list leaves every position out; settled and unknown statuses are not pending.
    f.service.on(u"GET"_s, requestsPath,
                 requestList(Json::array({songRequest(11, 9, "ACCEPTED"), songRequest(12, 7),
                                          songRequest(13, 9), songRequest(14, 9, "WITHDRAWN"),
                                          songRequest(15, 9, "PENDING", "NOW")})));
    auto [created, keep] = run([&] {
        return f.holder().createSongRequest(LiveSongRequestPosition::next, u"Encore"_s, 52);
    });
    QVERIFY(f.waitUntil([&] { return created->done; }));
    QVERIFY(created->error.isEmpty());
    const auto sent = f.service.requests(u"POST"_s, requestsPath).last().json();
    QVERIFY(sent == (Json{{"song_id", 52}, {"position", "NEXT"}, {"reason", "Encore"}}));
    const auto requests = f.state().songRequests();
    QCOMPARE(requests.size(), 3);
    // Of the five listed, 12, 13 and 15 stay, in the service's order. 12 takes NEXT from the
    // create call, 13 has nothing to learn from and stays unknown, and 15 keeps the NOW it came
    // with.
    QCOMPARE(requests[0].id(), 12);
    QCOMPARE(requests[0].position(), LiveSongRequestPosition::next);
    QCOMPARE(requests[1].position(), LiveSongRequestPosition::unknown);
    QCOMPARE(requests[2].position(), LiveSongRequestPosition::now);
    QVERIFY(log.anyContains(u"position repaired | setlist=5 currentUser=7 session=10"_s));
    QVERIFY(log.anyContains(u"next=1[12:song=52:NEXT:PENDING:title=true] reason=request=12"_s));
    QVERIFY(!f.state().isMutating());
}

void LiveRequestsTest::resolutionNoticesOnlyForOwnRequests()
{
    RequestsFixture f;
    // Request 21 is user 9's and is listed from the first load, so its rejection below concerns a
    // request the holder knows as someone else's.
    f.service.on(u"GET"_s, requestsPath, requestList(Json::array({songRequest(21, 9)})));
    QVERIFY(f.foreground());
    QVERIFY(f.signedInLive());
    // Made on another device: known as own through the created event's actor.
    Json created{{"event_id", "e-1"},  {"event_type", "song_request_created"},
                 {"setlist_id", 5},    {"session_id", 10},
                 {"actor_user_id", 7}, {"payload", Json{{"request_id", 20}, {"position", "END"}}}};
    // Written out in full because the event needs an actor. The list holds only 21, so this event
    // alone ties request 20 to the viewer.
    f.socket()->sendJson(created);
    f.send("e-2", "song_request_rejected", Json{{"request_id", 21}});
    f.send("e-3", "song_request_accepted", Json{{"request_id", 20}});
    QVERIFY(f.waitUntil([&] { return f.state().acceptedSongRequestId() == 20; }));
    // The rejection of 21 was sent before the acceptance of 20, so by now it has been handled and
    // has left no notice.
    QVERIFY(!f.state().rejectedSongRequestId());
    // A second event of the same request finds it in neither place.
    f.send("e-4", "song_request_rejected", Json{{"request_id", 20}});
    f.send("e-5", "pause_started");
    QVERIFY(f.waitUntil([&] { return f.state().isPaused(); }));
    f.settle();
    QVERIFY(!f.state().rejectedSongRequestId());
    QCOMPARE(f.state().acceptedSongRequestId(), 20);
}

void LiveRequestsTest::acceptAnchorMovesTheCurrentSongFirst_data()
{
    QTest::addColumn<QVariant>("anchor");
    QTest::addColumn<int>("patchStatus");
    QTest::addColumn<QStringList>("expected");
    const QString patch = u"PATCH /setlist/5/session/state"_s;
    const QString accept = u"POST /setlist/5/session/song-requests/12/accept"_s;
    QTest::newRow("no anchor") << QVariant() << 200 << QStringList{accept};
    QTest::newRow("the current song") << QVariant(400) << 200 << QStringList{accept};
    // The session's current set-list song is 400, so anchor 401 needs a move first, while anchor
    // 400 or none goes straight to the accept. The order in the expected list matters, since an
    // accept sent before the move would be placed after the wrong song.
    QTest::newRow("another song") << QVariant(401) << 200 << QStringList{patch, accept};
    QTest::newRow("a refused move sends no accept") << QVariant(401) << 409 << QStringList{patch};
}

void LiveRequestsTest::acceptAnchorMovesTheCurrentSongFirst()
{
    QFETCH(QVariant, anchor);
    QFETCH(int, patchStatus);
    QFETCH(QStringList, expected);
    RequestsFixture f;
    QVERIFY(f.signedInLive());
    f.service.on(u"PATCH"_s, u"/setlist/5/session/state"_s,
                 patchStatus == 200
                     ? FakeReply::json(200, envelope(LiveHolderFixture::sessionJson(
                                                10, 7, Json{{"current_setlist_song_id", 401}})))
                     : FakeReply::json(patchStatus, Json{{"code", "SESSION_LEADER_ONLY"}}));
    f.service.on(u"POST"_s, u"/setlist/5/session/song-requests/12/accept"_s,
                 FakeReply::json(200, envelope(songRequest(12, 9, "ACCEPTED"))));
    // Taken once the holder is live, so the requests of the initial load stay out of the
    // comparison.
    const int before = f.service.requests().size();
    const std::optional<qint64> anchorId =
        anchor.isValid() ? std::optional<qint64>(anchor.toLongLong()) : std::nullopt;
    auto [accepted, keep] = run([&] { return f.holder().acceptSongRequest(12, anchorId); });
    QVERIFY(f.waitUntil([&] { return accepted->done; }));
    QCOMPARE(accepted->error.isEmpty(), patchStatus == 200);
    QStringList sent;
    for (const RecordedRequest &request : f.service.requests().mid(before)) {
        // Lookups are left out because their number is not the point here; what counts is which
        // changes were sent and in which order.
        if (request.method != "GET"_L1)
            sent.append(request.method + u' ' + request.path);
    }
    QCOMPARE(sent, expected);
    QVERIFY(!f.state().isMutating());
    if (patchStatus == 200) {
        // The session, the set list and the list were read again after the accept.
        const auto after = f.service.requests().mid(before);
        QVERIFY(std::any_of(after.begin(), after.end(), [](const RecordedRequest &r) {
            return r.method == "GET"_L1 && r.path == sessionPath;
        }));
    }
}

void LiveRequestsTest::onlyTheLastStartedReloadApplies()
{
    RequestsFixture f;
    QVERIFY(f.signedInLive());
    int listings = 0;
    // Set after going live, so the initial load is not counted. The first listing is held open and
    // each later one is answered at once with request 2 alone.
    f.service.on(u"GET"_s, requestsPath, [&](const RecordedRequest &) {
        return ++listings == 1 ? FakeReply::noAnswer()
                               : requestList(Json::array({songRequest(2, 9)}));
    });
    auto [first, keepFirst] = run([&] { return f.holder().refreshSongRequests(); });
    // The first listing must have reached the service before the second refresh starts, or it
    // would be unclear which of the two is held.
    QVERIFY(f.waitUntil([&] { return listings == 1; }));
    auto [second, keepSecond] = run([&] { return f.holder().refreshSongRequests(); });
    QVERIFY(f.waitUntil([&] { return second->done; }));
    QCOMPARE(f.state().songRequests().size(), 1);
    // The held answer lists two requests, so applying it would change both the size and the first
    // id. The first refresh still has to finish, only without touching the state.
    f.service.releaseHeld(requestList(Json::array({songRequest(1, 9), songRequest(3, 9)})));
    QVERIFY(f.waitUntil([&] { return first->done; }));
    QCOMPARE(f.state().songRequests().size(), 1);
    QCOMPARE(f.state().songRequests()[0].id(), 2);
}

void LiveRequestsTest::refreshWithoutSessionIsSkipped()
{
    LogCapture log(u"melodeck.live.diagnostics.debug=true"_s);
    RequestsFixture f;
    // The holder is built but live() is not called, so no session is held. The count is compared
    // with the one taken before the call, and the log line gives the reason for the skip.
    QVERIFY(f.waitUntil([&] { return f.holder().state().hasValue(); }));
    const int listings = f.service.count(u"GET"_s, requestsPath);
    auto [refreshed, keep] = run([&] { return f.holder().refreshSongRequests(); });
    QVERIFY(f.waitUntil([&] { return refreshed->done; }));
    QCOMPARE(f.service.count(u"GET"_s, requestsPath), listings);
    QVERIFY(log.anyContains(u"refresh skipped | setlist=5"_s));
    QVERIFY(log.anyContains(u"reason=no_session"_s));
}

// The test class is declared in a source file and not in a header, so its moc code has to be
// included here; without it the class would not link.
QTEST_MAIN(LiveRequestsTest)
#include "test_live_requests.moc"
