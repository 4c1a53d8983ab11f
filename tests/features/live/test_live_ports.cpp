/*
 * Checks the ports through which the shell, the home, the set lists, the notifications and the
 * session cleanup reach the live feature. Each test takes a port from a container set up with the
 * live overrides, calls it, and then looks at the providers behind it or counts requests at the
 * faked service. Request counts are how a dropped cache shows: a provider that was discarded asks
 * again when it is next read. Replies are registered before the first read that needs them, and
 * results are awaited because they arrive later.
 */
#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/live_setlist_lifecycle_ledger.h"
#include "features/live/application/live_setlists_notifier.h"
#include "features/live/application/setlist_realtime_service.h"
#include "features/live/live_overrides.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/ports/setlist_live_port.h"
#include "live_fixture.h"
#include "notifications/ports/notification_live_sessions_fill.h"
#include "notifications/ports/notification_live_sessions_port.h"
#include "organizations/ports/session_cleanup_ports.h"
#include "shell/ports/live_sessions_port.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// The set list's id stands both inside the session and beside it, and the two agree. The title can
// be set so that a blank one can be tried.
Json summaryItem(qint64 setlistId, qint64 sessionId, const char *title = "Friday")
{
    return Json{{"session", {{"id", sessionId}, {"setlist_id", setlistId}}},
                {"setlist_id", setlistId},
                {"setlist_title", title}};
}

} // namespace

class LivePortsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shellPortDrivesTheSocketAndTheSummaries();
    void homeSeesTheRunningSessions();
    void cleanupPortDiscardsTheSetlistsLiveState();
    void setlistPortReadsAndDeletes();
    void notificationPortReachesTheLiveViews();
};

void LivePortsTest::shellPortDrivesTheSocketAndTheSummaries()
{
    LiveFixture f(liveProviderOverrides());
    ProviderContainer &c = f.container();
    const LiveSessionsPort port = c.read(liveSessionsPortProvider);
    port.startLifecycleCoordinator(c);
    port.connectForeground(c);
    const auto socket = c.read(setlistRealtimeServiceProvider);
    QVERIFY(socket->isForeground());
    // Going to the foreground is noted at once, while the connection itself comes up later and has
    // to be awaited.
    QVERIFY(f.waitUntil([&] { return socket->isConnected(); }));
    port.disconnectForeground(c);
    QVERIFY(!socket->isForeground());

    f.service.on(u"GET"_s, u"/setlist/5/active-session"_s,
                 FakeReply::json(200, envelope(summaryItem(5, 10))));
    const auto running = settle(port.refreshLiveSession(c, 5));
    // Two layers: the outer value says that the call has finished, the inner optional holds the
    // running session's id, or nothing when none runs.
    QCOMPARE(*running.value, std::optional<qint64>(10));
    // Takes the place of the earlier reply for the same path; a null body means that no session
    // runs.
    f.service.on(u"GET"_s, u"/setlist/5/active-session"_s, FakeReply::json(200, envelope(nullptr)));
    const auto ended = settle(port.refreshLiveSession(c, 5));
    QCOMPARE(*ended.value, std::nullopt);
    // The base for the check that follows: three requests so far, so a fourth can only come from
    // reading again after the discard.
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5/active-session"_s), 3);

    // Discarded: read again the next time.
    port.discardLiveSessions(c);
    c.read(activeLiveSessionStateProvider(5));
    QVERIFY(f.waitUntil(
        [&] { return f.service.count(u"GET"_s, u"/setlist/5/active-session"_s) == 4; }));
}

void LivePortsTest::homeSeesTheRunningSessions()
{
    LiveFixture f(liveProviderOverrides());
    f.service.on(
        u"GET"_s, u"/setlist-sessions/live-sessions"_s,
        FakeReply::json(200, envelope(Json{{"sessions", Json::array({summaryItem(5, 10),
                                                                     summaryItem(6, 11, " ")})}})));
    // The outer optional tells whether the live feature has filled the port at all, which holds
    // from the start; the inner hasValue() tells whether the sessions have loaded.
    const auto seen = [&] { return f.container().read(liveSetlistsPortProvider); };
    QVERIFY(seen().has_value());
    QVERIFY(f.waitUntil([&] { return seen()->hasValue(); }));
    const QList<LiveSessionSummary> sessions = seen()->value();
    // The order of the reply is kept, and the title of a single space for set list 6 comes out
    // empty.
    QCOMPARE(sessions, (QList<LiveSessionSummary>{{5, 10, u"Friday"_s}, {6, 11, QString()}}));
}

void LivePortsTest::cleanupPortDiscardsTheSetlistsLiveState()
{
    LiveFixture f(liveProviderOverrides());
    f.service.on(u"GET"_s, u"/setlist/5/active-session"_s,
                 FakeReply::json(200, envelope(summaryItem(5, 10))));
    f.service.on(u"GET"_s, u"/setlist-sessions/live-sessions"_s,
                 FakeReply::json(200, envelope(Json{{"sessions", Json::array()}})));
    ProviderContainer &c = f.container();
    // Both providers are loaded first, which costs one request each. Without that there would be
    // no cached state to drop, and a count of 2 at the end could not be reached by reading once
    // more.
    c.read(activeLiveSessionStateProvider(5));
    c.read(liveSetlistsProvider);
    QVERIFY(f.waitUntil([&] {
        return c.read(activeLiveSessionStateProvider(5)).hasValue() &&
               c.read(liveSetlistsProvider).hasValue();
    }));
    const auto port = c.read(liveSessionCleanupPortProvider);
    // Two separate calls, as the state of one set list and the list of all live ones are cached
    // apart; each must lead to a second request on its own path.
    port->invalidateSetlistLiveState(5);
    port->invalidateLiveSetlists();
    c.read(activeLiveSessionStateProvider(5));
    c.read(liveSetlistsProvider);
    QVERIFY(f.waitUntil([&] {
        return f.service.count(u"GET"_s, u"/setlist/5/active-session"_s) == 2 &&
               f.service.count(u"GET"_s, u"/setlist-sessions/live-sessions"_s) == 2;
    }));
}

void LivePortsTest::setlistPortReadsAndDeletes()
{
    LiveFixture f(liveProviderOverrides());
    ProviderContainer &c = f.container();
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, listOf({setlistRowJson(5)})));
    f.service.on(u"GET"_s, u"/setlist/5/active-session"_s,
                 FakeReply::json(200, envelope(summaryItem(5, 10))));
    const SetlistLivePort port = c.read(setlistLivePortProvider);
    // Nothing is known before the first answer, which is not the same as "not live". Asking also
    // starts the load, so the wait that follows only has to keep asking.
    QCOMPARE(port.liveStatus(c, 5), std::nullopt);
    QVERIFY(f.waitUntil([&] { return port.liveStatus(c, 5).has_value(); }));
    QCOMPARE(port.liveStatus(c, 5), std::optional(true));

    // Loads the list while it still holds set list 5, so that finding it empty after the delete
    // shows that the row was removed.
    c.notifier(setlistsApiProvider);
    QVERIFY(f.waitUntil([&] { return c.read(setlistsApiProvider).hasValue(); }));
    f.service.on(u"DELETE"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(nullptr)));
    const auto deleted = settle(port.deleteSetlist(c, 5));
    QVERIFY(!deleted.error);
    // The service would still report session 10 as running, since that reply was never replaced.
    // The false therefore comes from the deletion, not from a fresh answer.
    QCOMPARE(port.liveStatus(c, 5), std::optional(false));
    QVERIFY(c.read(setlistsApiProvider).value().isEmpty());
}

void LivePortsTest::notificationPortReachesTheLiveViews()
{
    std::vector<Override> overrides = liveProviderOverrides();
    // The notification port is filled by an override of its own, which has to join the live ones
    // before the container is built.
    overrides.push_back(notificationLiveSessionsOverride());
    LiveFixture f(std::move(overrides));
    ProviderContainer &c = f.container();
    f.service.on(u"GET"_s, u"/setlist/5/active-session"_s,
                 FakeReply::json(200, envelope(summaryItem(5, 10))));
    f.service.on(u"GET"_s, u"/setlist-sessions/live-sessions"_s,
                 FakeReply::json(200, envelope(Json{{"sessions", Json::array()}})));
    const NotificationLiveSessionsPort port = c.read(notificationLiveSessionsPortProvider);
    const auto ledger = c.read(liveSetlistLifecycleLedgerProvider);

    // Loaded and settled first, so the request made here is the first and the one after the
    // invalidation is the second.
    c.read(liveSetlistsProvider);
    QVERIFY(f.waitUntil([&] { return c.read(liveSetlistsProvider).hasValue(); }));
    f.settle();
    port.invalidateLiveSetlists(c);
    c.read(liveSetlistsProvider);
    QVERIFY(f.waitUntil(
        [&] { return f.service.count(u"GET"_s, u"/setlist-sessions/live-sessions"_s) == 2; }));

    // A push saying session 10 ended: the summary goes and the session cannot come back.
    const auto summary = [&] { return c.read(activeLiveSessionStateProvider(5)); };
    // The summary must be seen with a session before the push; otherwise its being empty
    // afterwards would prove nothing.
    QVERIFY(f.waitUntil([&] { return summary().hasValue() && summary().value().has_value(); }));
    // Names set list 5 and session 10. The registered reply goes on reporting that session as
    // running, so the summary has to stay empty even if the service is asked again: the ledger now
    // refuses 10.
    port.invalidateSetlistLiveOverviewCaches(c, {5, false, 10, false});
    QVERIFY(f.waitUntil([&] { return summary().hasValue() && !summary().value().has_value(); }));
    QVERIFY(!ledger->acceptActive(5, 10));

    // Set list 6 was never loaded or live in this test; the deletion is recorded all the same.
    port.removeDeletedSetlist(c, 6);
    QVERIFY(ledger->isDeleted(6));
}

// No window is shown here, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(LivePortsTest)
#include "test_live_ports.moc"
