/*
 * Drives the live set-list repository against a scripted service and checks the requests it sends,
 * the values it returns and the errors it raises. Each test makes its own fixture, scripts the
 * replies first, then reads the repository from the fixture's container and runs its coroutines.
 * `settle` is used where one outcome is enough, and `start` where several calls must overlap. Most
 * of the hand-written tests are about the active-session lookup, which simultaneous callers share
 * until it completes, is invalidated or the signed-in user changes.
 */
#include "features/live/data/live_session_errors.h"
#include "features/live/data/live_setlist_repository.h"
#include "live_fixture.h"
#include "models/api/record_format_error.h"

#include <QTest>

#include <functional>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// Builds the nested form of a session reply, with the leader flag outside the inner object. The
// session id comes first here, whereas `summaryItem` takes the set list id first; both are plain
// integers, so the compiler will not notice a swap.
Json sessionJson(qint64 id = 10, qint64 setlistId = 5)
{
    return Json{{"session", {{"id", id}, {"setlist_id", setlistId}, {"state_version", 2}}},
                {"is_leader", true}};
}

// `summaryItem(5, 10)` means session 10 of set list 5. The tests tell replies apart by the session
// id, so two replies for the same set list need different second arguments.
Json summaryItem(qint64 setlistId, qint64 sessionId)
{
    return Json{{"session", {{"id", sessionId}}},
                {"setlist_id", setlistId},
                {"setlist_title", "Set"},
                {"participant_count", 2}};
}

// This and the next constant are bare reply contents; `operations()` adds the envelope around
// them.
const Json leadershipRequest{{"id", 3}, {"requested_by_user_id", 8}, {"status", "PENDING"}};
const Json songRequest{{"id", 4}, {"song_id", 9}, {"insertion_position", "NEXT"}};

using Call = std::function<QCoro::Task<void>(LiveSetlistRepository &)>;

// Lets calls with different result types share one `Call` column by awaiting the result and
// dropping it. `T` has to be named at each use, because it cannot be deduced from a lambda.
template <typename T> Call discard(std::function<QCoro::Task<T>(LiveSetlistRepository &)> call)
{
    // The captured `call` lives in the closure and not in the coroutine's frame, so the `Call`
    // must outlive the task it returns. The test functions ensure this by holding it in a local
    // variable while `settle` runs.
    return [call](LiveSetlistRepository &repository) -> QCoro::Task<void> {
        auto task = call(repository);
        // Only the value is lost here. An exception from the repository is rethrown at this point
        // and leaves through the outer task, which is how the malformed-reply tests get to see it.
        co_await task;
    };
}

} // namespace

// Needed for `addColumn<Call>` and `QFETCH`; it has to be at global scope, hence after the unnamed
// namespace has closed.
Q_DECLARE_METATYPE(Call)

class LiveRepositoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operations_data();
    void operations();
    void activeSessionLookupIsShared();
    void sharedLookupSharesItsFailure();
    void invalidatedLookupKeepsTheLaterEntry();
    void signInChangesForgetLookups();
    void noRunningSessionIsNone();
    void malformedRepliesFail_data();
    void malformedRepliesFail();
    void errorParamsAndCodes();
};

void LiveRepositoryTest::operations_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("body"); // the exact body sent; empty: none
    QTest::addColumn<QString>("query");
    // Just the content of the reply: `operations()` wraps it in an envelope before serving it.
    QTest::addColumn<Json>("content");

    // Shortens the rows whose call returns a session. The lambdas passed in may take `auto &`,
    // since the conversion to `std::function` fixes the repository type.
    const auto session = [](auto call) { return discard<LiveSetlistSessionResponse>(call); };
    QTest::newRow("get session") << session([](auto &r) { return r.getSession(5); }) << u"GET"_s
                                 << u"/setlist/5/session"_s << QString() << QString()
                                 << sessionJson();
    QTest::newRow("start") << discard<LiveSetlistStartResponse>(
                                  [](auto &r) { return r.startSession(5); })
                           << u"POST"_s << u"/setlist/5/session/start"_s << QString() << QString()
                           << Json{{"session", sessionJson()}, {"already_active", false}};
    // These actions differ only in the last part of the path: all are POST without a body and
    // answer with a session.
    for (const char *action : {"join", "pause", "resume", "heartbeat", "leadership"}) {
        const QString name = QString::fromLatin1(action);
        // `name` is captured by value because the call runs later, in `operations()`, when the
        // loop variable is gone.
        Call call = session([name](LiveSetlistRepository &r) {
            if (name == "join"_L1)
                return r.joinSession(5);
            if (name == "pause"_L1)
                return r.pauseSession(5);
            if (name == "resume"_L1)
                return r.resumeSession(5);
            if (name == "heartbeat"_L1)
                return r.heartbeat(5);
            // Takes whatever the comparisons above did not match, which is "leadership" now. A new
            // action in the list needs its own branch, or it would call this method under another
            // path.
            return r.takeLeadership(5);
        });
        QTest::newRow(action) << call << u"POST"_s << u"/setlist/5/session/"_s + name << QString()
                              << QString() << sessionJson();
    }
    // Calls without a result need no `discard` and are wrapped in `Call` directly. Their reply
    // content is null, so these rows also show that null is accepted there.
    QTest::newRow("leave") << Call([](auto &r) { return r.leaveSession(5); }) << u"POST"_s
                           << u"/setlist/5/session/leave"_s << QString() << QString() << Json();
    QTest::newRow("stop") << Call([](auto &r) { return r.stopSession(5); }) << u"POST"_s
                          << u"/setlist/5/session/stop"_s << QString() << QString() << Json();
    QTest::newRow("invite all") << Call([](auto &r) { return r.inviteAll(5); }) << u"POST"_s
                                << u"/setlist/5/session/invite-all"_s << QString() << QString()
                                << Json();
    // Leaving out the steps must leave the key out of the body, not send it as null or 0. The next
    // row shows the negative value -2 going out as it is.
    QTest::newRow("state without steps")
        << session([](auto &r) { return r.updateState(5, 31); }) << u"PATCH"_s
        << u"/setlist/5/session/state"_s << uR"({"current_setlist_song_id":31})"_s << QString()
        << sessionJson();
    QTest::newRow("state with steps")
        << session([](auto &r) { return r.updateState(5, 31, -2); }) << u"PATCH"_s
        << u"/setlist/5/session/state"_s
        << uR"({"current_setlist_song_id":31,"current_transpose_steps":-2})"_s << QString()
        << sessionJson();
    QTest::newRow("request leadership")
        << discard<LeadershipRequestInfo>([](auto &r) { return r.requestLeadership(5); })
        << u"POST"_s << u"/setlist/5/session/leadership-requests"_s << QString() << QString()
        << leadershipRequest;
    QTest::newRow("accept leadership")
        << discard<LeadershipRequestInfo>([](auto &r) { return r.acceptLeadershipRequest(5, 3); })
        << u"POST"_s << u"/setlist/5/session/leadership-requests/3/accept"_s << QString()
        << QString() << leadershipRequest;
    // Rejecting yields no record and is answered with null, whereas accepting and cancelling
    // return the leadership request.
    QTest::newRow("reject leadership")
        << Call([](auto &r) { return r.rejectLeadershipRequest(5, 3); }) << u"POST"_s
        << u"/setlist/5/session/leadership-requests/3/reject"_s << QString() << QString() << Json();
    QTest::newRow("cancel leadership")
        << discard<LeadershipRequestInfo>([](auto &r) { return r.cancelLeadershipRequest(5, 3); })
        << u"POST"_s << u"/setlist/5/session/leadership-requests/3/cancel"_s << QString()
        << QString() << leadershipRequest;
    QTest::newRow("song requests")
        << discard<QList<SongRequestInfo>>([](auto &r) { return r.listSongRequests(5); })
        << u"GET"_s << u"/setlist/5/session/song-requests"_s << QString() << QString()
        << Json{{"requests", Json::array({songRequest})}};
    // The request body names the place "position", while the reply calls it "insertion_position".
    // As in the state rows, a reason that is not given is absent from the body.
    QTest::newRow("song request without reason") << discard<SongRequestInfo>([](auto &r) {
        return r.createSongRequest(5, 9, LiveSongRequestPosition::next);
    }) << u"POST"_s << u"/setlist/5/session/song-requests"_s
                                                 << uR"({"song_id":9,"position":"NEXT"})"_s
                                                 << QString() << songRequest;
    QTest::newRow("song request with reason")
        << discard<SongRequestInfo>([](auto &r) {
               return r.createSongRequest(5, 9, LiveSongRequestPosition::now, u"encore"_s);
           })
        << u"POST"_s << u"/setlist/5/session/song-requests"_s
        << uR"({"song_id":9,"position":"NOW","reason":"encore"})"_s << QString() << songRequest;
    QTest::newRow("accept song request")
        << discard<SongRequestInfo>([](auto &r) { return r.acceptSongRequest(5, 4); }) << u"POST"_s
        << u"/setlist/5/session/song-requests/4/accept"_s << QString() << QString() << songRequest;
    QTest::newRow("reject song request")
        << discard<SongRequestInfo>([](auto &r) { return r.rejectSongRequest(5, 4); }) << u"POST"_s
        << u"/setlist/5/session/song-requests/4/reject"_s << QString() << QString() << songRequest;
    // The call names no page, so the expected query records the defaults: limit 200, offset 0.
    // This is the only row with a query.
    QTest::newRow("audit")
        << discard<QList<LiveSessionAuditEntry>>([](auto &r) { return r.listAuditEntries(5); })
        << u"GET"_s << u"/setlist/5/session-audit"_s << QString() << u"limit=200&offset=0"_s
        << Json{{"events", Json::array({Json{{"id", 1}, {"event_type", "session_started"}}})}};
    QTest::newRow("running sessions")
        << discard<QList<ActiveLiveSessionSummary>>([](auto &r) { return r.listActiveSessions(); })
        << u"GET"_s << u"/setlist-sessions/live-sessions"_s << QString() << QString()
        << Json{{"sessions", Json::array({summaryItem(5, 10)})}};
}

void LiveRepositoryTest::operations()
{
    QFETCH(Call, call);
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(QString, body);
    QFETCH(QString, query);
    QFETCH(Json, content);
    LiveFixture f;
    // The reply has to be in place before the call starts. `method` and `path` are used again
    // below to look up what was sent.
    f.service.on(method, path, FakeReply::json(200, envelope(content)));
    const auto repository = f.container().read(liveSetlistRepositoryProvider);
    const auto outcome = settle(call(*repository));
    QVERIFY(outcome.finished);
    QVERIFY2(!outcome.error, "the call failed");
    const QList<RecordedRequest> sent = f.service.requests(method, path);
    // Exactly one request may go out; the check also guards the `first()` calls that follow.
    QCOMPARE(sent.size(), 1);
    // A null and an empty `QString` compare equal, so rows with `QString()` demand that no body
    // was sent.
    QCOMPARE(QString::fromUtf8(sent.first().body), body);
    QCOMPARE(sent.first().query.toString(), query);
}

void LiveRepositoryTest::activeSessionLookupIsShared()
{
    LiveFixture f;
    // The reply is held back so that the second call arrives while the first is still open; with
    // an immediate answer there would be nothing to share.
    f.service.on(u"GET"_s, u"/setlist/5/active-session"_s, FakeReply::noAnswer());
    const auto repository = f.container().read(liveSetlistRepositoryProvider);
    const auto first = start(repository->getActiveSession(5));
    const auto second = start(repository->getActiveSession(5));
    QVERIFY(f.service.waitForRequests(1));
    // Gives a wrongly sent second request time to arrive; without this the count could be taken
    // too early and pass by luck.
    f.settle();
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5/active-session"_s), 1);
    f.service.releaseHeld(FakeReply::json(200, envelope(summaryItem(5, 10))));
    QTRY_VERIFY(first->finished && second->finished);
    // There are two levels to unwrap: the call's outcome, and inside it the optional summary,
    // which may be none without any error.
    QCOMPARE((*first->value)->sessionId(), 10);
    QVERIFY(*first->value == *second->value);

    // Completed: the next call asks again.
    f.service.on(u"GET"_s, u"/setlist/5/active-session"_s,
                 FakeReply::json(200, envelope(summaryItem(5, 11))));
    // Session 11 can only come from the new reply, so this rules out a result remembered from the
    // first lookup, and the count of 2 confirms a second request.
    const auto third = settle(repository->getActiveSession(5));
    QCOMPARE((*third.value)->sessionId(), 11);
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5/active-session"_s), 2);
}

void LiveRepositoryTest::sharedLookupSharesItsFailure()
{
    LiveFixture f;
    f.service.on(u"GET"_s, u"/setlist/5/active-session"_s, FakeReply::noAnswer());
    const auto repository = f.container().read(liveSetlistRepositoryProvider);
    const auto first = start(repository->getActiveSession(5));
    const auto second = start(repository->getActiveSession(5));
    QVERIFY(f.service.waitForRequests(1));
    // One failed request has to reach both waiting callers, each with the service's error code,
    // which the lookup check then reports as terminal.
    f.service.releaseHeld(FakeReply::json(404, Json{{"code", "SETLIST_NOT_FOUND"}}));
    QTRY_VERIFY(first->finished && second->finished);
    QVERIFY(isTerminalLiveSessionLookupError(first->error));
    QVERIFY(isTerminalLiveSessionLookupError(second->error));
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5/active-session"_s), 1);
}

// Covers two lookups for the same set list that overlap because of an invalidation. The 300 ms
// delay leaves time to invalidate and ask again before the first answer arrives.
void LiveRepositoryTest::invalidatedLookupKeepsTheLaterEntry()
{
    LiveFixture f;
    // The first lookup answers after a moment; the one after the invalidation is held.
    f.service.onSequence(
        u"GET"_s, u"/setlist/5/active-session"_s,
        {FakeReply::json(200, envelope(summaryItem(5, 10))).after(std::chrono::milliseconds(300)),
         FakeReply::noAnswer()});
    const auto repository = f.container().read(liveSetlistRepositoryProvider);
    const auto old = start(repository->getActiveSession(5));
    QVERIFY(f.service.waitForRequests(1));
    // Makes the next caller start a request of its own although the first is still running. The
    // first is not cancelled: its caller still receives session 10 below.
    repository->invalidateActiveSession(5);
    const auto later = start(repository->getActiveSession(5));
    QVERIFY(f.service.waitForRequests(2));
    QTRY_VERIFY(old->finished);
    QCOMPARE((*old->value)->sessionId(), 10);
    // The old lookup's end left the later entry in place: a new caller joins it.
    const auto joined = start(repository->getActiveSession(5));
    f.settle();
    // If the first lookup had cleared the entry for set list 5 when it ended, without checking
    // whose entry it was, this caller would have sent a third request.
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5/active-session"_s), 2);
    f.service.releaseHeld(FakeReply::json(200, envelope(summaryItem(5, 11))));
    QTRY_VERIFY(later->finished && joined->finished);
    QCOMPARE((*joined->value)->sessionId(), 11);
}

void LiveRepositoryTest::signInChangesForgetLookups()
{
    LiveFixture f;
    f.service.on(u"GET"_s, u"/setlist/5/active-session"_s, FakeReply::noAnswer());
    const auto repository = f.container().read(liveSetlistRepositoryProvider);
    // Counts afresh on each call, so the checks below see the running total: 1 while shared, 2
    // after another user signs in, 3 after signing out.
    const auto asked = [&] { return f.service.count(u"GET"_s, u"/setlist/5/active-session"_s); };
    const auto first = start(repository->getActiveSession(5));
    QVERIFY(f.service.waitForRequests(1));
    // The same user again: the lookup is still shared.
    f.session().signIn(u"ann@example.com"_s);
    f.settle();
    // Must join the open request, since signing in as the same user again is not a change of user.
    const auto joined = start(repository->getActiveSession(5));
    f.settle();
    QCOMPARE(asked(), 1);
    f.session().signIn(u"jonas@example.com"_s);
    f.settle();
    // A lookup begun for one user must not answer another, so this call sends its own request even
    // though the first is still held.
    const auto other = start(repository->getActiveSession(5));
    QTRY_COMPARE(asked(), 2);
    f.session().signOut();
    f.settle();
    // Signing out counts as a change too, and the lookup made afterwards joins neither of the two
    // still open.
    const auto signedOut = start(repository->getActiveSession(5));
    QTRY_COMPARE(asked(), 3);
    // Ends the three held requests, which serve four callers. Only their completion is checked, so
    // that no task is left waiting when the fixture goes away.
    f.service.releaseHeld();
    QTRY_VERIFY(first->finished && joined->finished && other->finished && signedOut->finished);
}

void LiveRepositoryTest::noRunningSessionIsNone()
{
    LiveFixture f;
    // Null content is a valid answer meaning that no session is running: the call succeeds with
    // none, unlike the 404 above, which is an error.
    f.service.on(u"GET"_s, u"/setlist/5/active-session"_s, FakeReply::json(200, envelope(nullptr)));
    const auto repository = f.container().read(liveSetlistRepositoryProvider);
    const auto outcome = settle(repository->getActiveSession(5));
    QVERIFY(!outcome.error);
    QCOMPARE(*outcome.value, std::nullopt);
}

void LiveRepositoryTest::malformedRepliesFail_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    // The complete reply body, unlike the `content` column of `operations_data`, because one row
    // has to leave part of the envelope out.
    QTest::addColumn<Json>("body");
    // A missing "requests" key is an error and is not read as an empty list.
    QTest::newRow("song requests without their list")
        << discard<QList<SongRequestInfo>>([](auto &r) { return r.listSongRequests(5); })
        << u"GET"_s << u"/setlist/5/session/song-requests"_s << envelope(Json::object());
    // One bad element fails the entire list. The session record is more lenient with its presence
    // list, where elements that are not objects are skipped.
    QTest::newRow("a list element that is no object")
        << discard<QList<SongRequestInfo>>([](auto &r) { return r.listSongRequests(5); })
        << u"GET"_s << u"/setlist/5/session/song-requests"_s
        << envelope(Json{{"requests", Json::array({1})}});
    QTest::newRow("start without a session")
        << discard<LiveSetlistStartResponse>([](auto &r) { return r.startSession(5); }) << u"POST"_s
        << u"/setlist/5/session/start"_s << envelope(Json{{"already_active", true}});
    // The content itself is good; only the envelope around it is incomplete, and that is enough to
    // fail.
    QTest::newRow("meta missing") << discard<LiveSetlistSessionResponse>([](auto &r) {
        return r.getSession(5);
    }) << u"GET"_s << u"/setlist/5/session"_s
                                  << Json{{"content", sessionJson()}};
    QTest::newRow("session content a list")
        << discard<LiveSetlistSessionResponse>([](auto &r) { return r.getSession(5); }) << u"GET"_s
        << u"/setlist/5/session"_s << envelope(Json::array());
}

void LiveRepositoryTest::malformedRepliesFail()
{
    QFETCH(Call, call);
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(Json, body);
    LiveFixture f;
    f.service.on(method, path, FakeReply::json(200, body));
    const auto repository = f.container().read(liveSetlistRepositoryProvider);
    const auto outcome = settle(call(*repository));
    // The service answers with status 200, so the error has to come from decoding the body.
    // Checking for the type keeps a transport error from passing as the expected one.
    QVERIFY(outcome.errorAs<RecordFormatError>());
}

void LiveRepositoryTest::errorParamsAndCodes()
{
    LiveFixture f;
    // The replies are used up in order: the first join gets the 409 and the second the 429. The
    // code in the first has blanks around it, which must not prevent the match.
    f.service.onSequence(
        u"POST"_s, u"/setlist/5/session/join"_s,
        {FakeReply::json(409, Json{{"code", " SESSION_ALREADY_IN_OTHER "},
                                   {"params", {{"otherSetlistId", "7"}}}}),
         FakeReply::json(
             429, Json{{"code", "SESSION_LEADERSHIP_REQUEST_TOO_SOON"},
                       {"params", {{"retry_after_seconds", 4.5}, {"retryAfterSeconds", 9}}}})});
    const auto repository = f.container().read(liveSetlistRepositoryProvider);
    const auto other = settle(repository->joinSession(5));
    QVERIFY(hasLiveErrorCode(other.error, liveErrorCodes::alreadyInOther));
    // The service sent "otherSetlistId" with the text "7"; asking by the underscore name finds it
    // and reads it as a number.
    QCOMPARE(liveErrorIntParam(other.error, "other_setlist_id"), std::optional<qint64>(7));
    const auto soon = settle(repository->joinSession(5));
    // Both spellings are present here, and the one asked for wins: 4.5 cut to 4, not the 9 under
    // the other spelling.
    QCOMPARE(liveErrorIntParam(soon.error, "retry_after_seconds"), std::optional<qint64>(4));
    // Being asked to wait is temporary, so it must not count as terminal as the missing set list
    // does.
    QVERIFY(!isTerminalLiveSessionLookupError(soon.error));
}

QTEST_GUILESS_MAIN(LiveRepositoryTest)
#include "test_live_repository.moc"
