/*
 * Checks how a live session holder keeps its state right while socket events, reloads, heartbeats
 * and replies to its own actions arrive in awkward orders. The service answers from the fixture's
 * session unless a test sets a failure or scripts a route, and a reply can be held open and
 * released later to make it arrive late. Time moves by advancing the fixture's clock. The loaded
 * session is 10 at version 6 unless a test sets another, and the version and the session id
 * together decide what the holder takes. Where nothing is expected to happen, a test first sends a
 * marker event, waits for the action to finish or lets the fixture settle.
 */
#include "features/auth/application/user_me_notifier.h"
#include "features/live/application/live_setlists_notifier.h"
#include "features/live/live_overrides.h"
#include "live_holder_fixture.h"
#include "live_task.h"
#include "log_capture.h"
#include "organizations/ports/session_cleanup_ports.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString sessionPath = u"/setlist/5/session"_s;
const QString heartbeatPath = u"/setlist/5/session/heartbeat"_s;

} // namespace

class LiveSetlistNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newHolderHoldsTheEmptyState();
    void staleEventsAreIgnored_data();
    void staleEventsAreIgnored();
    void reloadKeepsANewerSnapshotOfTheSameSession_data();
    void reloadKeepsANewerSnapshotOfTheSameSession();
    void currentSongEventsCountAndClear();
    void transpositionsBeyondASetsRangeAreNotTaken_data();
    void transpositionsBeyondASetsRangeAreNotTaken();
    void songAddedDuringASetlistReloadCoalesces();
    void setlistEditOvertakenByAReplyIsStillRead();
    void reconnectRecoversWhatWasMissed();
    void reconnectOutcomes_data();
    void reconnectOutcomes();
    void diagnosticsOnlyWhenAsked_data();
    void diagnosticsOnlyWhenAsked();
    void heartbeatOnlyInTheForeground();
    void heartbeatRevocationEndsTheSession();
    void joinOfAnotherSessionTakesNothing();
    void failedLeaveKeepsTheSession();
    void lateReplyAfterStopIsDropped();
    void lateReplyKeepsASessionTakenSince();
    void rebuiltHolderTakesNoLateReply();
    void ownPauseReplyKeepsThePollMetadata();
};

void LiveSetlistNotifierTest::newHolderHoldsTheEmptyState()
{
    LiveHolderFixture f;
    // The holder is only built here and live() is not called, so these are the values it starts
    // with before any session is loaded.
    QVERIFY(f.waitUntil([&] { return f.holder().state().hasValue(); }));
    const LiveSetlistState state = f.state();
    QCOMPARE(state.setlistId(), 5);
    QVERIFY(!state.session() && !state.setlist() && state.songRequests().isEmpty());
    QCOMPARE(state.currentSongEventRevision(), 0);
    QVERIFY(state.syncEnabled() && !state.isMutating() && !state.participationRevoked());
    QVERIFY(!f.holder().isRealtimeSubscribed());
}

void LiveSetlistNotifierTest::staleEventsAreIgnored_data()
{
    QTest::addColumn<QVariant>("version");
    QTest::addColumn<qint64>("expectedVersion");
    QTest::addColumn<qint64>("expectedSong");
    // The held session is at version 6 with song 40. Only a version below 6 is stale: an equal one
    // is taken, and so is an event without a version, which leaves the held version at 6.
    QTest::newRow("older") << QVariant(4) << qint64(6) << qint64(40);
    QTest::newRow("equal") << QVariant(6) << qint64(6) << qint64(41);
    QTest::newRow("none") << QVariant() << qint64(6) << qint64(41);
    QTest::newRow("newer") << QVariant(8) << qint64(8) << qint64(41);
}

void LiveSetlistNotifierTest::staleEventsAreIgnored()
{
    QFETCH(QVariant, version);
    QFETCH(qint64, expectedVersion);
    QFETCH(qint64, expectedSong);
    LiveHolderFixture f;
    QVERIFY(f.foreground());
    QVERIFY(f.live());
    QCOMPARE(f.version(), 6);
    f.send("e-1", "current_song_changed",
           Json{{"current_song_id", 41}, {"current_setlist_song_id", 401}},
           version.isValid() ? std::optional<qint64>(version.toLongLong()) : std::nullopt);
    // A marker of another kind shows that the first event was handled.
    f.send("e-2", "pause_started", Json{{"paused_at", "2026-03-01T10:05:00Z"}});
    QVERIFY(f.waitUntil([&] { return f.state().isPaused(); }));
    QCOMPARE(f.state().session()->currentSongId(), expectedSong);
    QCOMPARE(f.version(), expectedVersion);
    // The revision counts only the events that were taken, so a stale one leaves it at 0.
    QCOMPARE(f.state().currentSongEventRevision(), expectedSong == 41 ? 1 : 0);
}

void LiveSetlistNotifierTest::reloadKeepsANewerSnapshotOfTheSameSession_data()
{
    QTest::addColumn<qint64>("reloaded");
    QTest::addColumn<qint64>("expectedSong");
    // The held snapshot is at version 9. A reload at 7 is older, so song 40 stays. A reload at 0
    // is lower too, yet it is taken and brings song 55.
    QTest::newRow("older keeps the held snapshot") << qint64(7) << qint64(40);
    QTest::newRow("version 0 replaces it") << qint64(0) << qint64(55);
}

void LiveSetlistNotifierTest::reloadKeepsANewerSnapshotOfTheSameSession()
{
    QFETCH(qint64, reloaded);
    QFETCH(qint64, expectedSong);
    LiveHolderFixture f;
    f.session = LiveHolderFixture::sessionJson(10, 9);
    QVERIFY(f.live());
    const int loadsBefore = f.detailLoads;
    // Set after the first load, so the one request found below shows that the second load applied
    // the list even where it kept the older session snapshot.
    f.service.on(
        u"GET"_s, u"/setlist/5/session/song-requests"_s,
        FakeReply::json(
            200, envelope(Json{
                     {"requests",
                      Json::array({Json{{"id", 3}, {"song_id", 40}, {"status", "PENDING"}}})}})));
    // The same session 10 with another song and another version. The song tells afterwards which
    // of the two snapshots is held.
    f.session = LiveHolderFixture::sessionJson(10, reloaded, Json{{"current_song_id", 55}});
    QVERIFY(f.live());
    QCOMPARE(f.state().session()->currentSongId(), expectedSong);
    QCOMPARE(f.state().songRequests().size(), 1);
    // Keeping the held session does not cut the reload short: the set list is read again all the
    // same.
    QVERIFY(f.detailLoads > loadsBefore);
    QVERIFY(f.state().setlist().has_value());
}

void LiveSetlistNotifierTest::currentSongEventsCountAndClear()
{
    LiveHolderFixture f;
    QVERIFY(f.foreground());
    QVERIFY(f.live());
    // The 9 loader seconds have to be gone after the next event, which makes the default of 5 seen
    // below a reset and not merely a starting value.
    f.send("e-1", "current_song_changed", Json{{"current_song_id", 41}, {"loader_seconds", 9}}, 7);
    f.send("e-2", "current_song_changed", Json{{"current_setlist_song_id", 402}}, 8);
    QVERIFY(f.waitUntil([&] { return f.state().currentSongEventRevision() == 2; }));
    // The second carried no loader seconds and no song: the default, and the song kept.
    QCOMPARE(f.state().liveSongChangeLoaderSeconds(), 5);
    QCOMPARE(f.state().session()->currentSongId(), 41);
    QCOMPARE(f.state().session()->currentSetlistSongId(), 402);
    // An explicit null clears the song, while the previous event, which left the key out, kept it.
    // The set-list song is left out here and stays at 402 in turn.
    f.send("e-3", "current_song_changed", Json{{"current_song_id", nullptr}}, 9);
    QVERIFY(f.waitUntil([&] { return !f.state().session()->currentSongId(); }));
    QCOMPARE(f.state().session()->currentSetlistSongId(), 402);
    QCOMPARE(f.version(), 9);
}

void LiveSetlistNotifierTest::transpositionsBeyondASetsRangeAreNotTaken_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("steps");
    QTest::addColumn<qint64>("expected");
    // Both event types can carry a transposition, so each row runs once for either, twelve rows in
    // all.
    for (const QByteArray type : {"current_song_changed", "transpose_changed"}) {
        const auto row = [&](const char *name, const char *steps, qint64 expected) {
            QTest::addRow("%s, %s", type.constData(), name)
                << type << QByteArray(steps) << expected;
        };
        // The limits themselves are taken, at -24 and 24. From 25 on the expected value is 1, the
        // transposition held before the event.
        row("lowest", "-24", -24);
        row("highest", "24", 24);
        row("one beyond", "25", 1);
        row("2^31 - 1", "2147483647", 1);
        row("2^32 - 1", "4294967295", 1);
        row("2^63 - 1", "9223372036854775807", 1);
    }
}

// The held transposition (1) stays when an event's lies beyond what a set-list song holds:
// narrowed to an int, 2^32 - 1 would read as -1 and show Am as G#m.
void LiveSetlistNotifierTest::transpositionsBeyondASetsRangeAreNotTaken()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, steps);
    QFETCH(qint64, expected);
    LiveHolderFixture f;
    QVERIFY(f.foreground());
    QVERIFY(f.live());
    // The steps go in as JSON text and are parsed, so the large values reach the event as the
    // numbers written in the row and are not narrowed on the way.
    f.send("e-1", type.constData(),
           Json{{"current_setlist_song_id", 400},
                {"current_transpose_steps", Json::parse(steps.toStdString())}},
           7);
    // The version reaches 7 in every row, so an event whose transposition is turned down is still
    // taken for the rest.
    QVERIFY(f.waitUntil([&] { return f.version() == 7; }));
    QCOMPARE(f.state().session()->currentTransposeSteps(), expected);
}

void LiveSetlistNotifierTest::songAddedDuringASetlistReloadCoalesces()
{
    LiveHolderFixture f;
    QVERIFY(f.foreground());
    QVERIFY(f.live());
    const int before = f.service.count(u"GET"_s, u"/setlist/5"_s);
    // Holds the first read of the set list open, so the next three events arrive while it is still
    // running.
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::noAnswer());
    f.send("e-1", "song_added");
    QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, u"/setlist/5"_s) == before + 1; }));
    f.send("e-2", "song_added");
    f.send("e-3", "song_added");
    f.send("e-4", "song_added");
    f.send("e-5", "pause_started");
    // The pause is sent last, so once it shows, the three additions have been handled with the
    // first read still open.
    QVERIFY(f.waitUntil([&] { return f.state().isPaused(); }));
    // Set before the release: the follow-up read starts once the held one ends and must find this
    // answer. Set later, it could be held open as well.
    f.service.on(u"GET"_s, u"/setlist/5"_s,
                 FakeReply::json(200, envelope(detailJson(5, Json::array({entryJson(400, 40),
                                                                          entryJson(401, 41)})))));
    f.service.releaseHeld(
        FakeReply::json(200, envelope(detailJson(5, Json::array({entryJson(400, 40)})))));
    QVERIFY(f.waitUntil(
        [&] { return f.state().setlist() && f.state().setlist()->songs().size() == 2; }));
    f.settle();
    // Four additions make two reads: the one that was held and a single one for the three that
    // came meanwhile. That second read is needed, since the held answer has only one song.
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5"_s), before + 2);
}

void LiveSetlistNotifierTest::setlistEditOvertakenByAReplyIsStillRead()
{
    LiveHolderFixture f;
    QVERIFY(f.foreground());
    // Raises the held session to version 9, so that an event of version 8 counts as older.
    f.session = LiveHolderFixture::sessionJson(10, 9);
    QVERIFY(f.live());
    const int before = f.service.count(u"GET"_s, u"/setlist/5"_s);
    f.service.on(u"GET"_s, u"/setlist/5"_s,
                 FakeReply::json(200, envelope(detailJson(5, Json::array({entryJson(400, 40),
                                                                          entryJson(401, 41)})))));
    // The leader's own reply already brought version 9; another editor's song came as 8.
    f.send("e-1", "song_added", Json{{"setlist_song_id", 401}}, 8);
    QVERIFY(f.waitUntil(
        [&] { return f.state().setlist() && f.state().setlist()->songs().size() == 2; }));
    // An older version does not hold back an edit of the set list, because the session's version
    // says nothing about whether that song has been read. The list is read once more and the
    // session stays at 9.
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5"_s), before + 1);
    QCOMPARE(f.version(), 9);
    // A stale event of the session itself changes nothing.
    f.send("e-2", "current_song_changed", Json{{"current_song_id", 41}}, 8);
    f.send("e-3", "pause_started");
    QVERIFY(f.waitUntil([&] { return f.state().isPaused(); }));
    // The same version 8 on an event about the session itself is stale, so song 40 stays.
    QCOMPARE(f.state().session()->currentSongId(), 40);
}

void LiveSetlistNotifierTest::reconnectRecoversWhatWasMissed()
{
    LiveHolderFixture f;
    QVERIFY(f.foreground());
    QVERIFY(f.live());
    // The loss of the connection is awaited before the record changes, so no event can bring the
    // change. Only the lookup made after the reconnect can.
    f.socket()->drop();
    QVERIFY(f.waitUntil([&] { return !f.realtime()->isConnected(); }));
    // What happened meanwhile reaches nobody but the service's record.
    f.session = LiveHolderFixture::sessionJson(
        10, 12, Json{{"current_song_id", 44}, {"current_transpose_steps", -2}});
    // Moves the clock far enough for the reconnect to be attempted.
    f.clock().advance(5s);
    QVERIFY(f.waitUntil([&] { return f.version() == 12; }));
    const auto expected = LiveSetlistSessionResponse::fromJson(LiveHolderFixture::sessionJson(
        10, 12, Json{{"current_song_id", 44}, {"current_transpose_steps", -2}}));
    // The whole response is compared, not just the version, so a recovery that took over only some
    // of the fields would fail here.
    QCOMPARE(*f.state().session(), expected);
}

void LiveSetlistNotifierTest::reconnectOutcomes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("expectedSession");
    QTest::addColumn<QString>("line");
    // An expected session of 0 means that none is held. The service said there is no active
    // session, so the held one goes, whereas the 503 in the next row says nothing about it and the
    // session stays.
    QTest::newRow("no session") << 409 << QByteArray(R"({"code":"SESSION_NOT_ACTIVE"})")
                                << qint64(0) << QString();
    QTest::newRow("network error") << 503 << QByteArray("{}") << qint64(10)
                                   << u"reconnect recovery retained active session | setlist=5"_s;
    // Session 11 at version 2 replaces session 10 at version 6: versions are compared only within
    // one session.
    QTest::newRow("a new session of a lower version")
        << 200 << QByteArray() << qint64(11) << QString();
}

void LiveSetlistNotifierTest::reconnectOutcomes()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(qint64, expectedSession);
    QFETCH(QString, line);
    LogCapture log(u"melodeck.live.diagnostics.debug=true"_s);
    LiveHolderFixture f;
    QVERIFY(f.foreground());
    QVERIFY(f.live());
    if (status == 200)
        f.session = LiveHolderFixture::sessionJson(11, 2);
    else
        f.failure = FakeReply::text(status, body, "application/json");
    // Taken before the connection drops, so a higher count later means a lookup made for the
    // recovery.
    const int lookups = f.service.count(u"GET"_s, sessionPath);
    f.socket()->drop();
    QVERIFY(f.waitUntil([&] { return !f.realtime()->isConnected(); }));
    f.clock().advance(5s);
    QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, sessionPath) > lookups; }));
    // Wait for the outcome itself: under load the reply may land well after the request.
    QVERIFY(f.waitUntil([&] {
        const auto now = f.state().session();
        // In the 503 row session 10 is held before and after, so the state cannot tell whether the
        // reply has arrived. The log line can, and the wait relies on it there.
        if (!line.isEmpty())
            return log.anyContains(line);
        return (now ? now->id() : 0) == expectedSession;
    }));
    f.settle();
    const auto held = f.state().session();
    QCOMPARE(held ? held->id() : 0, expectedSession);
    if (!line.isEmpty())
        QVERIFY(log.anyContains(line));
    // With the session gone, the realtime subscription has to go as well.
    if (expectedSession == 0)
        QVERIFY(!f.holder().isRealtimeSubscribed());
}

void LiveSetlistNotifierTest::diagnosticsOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("written");
    QTest::newRow("by default") << QString() << false;
    QTest::newRow("asked for")
        << u"melodeck.live.diagnostics.debug=true\nmelodeck.live.realtime.debug=true"_s << true;
}

// The session's and the socket's lines are debug lines: a program writes none of them
// unless its logging rules ask for them.
void LiveSetlistNotifierTest::diagnosticsOnlyWhenAsked()
{
    QFETCH(QString, rules);
    QFETCH(bool, written);
    // Set up before the fixture, so lines written while it connects are captured too.
    LogCapture log(rules);
    LiveHolderFixture f;
    QVERIFY(f.foreground());
    QVERIFY(f.live());
    f.send("e-1", "pause_started", Json{{"paused_at", "2026-03-01T10:05:00Z"}});
    QVERIFY(f.waitUntil([&] { return f.state().isPaused(); }));
    // One text belongs to the session's lines and the other to the socket's, so each of the two
    // rules is covered. The steps above are the same for both rows; only the rules differ.
    QCOMPARE(log.anyContains(u" | setlist="_s), written);
    QCOMPARE(log.anyContains(u"connecting: "_s), written);
}

void LiveSetlistNotifierTest::heartbeatOnlyInTheForeground()
{
    LiveHolderFixture f;
    QVERIFY(f.live());
    // Long enough for more than two beats of 15 seconds, yet none is sent while the foreground has
    // not been entered.
    f.clock().advance(40s);
    f.settle();
    QCOMPARE(f.service.count(u"POST"_s, heartbeatPath), 0);
    QVERIFY(!f.holder().isHeartbeatRunning());
    QVERIFY(f.foreground());
    // The first beat is sent on entering the foreground, without the clock being moved.
    QVERIFY(f.waitUntil([&] { return f.service.count(u"POST"_s, heartbeatPath) == 1; }));
    f.clock().advance(14s);
    f.settle();
    // At 14 seconds nothing new may have been sent. The one second that follows completes the
    // interval and brings the second beat.
    QCOMPARE(f.service.count(u"POST"_s, heartbeatPath), 1);
    f.clock().advance(1s);
    QVERIFY(f.waitUntil([&] { return f.service.count(u"POST"_s, heartbeatPath) == 2; }));
    f.clock().advance(15s);
    QVERIFY(f.waitUntil([&] { return f.service.count(u"POST"_s, heartbeatPath) == 3; }));
    f.realtime()->disconnectForeground();
    // Time for four more beats. The count stays at 3, so leaving the foreground stops them.
    f.clock().advance(60s);
    f.settle();
    QCOMPARE(f.service.count(u"POST"_s, heartbeatPath), 3);
}

void LiveSetlistNotifierTest::heartbeatRevocationEndsTheSession()
{
    LiveHolderFixture f;
    // The service lists no live sessions, so the single entry counted below can come only from the
    // upsert.
    f.service.on(u"GET"_s, u"/setlist-sessions/live-sessions"_s,
                 FakeReply::json(200, envelope(Json{{"sessions", Json::array()}})));
    QVERIFY(f.live());
    f.container().notifier(liveSetlistsProvider).upsertFromSession(*f.state().session(), u"Set"_s);
    QCOMPARE(f.container().read(liveSetlistsProvider).valueOrNull()->size(), 1);
    // Set after the load, since a session has to be held before it can be revoked.
    f.failure = FakeReply::json(403, Json{{"code", "SESSION_NOT_PARTICIPANT"}});
    QVERIFY(f.foreground());
    QVERIFY(f.waitUntil([&] { return f.state().participationRevoked(); }));
    QVERIFY(!f.state().session());
    QVERIFY(!f.state().setlist());
    QVERIFY(!f.holder().isHeartbeatRunning());
    QVERIFY(!f.holder().isRealtimeSubscribed());
    // The session must also leave the list of live sessions, which is a separate provider, and
    // that may happen a little later than the change of the holder's own state.
    QVERIFY(f.waitUntil([&] {
        const auto list = f.container().read(liveSetlistsProvider).valueOrNull();
        return list && list->isEmpty();
    }));
}

void LiveSetlistNotifierTest::joinOfAnotherSessionTakesNothing()
{
    LiveHolderFixture f;
    QVERIFY(f.waitUntil([&] { return f.holder().state().hasValue(); }));
    f.service.on(u"POST"_s, u"/setlist/5/session/join"_s,
                 FakeReply::json(200, envelope(LiveHolderFixture::sessionJson(13, 1))));
    auto [outcome, keep] = run([&] { return f.holder().joinAsParticipant(12); });
    QVERIFY(f.waitUntil([&] { return outcome->done; }));
    // The caller asked for session 12 and the service answered with 13. The join fails with both
    // numbers, and nothing of the reply is kept.
    QCOMPARE(outcome->error, u"Joined session 13, expected 12"_s);
    QVERIFY(!f.state().session());
    QVERIFY(!f.state().isMutating());
    QVERIFY(!f.holder().isRealtimeSubscribed());
}

void LiveSetlistNotifierTest::failedLeaveKeepsTheSession()
{
    LiveHolderFixture f;
    QVERIFY(f.foreground());
    QVERIFY(f.live());
    f.service.on(u"POST"_s, u"/setlist/5/session/leave"_s, FakeReply::text(503, "down"));
    auto [outcome, keep] = run([&] { return f.holder().leaveSession(); });
    QVERIFY(f.waitUntil([&] { return outcome->done; }));
    QVERIFY(!outcome->error.isEmpty());
    // A failed leave changes nothing: the session stays, and with it the heartbeat and the
    // subscription, so the viewer goes on taking part.
    QCOMPARE(f.state().session()->id(), 10);
    QVERIFY(!f.state().isMutating());
    QVERIFY(f.holder().isHeartbeatRunning());
    QVERIFY(f.holder().isRealtimeSubscribed());
}

void LiveSetlistNotifierTest::lateReplyAfterStopIsDropped()
{
    LiveHolderFixture f;
    QVERIFY(f.foreground());
    QVERIFY(f.live());
    // The update's reply is held open, so that stopping the session can overtake it.
    f.service.on(u"PATCH"_s, u"/setlist/5/session/state"_s, FakeReply::noAnswer());
    f.service.on(u"POST"_s, u"/setlist/5/session/stop"_s, FakeReply::json(200, envelope({})));
    auto [update, keepUpdate] = run([&] { return f.holder().updateCurrentSong(401); });
    // Without this wait the stop could run before the update was sent, and there would be no late
    // reply to test.
    QVERIFY(
        f.waitUntil([&] { return f.service.count(u"PATCH"_s, u"/setlist/5/session/state"_s); }));
    auto [stop, keepStop] = run([&] { return f.holder().stopSession(); });
    QVERIFY(f.waitUntil([&] { return stop->done; }));
    QVERIFY(!f.state().session());
    // The late reply is at version 7, above the 6 held before the stop, so its version alone would
    // not rule it out. It is dropped because its session has ended.
    f.service.releaseHeld(FakeReply::json(
        200,
        envelope(LiveHolderFixture::sessionJson(10, 7, Json{{"current_setlist_song_id", 401}}))));
    QVERIFY(f.waitUntil([&] { return update->done; }));
    f.settle();
    QVERIFY(!f.state().session());
    QVERIFY(!f.state().isMutating());
    QVERIFY(!f.holder().isHeartbeatRunning());
    QVERIFY(!f.holder().isRealtimeSubscribed());
}

void LiveSetlistNotifierTest::lateReplyKeepsASessionTakenSince()
{
    LiveHolderFixture f;
    QVERIFY(f.foreground());
    QVERIFY(f.live());
    f.service.on(u"PATCH"_s, u"/setlist/5/session/state"_s, FakeReply::noAnswer());
    auto [update, keep] = run([&] { return f.holder().updateCurrentSong(401); });
    QVERIFY(
        f.waitUntil([&] { return f.service.count(u"PATCH"_s, u"/setlist/5/session/state"_s); }));
    // Ends the session by event while the update is still unanswered, which makes room for a new
    // one.
    f.send("e-1", "session_ended", Json::object(), 8);
    QVERIFY(f.waitUntil([&] { return !f.state().session(); }));
    f.service.on(
        u"POST"_s, u"/setlist/5/session/start"_s,
        FakeReply::json(200,
                        envelope(Json{{"session", LiveHolderFixture::sessionJson(20, 1)["session"]},
                                      {"already_active", false}})));
    // Lookups from now on have to agree with the started session, or a reload would bring session
    // 10 back.
    f.session = LiveHolderFixture::sessionJson(20, 1);
    auto [start, keepStart] = run([&] { return f.holder().startSession(); });
    QVERIFY(f.waitUntil([&] { return start->done; }));
    QCOMPARE(f.state().session()->id(), 20);
    // The reply is for session 10 at version 9, higher than the 1 of session 20. Compared by
    // version alone it would win, so the session id has to be checked as well.
    f.service.releaseHeld(FakeReply::json(
        200,
        envelope(LiveHolderFixture::sessionJson(10, 9, Json{{"current_setlist_song_id", 401}}))));
    QVERIFY(f.waitUntil([&] { return update->done; }));
    f.settle();
    QCOMPARE(f.state().session()->id(), 20);
    // The overtaken update ends without leaving the mutating flag up, and without stopping the new
    // session's heartbeat or subscription.
    QVERIFY(!f.state().isMutating());
    QVERIFY(f.holder().isHeartbeatRunning());
    QVERIFY(f.holder().isRealtimeSubscribed());
}

void LiveSetlistNotifierTest::rebuiltHolderTakesNoLateReply()
{
    LiveHolderFixture f(liveProviderOverrides());
    QVERIFY(f.foreground());
    QVERIFY(f.live());
    f.service.on(u"PATCH"_s, u"/setlist/5/session/state"_s, FakeReply::noAnswer());
    auto [update, keep] = run([&] { return f.holder().updateCurrentSong(401); });
    QVERIFY(
        f.waitUntil([&] { return f.service.count(u"PATCH"_s, u"/setlist/5/session/state"_s); }));
    QCOMPARE(f.realtime()->subscriptionCount(5), 1);
    // Throws the holder's state away while its update is unanswered. The holder read afterwards is
    // a fresh one without a session, and the old subscription has to be gone.
    f.container().read(liveSessionCleanupPortProvider)->invalidateSetlistLiveState(5);
    QVERIFY(f.waitUntil([&] { return f.holder().state().hasValue(); }));
    QCOMPARE(f.realtime()->subscriptionCount(5), 0);
    f.service.releaseHeld(FakeReply::json(200, envelope(LiveHolderFixture::sessionJson(10, 7))));
    // The update started by the earlier holder still has to finish, but its reply must neither
    // give the new holder a session nor start a heartbeat or a subscription.
    QVERIFY(f.waitUntil([&] { return update->done; }));
    f.settle();
    QVERIFY(!f.state().session());
    QVERIFY(!f.holder().isHeartbeatRunning());
    QCOMPARE(f.realtime()->subscriptionCount(5), 0);
}

void LiveSetlistNotifierTest::ownPauseReplyKeepsThePollMetadata()
{
    LiveHolderFixture f;
    // The reply names a leader but has no flag for the viewer, so the viewer's id has to be known
    // to tell that user 7 leads.
    QVERIFY(f.waitUntil([&] { return f.container().read(userMeProvider).hasValue(); }));
    QVERIFY(f.live());
    // Action replies carry neither presence nor server time; this one names user 7 as leader.
    Json reply{{"session", LiveHolderFixture::sessionJson(10, 7)["session"]}};
    reply["session"]["leader_user_id"] = 7;
    f.service.on(u"POST"_s, u"/setlist/5/session/pause"_s, FakeReply::json(200, envelope(reply)));
    f.service.on(u"POST"_s, u"/setlist/5/session/resume"_s, FakeReply::json(200, envelope(reply)));
    auto [pausing, keepPause] = run([&] { return f.holder().pause(); });
    QVERIFY(f.waitUntil([&] { return pausing->done; }));
    QVERIFY(pausing->error.isEmpty());
    const auto paused = *f.state().session();
    // The pause time and the leader's last-seen time are the fixture clock's, which nothing
    // advances in between, so exact equality holds.
    QCOMPARE(paused.pausedAt(), f.clock().now().toLocalTime());
    QVERIFY(paused.isLeader() && paused.leaderIsActive() && !paused.takeoverAllowed());
    QCOMPARE(paused.leaderLastSeenAt(), f.clock().now().toLocalTime());
    // The reply has neither of these, so presence and server time are still those of the lookup
    // before. A reply taken as a whole snapshot would have emptied them.
    QCOMPARE(paused.presence().size(), 2);
    QVERIFY(paused.serverTime().has_value());
    // The resume reply still carries a pause time. The session must not count as paused all the
    // same, since the viewer's own resume went through.
    reply["session"]["paused_at"] = "2026-03-01T10:00:00Z";
    f.service.on(u"POST"_s, u"/setlist/5/session/resume"_s, FakeReply::json(200, envelope(reply)));
    auto [resuming, keepResume] = run([&] { return f.holder().resume(); });
    QVERIFY(f.waitUntil([&] { return resuming->done; }));
    QVERIFY(!f.state().isPaused());
}

QTEST_MAIN(LiveSetlistNotifierTest)
#include "test_live_setlist_notifier.moc"
