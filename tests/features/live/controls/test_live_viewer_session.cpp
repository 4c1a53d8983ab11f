/*
 * Runs the live set list viewer against scripted HTTP answers, socket events and a clock that
 * moves when told to, and checks the shown entry, the requests sent and the notices. Tests build
 * their own fixture, register the answers they need, open the viewer and wait for the join before
 * they act. The user is 7, so a fixture led by 7 tests the leader's side and the default one the
 * follower's. Timers are driven with advance, asynchronous work is awaited with waitUntil, and
 * settle leaves room for late work before a check that nothing more happened.
 */
#include "../live_task.h"
#include "features/setlists/application/setlists_overrides.h"
#include "live_viewer_fixture.h"
#include "notified_properties.h"
#include "shell/ports/setlists_port.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

using namespace test;

namespace {

// With join set, opening the viewer posts the join on its own, so no test calls a join itself. The
// tests that count join requests rely on that.
const SongPreviewLiveLaunch joining{.join = true};

// The viewer is expected to act on the code. The detail merely repeats it, and params carries what
// a code needs, such as retry_after_seconds or other_setlist_id.
Json errorBody(const char *code, Json params = Json::object())
{
    return Json{{"code", code}, {"detail", code}, {"params", std::move(params)}};
}

// Payload of a current_song_changed event. The song id is the entry id less 10, which fits the
// entries 11, 12 and 13 with their songs 1, 2 and 3: currentSong(13, -2) names entry 13, song 3
// and two steps down. An entry that breaks this pattern needs a payload of its own.
Json currentSong(qint64 setlistSongId, qint64 steps = 0, std::optional<qint64> loader = {})
{
    Json payload{{"current_setlist_song_id", setlistSongId},
                 {"current_song_id", setlistSongId - 10},
                 {"current_transpose_steps", steps}};
    // A missing key and a zero are different cases: zero is sent and must run as one second, while
    // a missing value leaves the length to the viewer.
    if (loader)
        payload["loader_seconds"] = *loader;
    return payload;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot once per row of the slot with the same
// name and the ending _data. A new test has to be declared here to be run. The class has no
// fields, so tests pass nothing on to one another.
class LiveViewerSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void joinLandsOnTheLeadersSongAtOnce();
    void leaderFollowsEachRevisionOnce();
    void countdownRunsItsClampedSeconds_data();
    void countdownRunsItsClampedSeconds();
    void lastMoveWithinACountdownDecides();
    void stayingOffersANewKeyAndSyncOnJumps();
    void sessionVanishingDuringTheInitialJoinKeepsTheViewer();
    void reorderKeepsTheSetlistSong();
    void removedSongLandsOnItsOldPlaceClamped();
    void conflictAsksLeavesAndJoinsOnce_data();
    void conflictAsksLeavesAndJoinsOnce();
    void leaderPublishesTheLaterOfTwoMoves();
    void movesDuringARequest_data();
    void movesDuringARequest();
    void followerNeverPublishes();
    void leaderOnlyRefusalReloadsOnce();
    void syncedFollowerIsGuarded();
    void twoPauseTapsSendOneRequest();
    void resumeConflictReloadsSilently();
    void endingFromTheBarClosesWithTheNotice();
    void exitDialogChoices_data();
    void exitDialogChoices();
    void secondCloseRequestDuringTheDialogIsRefused();
    void leadershipRequestCooldown();
    void tooSoonBlocksForTheServicesTime();
    void takeRefusedWhileLeaderActiveAsksInstead();
    void failedDeclineBringsThePanelBack();
    void aCountdownTickNotifiesOnlyItsTime_data();
    void aCountdownTickNotifiesOnlyItsTime();
    void leaderPositionBannerShowsFiveSeconds();
    void spacesSendNoReason();
    void nowAcceptMovesTheLeader();
    void acceptedSongJoinsTheLeadersSet();
    void onlyTheNewerRequestIsAnnounced();
    void addingASongPlacesIt_data();
    void addingASongPlacesIt();
    void addingASongRecountsTheHomeCard();
    void inviteAllTellsItsOutcome_data();
    void inviteAllTellsItsOutcome();
};

// The first song of a join is applied directly, with its key. The countdown is for changes that
// come later.
void LiveViewerSessionTest::joinLandsOnTheLeadersSongAtOnce()
{
    LiveViewerFixture f;
    // Has to be set before the viewer opens, because the join takes its state from here: leader 8,
    // entry 12, two steps up.
    f.session = LiveViewerFixture::sessionJson(8, 12, 2);
    f.open(joining);
    QVERIFY(f.live->showsLiveSetlistControls());
    QVERIFY(f.joined());
    QCOMPARE(f.count(u"POST"_s, u"/setlist/5/session/join"_s), 1);
    QCOMPARE(f.shownEntry(), 12);
    QCOMPARE(f.preview().transposeSteps, 2);
    QVERIFY(!f.live->follow()->pendingChange());
    QVERIFY(!f.live->canCurrentUserPublishLiveState());
    // A follower in sync may neither publish nor swipe away from the leader's song.
    QVERIFY(f.live->blocksSongSwipe());
}

// The leader's own viewer also moves when the session moves, but a given position is applied once.
// Otherwise any later event would pull the leader back from a song chosen by hand.
void LiveViewerSessionTest::leaderFollowsEachRevisionOnce()
{
    LiveViewerFixture f(7);
    f.open(joining);
    // The tests that push socket events call foreground before they wait for the join. Keep that
    // order in new ones.
    QVERIFY(f.foreground());
    QVERIFY(f.joined());
    QCOMPARE(f.shownEntry(), 12);
    // The first argument names the event and the last is a number that grows with each event in a
    // test.
    f.send("e1", "current_song_changed", currentSong(13), 2);
    QVERIFY(f.waitUntil([&] { return f.shownEntry() == 13; }));
    // Moved by hand; a state change without a new revision leaves it there.
    f.host.liveHostNotifier()->goToContextIndex(0);
    f.send("e2", "pause_started", Json::object(), 3);
    QVERIFY(f.waitUntil([&] { return f.holder().current().isPaused(); }));
    // A wrong jump back to entry 13 would come after the pause is seen, so the check waits for
    // late work first. Entry 11 is index 0, the place chosen by hand.
    f.settle();
    QCOMPARE(f.shownEntry(), 11);
}

// Both rows lie outside the allowed range, one below and one above, and so hit the two ends of the
// clamp: 0 becomes 1 and 60 becomes 30.
void LiveViewerSessionTest::countdownRunsItsClampedSeconds_data()
{
    QTest::addColumn<qint64>("loader");
    QTest::addColumn<int>("seconds");
    QTest::newRow("0 s runs 1 s") << qint64(0) << 1;
    QTest::newRow("60 s runs 30 s") << qint64(60) << 30;
}

// Checks the clamped length twice: as the number the pending change reports, and as the moment at
// which the song really changes.
void LiveViewerSessionTest::countdownRunsItsClampedSeconds()
{
    QFETCH(qint64, loader);
    QFETCH(int, seconds);
    LiveViewerFixture f;
    f.open(joining);
    QVERIFY(f.foreground());
    QVERIFY(f.joined());
    f.send("e1", "current_song_changed", currentSong(13, 0, loader), 2);
    QVERIFY(f.waitUntil([&] { return f.live->follow()->pendingChange().has_value(); }));
    QCOMPARE(f.live->follow()->pendingChange()->seconds, seconds);
    // The key is built from the target entry and its steps, here 13 and 0, so a different song or
    // key gives a different surface.
    QCOMPARE(f.live->bottomSurfaceKey(), u"live-change-song-13-0"_s);
    // Stops a tenth of a second short and then steps a tenth past the end. For 30 s that is 29.9 s
    // with entry 12 still shown and 30.1 s with entry 13.
    f.advance(std::chrono::seconds(seconds) - 100ms);
    QCOMPARE(f.shownEntry(), 12);
    f.advance(200ms);
    QCOMPARE(f.shownEntry(), 13);
    QVERIFY(!f.live->follow()->pendingChange());
}

// The viewer shows 12. A move to 13 starts a countdown, a move to 11 changes its target while it
// runs, and a move to 12 cancels it, as that song is already on screen.
void LiveViewerSessionTest::lastMoveWithinACountdownDecides()
{
    LiveViewerFixture f;
    f.open(joining);
    QVERIFY(f.foreground());
    QVERIFY(f.joined());
    f.send("e1", "current_song_changed", currentSong(13), 2);
    QVERIFY(f.waitUntil([&] { return f.live->follow()->pendingChange().has_value(); }));
    // Two seconds in, the countdown still runs, so the next event meets a pending change and has
    // to replace it.
    f.advance(2s);
    f.send("e2", "current_song_changed", currentSong(11), 3);
    QVERIFY(
        f.waitUntil([&] { return f.live->follow()->pendingChange()->targetSetlistSongId == 11; }));
    f.send("e3", "current_song_changed", currentSong(12), 4);
    QVERIFY(f.waitUntil([&] { return !f.live->follow()->pendingChange(); }));
    // Long enough for either of the dropped countdowns to have run out, so a timer left behind
    // would show as a jump to 13 or 11.
    f.advance(10s);
    QCOMPARE(f.shownEntry(), 12);
}

// Staying declines one change, meaning a song together with its key. It does not leave sync for
// good, so the leader's next change is offered again.
void LiveViewerSessionTest::stayingOffersANewKeyAndSyncOnJumps()
{
    LiveViewerFixture f;
    f.open(joining);
    QVERIFY(f.foreground());
    QVERIFY(f.joined());
    f.send("e1", "current_song_changed", currentSong(13), 2);
    QVERIFY(f.waitUntil([&] { return f.live->follow()->pendingChange().has_value(); }));
    f.live->follow()->stay();
    f.advance(10s);
    QCOMPARE(f.shownEntry(), 12);
    // The same change is not offered again; a new key of that song is.
    f.send("e2", "current_song_changed", currentSong(13, -2), 3);
    QVERIFY(f.waitUntil([&] { return f.live->follow()->pendingChange().has_value(); }));
    QCOMPARE(f.live->follow()->pendingChange()->transposeSteps, -2);
    f.live->follow()->stay();
    // Turning sync back on goes to the leader's song and key at once, without a countdown, even
    // though that change was declined just before. The checks below therefore do not wait.
    f.live->follow()->setSyncEnabled(false);
    f.live->follow()->setSyncEnabled(true);
    QCOMPARE(f.shownEntry(), 13);
    QCOMPARE(f.preview().transposeSteps, -2);
}

// A join answered with 404 means that the session is gone, not that the viewer has failed. It
// stays open as a plain viewer, without live controls.
void LiveViewerSessionTest::sessionVanishingDuringTheInitialJoinKeepsTheViewer()
{
    LiveViewerFixture f;
    f.service.on(u"POST"_s, u"/setlist/5/session/join"_s,
                 FakeReply::json(404, errorBody("SESSION_NOT_ACTIVE")));
    f.open(joining);
    // joining is false before the join starts as well as after it ends. The count of one request
    // tells the two apart, so the wait cannot pass too early.
    QVERIFY(f.waitUntil([&] {
        return !f.live->join()->joining() && f.live->hasStartedOrJoinedLiveSession() == false &&
               f.count(u"POST"_s, u"/setlist/5/session/join"_s) == 1 &&
               !f.live->showsLiveSetlistControls();
    }));
    // The user was never in the session, so the viewer must not close or announce an end, unlike
    // when a running session is ended from the bar.
    QCOMPARE(f.host.closes, 0);
    QVERIFY(f.toastMessages.contains(u"The live session has ended"_s) == false);
}

// The viewer keeps its place by entry id while the order around it changes.
void LiveViewerSessionTest::reorderKeepsTheSetlistSong()
{
    LiveViewerFixture f;
    f.open(joining);
    QVERIFY(f.foreground());
    QVERIFY(f.joined());
    // Replaced before the event is sent, because the event carries no order: the viewer has to
    // read the list again and must then find the new one.
    f.entries = Json::array({entryJson(13, 3, 0), entryJson(12, 2, 1), entryJson(11, 1, 2)});
    f.send("e1", "song_reordered", Json::object(), 2);
    QVERIFY(f.waitUntil([&] { return f.host.entries == QList<qint64>{13, 12, 11}; }));
    QCOMPARE(f.shownEntry(), 12);
    // The songs have to be reordered along with the entries, as index i in one list belongs to
    // index i in the other.
    QCOMPARE(f.host.songs, (QList<qint64>{3, 2, 1}));
}

// When the shown entry is removed, the viewer keeps its index, limited to the last one left. Entry
// 13 was at index 2, two entries remain, so it lands on index 1, which is entry 12.
void LiveViewerSessionTest::removedSongLandsOnItsOldPlaceClamped()
{
    LiveViewerFixture f;
    f.open(joining, 13);
    QVERIFY(f.foreground());
    QVERIFY(f.joined());
    // Sync goes off first, since in sync the leader's entry would decide the place. The join has
    // moved the viewer to 12, so the next line takes it back to 13.
    f.live->follow()->setSyncEnabled(false);
    f.host.liveHostNotifier()->goToContextIndex(2);
    QCOMPARE(f.shownEntry(), 13);
    f.entries = Json::array({entryJson(11, 1, 0), entryJson(12, 2, 1)});
    f.send("e1", "song_removed", Json::object(), 2);
    QVERIFY(f.waitUntil([&] { return f.host.entries == QList<qint64>{11, 12}; }));
    QCOMPARE(f.shownEntry(), 12);
}

// The id of the other set list may come as text or as a number with a fraction part of zero. Both
// must end up as 42 in the leave path. Text that is no integer gives no session to leave, so
// nothing is asked.
void LiveViewerSessionTest::conflictAsksLeavesAndJoinsOnce_data()
{
    QTest::addColumn<Json>("other");
    QTest::addColumn<bool>("asks");
    QTest::newRow("text 42") << Json("42") << true;
    QTest::newRow("number 42.0") << Json(42.0) << true;
    QTest::newRow("no integer") << Json("forty-two") << false;
}

// Joining while in another session asks the user, leaves that session and tries the join one more
// time. Without a usable id it stops after the first attempt with a notice.
void LiveViewerSessionTest::conflictAsksLeavesAndJoinsOnce()
{
    QFETCH(Json, other);
    QFETCH(bool, asks);
    LiveViewerFixture f;
    int joins = 0;
    f.service.on(u"POST"_s, u"/setlist/5/session/join"_s, [&](const RecordedRequest &) {
        // The first attempt is refused and later ones succeed, so the final count shows whether
        // there was one retry, none or a loop.
        if (joins++ == 0) {
            return FakeReply::json(
                409, errorBody("SESSION_ALREADY_IN_OTHER", Json{{"other_setlist_id", other}}));
        }
        return FakeReply::json(200, envelope(f.session));
    });
    f.service.on(u"POST"_s, u"/setlist/42/session/leave"_s,
                 FakeReply::json(200, envelope(Json::object())));
    f.answers.insert(u"ConfirmationDialog.qml"_s, true);
    f.open(joining);
    // Waits for at least one join as well, because joining is also false before the first request
    // is made.
    QVERIFY(f.waitUntil([&] { return !f.live->join()->joining() && joins >= 1; }));
    f.settle();
    QCOMPARE(f.dialogs.size(), asks ? 1 : 0);
    QCOMPARE(f.count(u"POST"_s, u"/setlist/42/session/leave"_s), asks ? 1 : 0);
    QCOMPARE(joins, asks ? 2 : 1);
    QCOMPARE(f.live->isLive(), asks);
    if (!asks)
        QVERIFY(!f.toastMessages.isEmpty());
}

// Moves are held back for 180 ms and a new move starts that time again, so skipping through songs
// sends just the last one.
void LiveViewerSessionTest::leaderPublishesTheLaterOfTwoMoves()
{
    LiveViewerFixture f(7);
    f.open(joining);
    QVERIFY(f.joined());
    QVERIFY(f.live->canCurrentUserPublishLiveState());
    // The first argument says whether the user may publish, the second is the index to go to.
    f.host.goToAdjacentSong(true, 0);
    f.advance(100ms);
    f.host.goToAdjacentSong(true, 2);
    // The second move came at 100 ms, so this stops at 279 ms. Had the first move's timer kept
    // running, entry 11 would have gone out at 180 ms. The next step, to 289 ms, passes the
    // restarted delay.
    f.advance(179ms);
    QCOMPARE(f.count(u"PATCH"_s, u"/setlist/5/session/state"_s), 0);
    f.advance(10ms);
    QVERIFY(f.waitUntil([&] { return f.count(u"PATCH"_s, u"/setlist/5/session/state"_s) == 1; }));
    QCOMPARE(f.service.requests(u"PATCH"_s, u"/setlist/5/session/state"_s)
                 .first()
                 .json()["current_setlist_song_id"],
             13);
    // A move onto the song the session already shows sends nothing.
    QVERIFY(
        f.waitUntil([&] { return f.holder().current().session()->currentSetlistSongId() == 13; }));
    f.host.goToAdjacentSong(true, 2);
    // Well past the delay, so a count that is still one means that nothing was sent rather than
    // that it is still waiting.
    f.advance(500ms);
    QCOMPARE(f.count(u"PATCH"_s, u"/setlist/5/session/state"_s), 1);
}

// The sent column lists the entries of all state requests in order, starting with the held one for
// 11. After moves to index 2 and back to 0 the leader stands on 11 again, which the answer
// confirms, so no second request is needed.
void LiveViewerSessionTest::movesDuringARequest_data()
{
    QTest::addColumn<QList<int>>("movesDuringRequest");
    QTest::addColumn<QList<qint64>>("sent");
    QTest::newRow("a move goes right after the request") << QList<int>{2} << QList<qint64>{11, 13};
    QTest::newRow("a move back to the song in flight sends nothing")
        << QList<int>{2, 0} << QList<qint64>{11};
}

// The first PATCH is held while the leader moves on; its answer decides what follows, without
// a new debounce.
void LiveViewerSessionTest::movesDuringARequest()
{
    QFETCH(QList<int>, movesDuringRequest);
    QFETCH(QList<qint64>, sent);
    LiveViewerFixture f(7);
    f.open(joining);
    QVERIFY(f.joined());
    const QString path = u"/setlist/5/session/state"_s;
    // Keeps the first request open until it is released below, which gives the test a fixed window
    // in which to move.
    f.service.on(u"PATCH"_s, path, FakeReply::noAnswer());
    f.host.goToAdjacentSong(true, 0);
    f.advance(180ms);
    QVERIFY(f.waitUntil([&] { return f.service.openHeld() == 1; }));
    // The moves are 100 ms apart, less than the delay, so in the row with two moves the second one
    // overtakes the first.
    for (const int index : movesDuringRequest) {
        f.host.goToAdjacentSong(true, index);
        f.advance(100ms);
    }
    // The debounce ran out while the request was out: nothing more went.
    f.advance(300ms);
    QCOMPARE(f.count(u"PATCH"_s, path), 1);
    // The answer confirms the song of the held request, entry 11 with song 1. The viewer compares
    // it with where the leader stands now to decide whether to send again.
    f.session["session"]["current_setlist_song_id"] = 11;
    f.session["session"]["current_song_id"] = 1;
    f.session["session"]["state_version"] = 2;
    // Registered before the held request is released, because the follow-up may go out at once and
    // would otherwise be held too.
    f.service.on(u"PATCH"_s, path, FakeReply::json(200, envelope(f.session)));
    f.service.releaseHeld(FakeReply::json(200, envelope(f.session)));
    // Without moving the clock: the newer song is sent as soon as the answer is in.
    QVERIFY(
        f.waitUntil([&] { return f.count(u"PATCH"_s, path) == sent.size() && !f.live->isBusy(); }));
    // Gives a surplus request time to appear before the bodies are compared.
    f.settle();
    QList<qint64> bodies;
    for (const RecordedRequest &request : f.service.requests(u"PATCH"_s, path))
        bodies.append(request.json()["current_setlist_song_id"].get<qint64>());
    QCOMPARE(bodies, sent);
}

// With sync off a follower may browse freely, both through the host and through the navigation,
// but no such move may reach the session.
void LiveViewerSessionTest::followerNeverPublishes()
{
    LiveViewerFixture f;
    f.open(joining);
    QVERIFY(f.joined());
    f.live->follow()->setSyncEnabled(false);
    // Passes the follower's real permission, which is false, instead of a fixed value, so the test
    // covers that decision too.
    f.host.goToAdjacentSong(f.live->canCurrentUserPublishLiveState(), 0);
    f.live->navigation()->apply(2);
    f.advance(1s);
    QCOMPARE(f.shownEntry(), 13);
    QCOMPARE(f.count(u"PATCH"_s, u"/setlist/5/session/state"_s), 0);
}

// A refusal with SESSION_LEADER_ONLY means that the viewer's idea of who leads is out of date. It
// tells the user and reads the session again, once, to learn the new leader.
void LiveViewerSessionTest::leaderOnlyRefusalReloadsOnce()
{
    LiveViewerFixture f(7);
    f.service.on(u"PATCH"_s, u"/setlist/5/session/state"_s,
                 FakeReply::json(403, errorBody("SESSION_LEADER_ONLY")));
    f.open(joining);
    QVERIFY(f.joined());
    // Taken after the join, since opening the viewer may read the session as well. The test is
    // about the one read that the refusal adds.
    const int loads = f.count(u"GET"_s, u"/setlist/5/session"_s);
    // Leadership passes to 8 on the service alone. The viewer still believes that 7 leads and
    // therefore tries to publish the move below.
    f.session = LiveViewerFixture::sessionJson(8, 12);
    f.host.goToAdjacentSong(true, 0);
    f.advance(200ms);
    QVERIFY(f.waitUntil(
        [&] { return f.toastMessages.contains(u"The song could not be sent to the session"_s); }));
    QVERIFY(f.waitUntil([&] { return !f.live->isSessionLeader(); }));
    QCOMPARE(f.count(u"GET"_s, u"/setlist/5/session"_s), loads + 1);
}

// While in sync, actions that belong to the leader are stopped. With sync off the same calls are
// let through.
void LiveViewerSessionTest::syncedFollowerIsGuarded()
{
    LiveViewerFixture f;
    f.open(joining);
    QVERIFY(f.joined());
    f.host.liveHostNotifier()->goToContextIndex(0);
    // True means that the action was stopped. The guard also explains why and puts the viewer back
    // on the leader's entry, 12, after the move to index 0 above.
    QVERIFY(f.live->guardCurrentSyncedParticipantAction(u"sets.live_transpose_leader_only"_s));
    QCOMPARE(f.lastToast(), u"Only the leader changes the key while you follow"_s);
    QCOMPARE(f.shownEntry(), 12);
    QVERIFY(!f.live->navigation()->select(0));
    f.live->follow()->setSyncEnabled(false);
    QVERIFY(!f.live->guardCurrentSyncedParticipantAction(u"sets.live_transpose_leader_only"_s));
    QVERIFY(f.live->navigation()->select(0));
}

// The second tap arrives while the first request is still out and is dropped. Sent as well, it
// would reach a session that is already paused.
void LiveViewerSessionTest::twoPauseTapsSendOneRequest()
{
    LiveViewerFixture f(7);
    f.open(joining);
    QVERIFY(f.joined());
    // The argument is the state the session is in now: false asks for a pause and true for a
    // resume.
    f.live->exit()->togglePause(false);
    f.live->exit()->togglePause(false);
    // The pause is not shown ahead of the service's answer.
    QVERIFY(f.live->exit()->paused() == false);
    QVERIFY(f.waitUntil([&] { return !f.live->isBusy(); }));
    QCOMPARE(f.count(u"POST"_s, u"/setlist/5/session/pause"_s), 1);
}

// The refusal says that the session is already running, which is what the user wanted. The viewer
// just reads the state again and shows no notice.
void LiveViewerSessionTest::resumeConflictReloadsSilently()
{
    LiveViewerFixture f(7);
    f.service.on(u"POST"_s, u"/setlist/5/session/resume"_s,
                 FakeReply::json(409, errorBody("SESSION_NOT_PAUSED")));
    f.open(joining);
    QVERIFY(f.joined());
    const int loads = f.count(u"GET"_s, u"/setlist/5/session"_s);
    const int toasts = int(f.toastMessages.size());
    f.live->exit()->togglePause(true);
    QVERIFY(f.waitUntil([&] { return f.count(u"GET"_s, u"/setlist/5/session"_s) == loads + 1; }));
    // A notice could follow the read, so late work is let through before the count is compared.
    f.settle();
    QCOMPARE(f.toastMessages.size(), toasts);
}

// Ending from the bar asks first, then stops the session, shows the notice and has the viewer
// close itself.
void LiveViewerSessionTest::endingFromTheBarClosesWithTheNotice()
{
    LiveViewerFixture f(7);
    f.service.on(u"POST"_s, u"/setlist/5/session/stop"_s,
                 FakeReply::json(200, envelope(Json::object())));
    f.answers.insert(u"ConfirmationDialog.qml"_s, true);
    f.open(joining);
    QVERIFY(f.joined());
    f.live->exit()->stop();
    QVERIFY(f.waitUntil([&] { return f.host.closes == 1; }));
    QVERIFY(f.dialogs.first().startsWith(u"ConfirmationDialog.qml The session ends"_s));
    QVERIFY(f.toastMessages.contains(u"The live session has ended"_s));
    // The end can reach the viewer in more than one way, so this makes sure that the close is not
    // asked for a second time.
    f.settle();
    QCOMPARE(f.host.closes, 1);
}

// An empty path means that the row does not check for a request. The last column is the result the
// caller waits for: whether the viewer may close. An empty choice stands for a dialog that was
// dismissed.
void LiveViewerSessionTest::exitDialogChoices_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("mayClose");
    QTest::newRow("end") << u"endLive"_s << u"/setlist/5/session/stop"_s << true;
    QTest::newRow("leave") << u"leaveLive"_s << u"/setlist/5/session/leave"_s << true;
    QTest::newRow("close view") << u"closeView"_s << QString() << true;
    QTest::newRow("dismissed") << QString() << QString() << false;
}

void LiveViewerSessionTest::exitDialogChoices()
{
    QFETCH(QString, choice);
    QFETCH(QString, path);
    QFETCH(bool, mayClose);
    LiveViewerFixture f(7);
    for (const QString &action : {u"/stop"_s, u"/leave"_s}) {
        f.service.on(u"POST"_s, u"/setlist/5/session"_s + action,
                     FakeReply::json(200, envelope(Json::object())));
    }
    // Without an entry in answers the dialog returns no choice, which is how the dismissed row
    // works.
    if (!choice.isEmpty())
        f.answers.insert(u"LiveExitDialog.qml"_s, choice);
    f.open(joining);
    QVERIFY(f.joined());
    // Starts as the opposite of the expected result, so a run that ends without setting it fails
    // the check. The coroutine writes to it by reference, hence the wait for done before it is
    // read.
    bool closes = !mayClose;
    auto [outcome, keep] =
        test::run([&]() -> QCoro::Task<> { closes = co_await f.live->handleLiveSetlistExit(); });
    QVERIFY(f.waitUntil([&] { return outcome->done; }));
    QCOMPARE(closes, mayClose);
    f.settle();
    if (!path.isEmpty())
        QCOMPARE(f.count(u"POST"_s, path), 1);
    // The viewer closes through its close request, once, and never with the ended notice.
    QCOMPARE(f.host.closes, 0);
    QVERIFY(!f.toastMessages.contains(u"The live session has ended"_s));
}

// While the exit dialog is open, another close request is refused instead of opening a second
// dialog or waiting for the first.
void LiveViewerSessionTest::secondCloseRequestDuringTheDialogIsRefused()
{
    LiveViewerFixture f(7);
    f.answers.insert(u"LiveExitDialog.qml"_s, u"closeView"_s);
    // The dialog answers after a second on the test's clock, so it is still open when the second
    // request comes.
    f.answerAfter.insert(u"LiveExitDialog.qml"_s, 1s);
    f.open(joining);
    QVERIFY(f.joined());
    auto first = test::run([&]() -> QCoro::Task<> { co_await f.live->handleLiveSetlistExit(); });
    // Starts as true, so that the check for false proves that the call has set it.
    bool second = true;
    auto other =
        test::run([&]() -> QCoro::Task<> { second = co_await f.live->handleLiveSetlistExit(); });
    // The clock has not moved yet and the first dialog is still open, so the second call must have
    // returned without waiting for it.
    QVERIFY(f.waitUntil([&] { return other.first->done; }));
    QVERIFY(!second);
    f.advance(1s);
    QVERIFY(f.waitUntil([&] { return first.first->done; }));
    QCOMPARE(f.dialogs.size(), 1);
}

// After a request the viewer itself holds back the next one for a time between 14 and 16 seconds.
// A tap at 14 s gives a notice and no request, a tap at 16 s is sent.
void LiveViewerSessionTest::leadershipRequestCooldown()
{
    LiveViewerFixture f;
    f.service.on(u"POST"_s, u"/setlist/5/session/leadership-requests"_s,
                 FakeReply::json(200, envelope(Json{{"id", 70}, {"requested_by_user_id", 7}})));
    f.open(joining);
    QVERIFY(f.joined());
    f.live->leadership()->request();
    QVERIFY(f.waitUntil(
        [&] { return f.count(u"POST"_s, u"/setlist/5/session/leadership-requests"_s) == 1; }));
    f.settle();
    f.advance(14s);
    f.live->leadership()->request();
    f.settle();
    QCOMPARE(f.count(u"POST"_s, u"/setlist/5/session/leadership-requests"_s), 1);
    QCOMPARE(f.lastToast(),
             u"You asked to lead a moment ago. Wait a little before asking again."_s);
    f.advance(2s);
    f.live->leadership()->request();
    QVERIFY(f.waitUntil(
        [&] { return f.count(u"POST"_s, u"/setlist/5/session/leadership-requests"_s) == 2; }));
}

// The service's waiting time takes the place of the viewer's own. With 40 s given, a tap at 39 s
// is held back although the usual wait is long over, and a tap at 41 s is sent.
void LiveViewerSessionTest::tooSoonBlocksForTheServicesTime()
{
    LiveViewerFixture f;
    f.service.on(u"POST"_s, u"/setlist/5/session/leadership-requests"_s,
                 FakeReply::json(429, errorBody("SESSION_LEADERSHIP_REQUEST_TOO_SOON",
                                                Json{{"retry_after_seconds", 40}})));
    f.open(joining);
    QVERIFY(f.joined());
    f.live->leadership()->request();
    QVERIFY(f.waitUntil(
        [&] { return f.count(u"POST"_s, u"/setlist/5/session/leadership-requests"_s) == 1; }));
    f.settle();
    f.advance(39s);
    f.live->leadership()->request();
    f.settle();
    QCOMPARE(f.count(u"POST"_s, u"/setlist/5/session/leadership-requests"_s), 1);
    f.advance(2s);
    f.live->leadership()->request();
    QVERIFY(f.waitUntil(
        [&] { return f.count(u"POST"_s, u"/setlist/5/session/leadership-requests"_s) == 2; }));
}

// Taking the lead is refused while the leader is active, so the viewer goes on by itself to ask
// the leader for it.
void LiveViewerSessionTest::takeRefusedWhileLeaderActiveAsksInstead()
{
    LiveViewerFixture f;
    f.service.on(u"POST"_s, u"/setlist/5/session/leadership"_s,
                 FakeReply::json(409, errorBody("SESSION_LEADER_STILL_ACTIVE")));
    f.service.on(u"POST"_s, u"/setlist/5/session/leadership-requests"_s,
                 FakeReply::json(200, envelope(Json{{"id", 70}, {"requested_by_user_id", 7}})));
    f.open(joining);
    QVERIFY(f.joined());
    const int toasts = int(f.toastMessages.size());
    f.live->leadership()->take();
    QVERIFY(f.waitUntil(
        [&] { return f.count(u"POST"_s, u"/setlist/5/session/leadership-requests"_s) == 1; }));
    f.settle();
    // Only the still-active notice; the silent request shows no success.
    QCOMPARE(f.toastMessages.size(), toasts + 1);
    QCOMPARE(f.lastToast(), u"The leader is still active in this session."_s);
}

// Declining hides the panel at once, before the service has answered. If the service fails, the
// request is still open and has to come back, or the leader could no longer answer it.
void LiveViewerSessionTest::failedDeclineBringsThePanelBack()
{
    LiveViewerFixture f(7);
    f.session = LiveViewerFixture::sessionJson(7, 12);
    f.session["pending_leadership_requests"] =
        Json::array({Json{{"id", 70}, {"requested_by_user_id", 8}, {"countdown_seconds", 12}}});
    f.service.on(u"POST"_s, u"/setlist/5/session/leadership-requests/70/reject"_s,
                 FakeReply::json(500, errorBody("BOOM")));
    f.open(joining);
    QVERIFY(f.foreground());
    QVERIFY(f.joined());
    QVERIFY(f.waitUntil([&] { return f.live->bottomSurfaceKey() == u"incoming-leadership-70"_s; }));
    // The session gives the countdown in seconds and the viewer keeps it in milliseconds, so 12
    // becomes 12000.
    QCOMPARE(f.live->leadership()->incomingRemaining(), 12000.0);
    const qsizetype toasts = f.toastMessages.size();
    f.live->leadership()->reject();
    // Checked without a wait: the normal bar is back while the decline is still on its way.
    QCOMPARE(f.live->bottomSurfaceKey(), u"live-bar"_s);
    QVERIFY(f.waitUntil([&] { return f.toastMessages.size() > toasts; }));
    // The next update brings it back (the heartbeat here).
    f.advance(16s);
    // The failed decline changed nothing in the session, which still lists request 70, so the next
    // read offers it again.
    QVERIFY(f.waitUntil([&] { return f.live->bottomSurfaceKey() == u"incoming-leadership-70"_s; }));
}

// `leader` leads, `requester` asked to lead: the user (7) sees the countdown as `side`.
void LiveViewerSessionTest::aCountdownTickNotifiesOnlyItsTime_data()
{
    QTest::addColumn<qint64>("leader");
    QTest::addColumn<qint64>("requester");
    QTest::addColumn<QString>("side");
    QTest::newRow("the leader answers") << qint64(7) << qint64(8) << u"incoming"_s;
    QTest::newRow("the requester waits") << qint64(8) << qint64(7) << u"outgoing"_s;
}

void LiveViewerSessionTest::aCountdownTickNotifiesOnlyItsTime()
{
    QFETCH(qint64, leader);
    QFETCH(qint64, requester);
    QFETCH(QString, side);
    LiveViewerFixture f(leader);
    f.session = LiveViewerFixture::sessionJson(leader, 12);
    // An absolute time taken from the fixture's clock, 12 s ahead. Moving that clock by one second
    // must therefore leave exactly 11000 ms.
    const QString expires = f.clock().now().addSecs(12).toUTC().toString(Qt::ISODateWithMs);
    f.session["pending_leadership_requests"] = Json::array({Json{
        {"id", 70}, {"requested_by_user_id", requester}, {"expires_at", expires.toStdString()}}});
    f.open(joining);
    QVERIFY(f.foreground());
    QVERIFY(f.joined());
    // The property is read by its name, incomingRemaining or outgoingRemaining, so one body serves
    // both sides.
    const QString remaining = side + u"Remaining"_s;
    QVERIFY(f.waitUntil([&] { return f.live->bottomSurfaceKey() == side + u"-leadership-70"_s; }));
    QCOMPARE(f.live->leadership()->property(qPrintable(remaining)).toDouble(), 12000.0);

    // Created once the panel is up, so that it records the changes of the tick and not those of
    // the join.
    NotifiedProperties notified(f.live.get());
    f.advance(1s);
    QCOMPARE(f.live->leadership()->property(qPrintable(remaining)).toDouble(), 11000.0);
    // A second name in this list would mean that a tick also makes other parts of the view update,
    // once a second for as long as the countdown runs.
    QCOMPARE(notified.names(), QStringList{u"leadership."_s + remaining});
}

// With sync off, the leader's moves are shown in a banner for five seconds and leave the
// follower's own song alone.
void LiveViewerSessionTest::leaderPositionBannerShowsFiveSeconds()
{
    LiveViewerFixture f;
    f.open(joining);
    QVERIFY(f.foreground());
    QVERIFY(f.joined());
    f.live->follow()->setSyncEnabled(false);
    f.send("e1", "current_song_changed", currentSong(13), 2);
    QVERIFY(f.waitUntil([&] { return f.live->banner()->visible(); }));
    // The key joins set list 5 and entry 13.
    QCOMPARE(f.live->bottomSurfaceKey(), u"leader-position-5:13"_s);
    QCOMPARE(f.live->banner()->title(), u"Song 3"_s);
    // 4.9 s lies just inside the five seconds and the next step, to 5.1 s, just outside.
    f.advance(4900ms);
    QVERIFY(f.live->banner()->visible());
    f.advance(200ms);
    QVERIFY(!f.live->banner()->visible());
    // The session still stands on entry 13 after the banner has gone. Late work must not bring the
    // same position up again.
    f.settle();
    QVERIFY(!f.live->banner()->visible());
    // The next position shows again; dismissing suppresses that one only.
    f.send("e2", "current_song_changed", currentSong(11), 3);
    QVERIFY(f.waitUntil([&] { return f.live->banner()->visible(); }));
    f.live->banner()->dismiss();
    f.settle();
    QVERIFY(!f.live->banner()->visible());
    // Entry 13 had its banner at the start, yet it shows again, because the leader has been
    // elsewhere in between.
    f.send("e3", "current_song_changed", currentSong(13), 4);
    QVERIFY(f.waitUntil([&] { return f.live->banner()->visible(); }));
}

// A reason made of spaces counts as no reason. The request still goes out.
void LiveViewerSessionTest::spacesSendNoReason()
{
    LiveViewerFixture f;
    f.service.on(u"POST"_s, u"/setlist/5/session/song-requests"_s,
                 FakeReply::json(200, envelope(Json{{"id", 90}, {"song_id", 30}})));
    f.open(joining);
    QVERIFY(f.joined());
    f.live->requests()->submit(
        {{u"songId"_s, 30}, {u"position"_s, u"NEXT"_s}, {u"reason"_s, u"   "_s}});
    QVERIFY(f.waitUntil(
        [&] { return f.count(u"POST"_s, u"/setlist/5/session/song-requests"_s) == 1; }));
    const Json body =
        f.service.requests(u"POST"_s, u"/setlist/5/session/song-requests"_s).first().json();
    // A missing key and a null both mean that there is no reason, so either form passes.
    QVERIFY(!body.contains("reason") || body["reason"].is_null());
    QVERIFY(f.waitUntil([&] { return f.toastMessages.contains(u"Song request sent"_s); }));
}

// Accepting a request for NOW also moves the session, and the leader's own viewer has to go along.
void LiveViewerSessionTest::nowAcceptMovesTheLeader()
{
    LiveViewerFixture f(7);
    const Json request{{"id", 90},
                       {"song_id", 2},
                       {"song_title", "Song 2"},
                       {"insertion_position", "NOW"},
                       {"status", "PENDING"}};
    f.service.on(u"GET"_s, u"/setlist/5/session/song-requests"_s,
                 FakeReply::json(200, envelope(Json{{"requests", Json::array({request})}})));
    // The answer holds just the id and the new status. The new place is in the session, and the
    // viewer has to take it from there.
    f.service.on(
        u"POST"_s, u"/setlist/5/session/song-requests/90/accept"_s, [&](const RecordedRequest &) {
            f.session["session"]["current_setlist_song_id"] = 13;
            f.session["session"]["current_song_id"] = 3;
            f.session["session"]["state_version"] = 5;
            return FakeReply::json(200, envelope(Json{{"id", 90}, {"status", "ACCEPTED"}}));
        });
    f.open(joining);
    QVERIFY(f.joined());
    // The list must be loaded before its first request is taken below.
    QVERIFY(f.waitUntil([&] { return f.live->requests()->count() == 1; }));
    bool accepted = false;
    auto [outcome, keep] = test::run([&]() -> QCoro::Task<> {
        auto request = f.holder().current().songRequests().first();
        accepted = co_await f.live->requests()->runResolve(request, true);
    });
    QVERIFY(f.waitUntil([&] { return outcome->done; }));
    QVERIFY(accepted);
    QVERIFY(f.waitUntil([&] { return f.shownEntry() == 13; }));
}

// The service inserts the accepted song and tells every participant over the socket before it
// answers the leader: the leader's set has the song once the accept is through.
void LiveViewerSessionTest::acceptedSongJoinsTheLeadersSet()
{
    LiveViewerFixture f(7);
    const Json request{{"id", 91},
                       {"song_id", 4},
                       {"song_title", "Song 4"},
                       {"insertion_position", "NEXT"},
                       {"status", "PENDING"}};
    f.service.on(u"GET"_s, u"/setlist/5/session/song-requests"_s,
                 FakeReply::json(200, envelope(Json{{"requests", Json::array({request})}})));
    f.service.on(
        u"POST"_s, u"/setlist/5/session/song-requests/91/accept"_s, [&](const RecordedRequest &) {
            // The position NEXT puts entry 14 right after 12, the current one, and moves 13 to the
            // end.
            f.entries = Json::array({entryJson(11, 1, 0), entryJson(12, 2, 1), entryJson(14, 4, 2),
                                     entryJson(13, 3, 3)});
            // Both events go out from inside the handler, so they can reach the viewer while its
            // accept is still waiting for an answer.
            f.send("e-accepted", "song_request_accepted", Json{{"request_id", 91}}, 2);
            f.send("e-added", "song_added", Json{{"setlist_song_id", 14}}, 3);
            f.session["session"]["state_version"] = 3;
            return FakeReply::json(200, envelope(Json{{"id", 91}, {"status", "ACCEPTED"}}));
        });
    f.open(joining);
    QVERIFY(f.foreground());
    QVERIFY(f.joined());
    QVERIFY(f.waitUntil([&] { return f.live->requests()->count() == 1; }));
    bool accepted = false;
    auto [outcome, keep] = test::run([&]() -> QCoro::Task<> {
        auto held = f.holder().current().songRequests().first();
        accepted = co_await f.live->requests()->runResolve(held, true);
    });
    QVERIFY(f.waitUntil([&] { return outcome->done; }));
    QVERIFY(accepted);
    f.settle();
    // Entry 14 must be there once, although both events and the answer tell of the same change.
    // The leader stays on 12, since NEXT adds a song without going to it.
    QCOMPARE(f.host.entries, (QList<qint64>{11, 12, 14, 13}));
    QCOMPARE(f.shownEntry(), 12);
}

// Of several requests that are open when the viewer joins, one is announced, so the leader is not
// met by a row of notices.
void LiveViewerSessionTest::onlyTheNewerRequestIsAnnounced()
{
    LiveViewerFixture f(7);
    const auto requestJson = [](qint64 id, const char *title, const char *at) {
        return Json{{"id", id},
                    {"song_id", id},
                    {"song_title", title},
                    {"insertion_position", "END"},
                    {"status", "PENDING"},
                    {"created_at", at}};
    };
    // The newer request has the lower id and comes last in the list. Neither id nor order can
    // therefore pick it, just created_at, 10:06 against 10:05.
    f.service.on(u"GET"_s, u"/setlist/5/session/song-requests"_s,
                 FakeReply::json(
                     200, envelope(Json{
                              {"requests",
                               Json::array({requestJson(91, "Older", "2026-03-01T10:05:00Z"),
                                            requestJson(90, "Newer", "2026-03-01T10:06:00Z")})}})));
    f.open(joining);
    QVERIFY(f.joined());
    QVERIFY(f.waitUntil([&] { return f.live->requests()->count() == 2; }));
    QVERIFY(f.waitUntil([&] { return f.toastMessages.contains(u"New song request: Newer"_s); }));
    f.settle();
    QVERIFY(!f.toastMessages.contains(u"New song request: Older"_s));
}

// Next and now give the same order, with 14 right after the current entry 12. They differ in
// whether the leader then moves there. The position is passed as an int and cast back in the test.
void LiveViewerSessionTest::addingASongPlacesIt_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<qint64>>("order");
    QTest::addColumn<bool>("reorders");
    QTest::newRow("next") << int(LiveSongRequestPosition::next) << QList<qint64>{11, 12, 14, 13}
                          << true;
    QTest::newRow("now") << int(LiveSongRequestPosition::now) << QList<qint64>{11, 12, 14, 13}
                         << true;
    QTest::newRow("end") << int(LiveSongRequestPosition::end) << QList<qint64>{11, 12, 13, 14}
                         << false;
}

void LiveViewerSessionTest::addingASongPlacesIt()
{
    QFETCH(int, position);
    QFETCH(QList<qint64>, order);
    QFETCH(bool, reorders);
    LiveViewerFixture f(7);
    // The service adds the new entry at the end, which gives 11, 12, 13, 14. That is already right
    // for end, while next and now need a reorder.
    f.service.on(u"POST"_s, u"/setlist/5/songs/batch"_s, [&](const RecordedRequest &) {
        f.entries.push_back(entryJson(14, 9, 3, 2));
        return FakeReply::json(200, envelope(Json::array({entryJson(14, 9, 3, 2)})));
    });
    // Rebuilds the entries in the order of the request, so the list the viewer reads afterwards is
    // the one it asked for. An entry missing from the request would be lost here, which the order
    // check would show.
    f.service.on(u"PUT"_s, u"/setlist/5/songs/reorder"_s, [&](const RecordedRequest &r) {
        Json next = Json::array();
        const Json body = r.json();
        for (const Json &row : body["songs"]) {
            for (const Json &entry : f.entries) {
                if (entry["id"] == row["setlist_song_id"])
                    next.push_back(entry);
            }
        }
        f.entries = next;
        return FakeReply::json(200, envelope(Json::object()));
    });
    f.open(joining);
    QVERIFY(f.joined());
    auto [outcome, keep] = test::run([&]() -> QCoro::Task<> {
        co_await f.live->adding()->runAdd(LiveSongRequestPosition(position), 9);
    });
    QVERIFY(f.waitUntil([&] { return outcome->done; }));
    QCOMPARE(f.host.entries, order);
    QCOMPARE(f.count(u"PUT"_s, u"/setlist/5/songs/reorder"_s), reorders ? 1 : 0);
    const auto patches = f.service.requests(u"PATCH"_s, u"/setlist/5/session/state"_s);
    if (LiveSongRequestPosition(position) == LiveSongRequestPosition::now) {
        QCOMPARE(patches.size(), 1);
        QCOMPARE(patches.first().json()["current_setlist_song_id"], 14);
        // The new entry has two steps of its own, the last argument of entryJson above, and the
        // leader's move has to publish them along with the song.
        QCOMPARE(patches.first().json()["current_transpose_steps"], 2);
        QVERIFY(f.waitUntil([&] { return f.shownEntry() == 14; }));
    } else {
        QCOMPARE(patches.size(), 0);
    }
}

// The home's card counts the set list's songs from its row in the cached list: a song added
// during the session is counted there too, not only in the set list's detail.
void LiveViewerSessionTest::addingASongRecountsTheHomeCard()
{
    // Replaces the set lists port with the data one, so that the count comes from the list request
    // answered below.
    LiveViewerFixture f(7, {setlistsPortProvider.overrideWithValue(setlistsDataPort())});
    f.service.on(u"GET"_s, u"/setlist"_s, [&](const RecordedRequest &) {
        Json row = setlistRowJson(5, u"Set 5"_s, 4);
        // Counted anew at each request: 3 before the song is added and 4 after it.
        row["song_count"] = f.entries.size();
        return FakeReply::json(200, envelope(Json::array({row})));
    });
    f.service.on(u"POST"_s, u"/setlist/5/songs/batch"_s, [&](const RecordedRequest &) {
        f.entries.push_back(entryJson(14, 9, 3));
        return FakeReply::json(200, envelope(Json::array({entryJson(14, 9, 3)})));
    });
    f.open(joining);
    QVERIFY(f.joined());
    auto watchCount = f.container().subscribe(setlistSongCountPortProvider(5), [] {});
    // The 3 has to be seen before the song is added. Otherwise the 4 at the end could come from a
    // first read made after it and would prove nothing about a recount.
    QVERIFY(f.waitUntil([&] { return f.container().read(setlistSongCountPortProvider(5)) == 3; }));
    auto [outcome, keep] = test::run([&]() -> QCoro::Task<> {
        co_await f.live->adding()->runAdd(LiveSongRequestPosition::end, 9);
    });
    QVERIFY(f.waitUntil([&] { return outcome->done; }));
    QVERIFY(f.waitUntil([&] { return f.container().read(setlistSongCountPortProvider(5)) == 4; }));
}

// The leader's invitation: sent when the snapshot read after it has the broadcast, none
// when it has not, a reload without a notice when the service says it went out already,
// and the message for the service's refusal on any other.
void LiveViewerSessionTest::inviteAllTellsItsOutcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<QString>("toast");
    // This row and the next have the same status, so the answer alone cannot tell them apart. The
    // broadcast time in the session does.
    QTest::newRow("sent") << 200 << QString() << true << u"Everybody was invited"_s;
    QTest::newRow("none") << 200 << QString() << false << u"Nobody left to invite"_s;
    // An empty toast means that no notice is expected.
    QTest::newRow("already sent") << 409 << u"SESSION_INVITE_ALREADY_SENT"_s << true << QString();
    QTest::newRow("failure") << 500 << u"INTERNAL_ERROR"_s << false
                             << u"Something went wrong on our side. Please try again later."_s;
}

void LiveViewerSessionTest::inviteAllTellsItsOutcome()
{
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(bool, broadcast);
    QFETCH(QString, toast);
    LiveViewerFixture f(7);
    f.service.on(u"POST"_s, u"/setlist/5/session/invite-all"_s,
                 [&f, status, code, broadcast](const RecordedRequest &) {
                     // Written before the answer goes out, so a read of the session that follows
                     // the answer finds it.
                     if (broadcast)
                         f.session["session"]["invite_broadcast_at"] = "2026-03-01T10:00:00Z";
                     // The error body has no detail, so the notice expected in the failure row
                     // cannot be copied from the answer.
                     return status == 200
                                ? FakeReply::json(200, envelope(nullptr))
                                : FakeReply::json(status, Json{{"code", code.toStdString()},
                                                               {"params", Json::object()}});
                 });
    f.open(joining);
    QVERIFY(f.joined());
    // The join may still be reading the session or showing notices. Both counts are taken after
    // that, so what is added comes from the invitation.
    f.settle();
    const qsizetype toasts = f.toastMessages.size();
    const int reads = f.count(u"GET"_s, u"/setlist/5/session"_s);
    f.live->inviteAllLiveParticipants();
    QVERIFY(
        f.waitUntil([&] { return f.count(u"POST"_s, u"/setlist/5/session/invite-all"_s) == 1; }));
    if (toast.isEmpty()) {
        // Already sent: the session is read again and shows the broadcast; nothing is said.
        QVERIFY(f.waitUntil([&] { return f.count(u"GET"_s, u"/setlist/5/session"_s) > reads; }));
        QVERIFY(f.waitUntil([&] { return f.live->hasInviteBroadcast(); }));
        f.settle();
        QCOMPARE(f.toastMessages.size(), toasts);
        return;
    }
    QVERIFY(f.waitUntil([&] { return f.toastMessages.size() > toasts; }));
    QCOMPARE(f.lastToast(), toast);
    QCOMPARE(f.live->hasInviteBroadcast(), broadcast);
}

} // namespace melodeck

// Supplies the main function that runs the tests. The class with Q_OBJECT is declared in a source
// file, so the generated moc code has to be included after it, at the end.
QTEST_MAIN(melodeck::LiveViewerSessionTest)
#include "test_live_viewer_session.moc"
