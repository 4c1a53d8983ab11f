/*
 * Checks that the summary held for one set list, the home list of live sessions, the cached set
 * list rows and the lifecycle ledger agree as lookups, snapshots, realtime events and lifecycle
 * frames come in. The ledger is the shared memory: it knows which session is current, which has
 * ended and which set list was deleted, and incoming data is taken or refused by what it recorded.
 * Service answers are registered before the provider that asks for them is first read, because
 * that read starts the request. Event order is expressed through session ids and state versions.
 */
#include "features/auth/application/user_me_notifier.h"
#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/cached_setlists.h"
#include "features/live/application/live_setlist_lifecycle_coordinator.h"
#include "features/live/application/live_setlist_lifecycle_ledger.h"
#include "features/live/application/live_setlist_overview.h"
#include "features/live/application/live_setlists_notifier.h"
#include "features/live/application/setlist_realtime_service.h"
#include "features/setlists/application/setlists_notifier.h"
#include "live_fixture.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

const QString activePath = u"/setlist/5/active-session"_s;
const QString livePath = u"/setlist-sessions/live-sessions"_s;

// Serves both as the answer to a single lookup and as an item of the home list. Song 40, entry
// 400, one transpose step and two participants are starting values that later patches can be told
// apart from.
Json summaryItem(qint64 setlistId, qint64 sessionId, qint64 version = 1)
{
    return Json{{"session",
                 {{"id", sessionId},
                  {"setlist_id", setlistId},
                  {"state_version", version},
                  {"current_song_id", 40},
                  {"current_setlist_song_id", 400},
                  {"current_transpose_steps", 1}}},
                {"setlist_id", setlistId},
                {"setlist_title", "Friday"},
                {"leader_first_name", "Ann"},
                {"participant_count", 2}};
}

Json liveList(std::initializer_list<Json> items)
{
    // Starts as an array so that a call without items gives an empty list; a default Json would be
    // null.
    Json sessions = Json::array();
    for (const Json &item : items)
        sessions.push_back(item);
    return envelope(Json{{"sessions", sessions}});
}

// Carries one present user, so a summary rebuilt from it counts 1 participant where summaryItem
// gives 2.
LiveSetlistSessionResponse snapshot(qint64 sessionId, qint64 version, qint64 setlistId = 5)
{
    return LiveSetlistSessionResponse::fromJson(Json{
        {"session", {{"id", sessionId}, {"setlist_id", setlistId}, {"state_version", version}}},
        {"presence", Json::array({Json{{"user_id", 7}}})}});
}

// The actor and the time of the event matter: a session_started event turns them into the leader
// and the start time of the home entry.
LiveSetlistLifecycleEvent lifecycle(const char *type, qint64 setlistId, qint64 sessionId,
                                    qint64 version = 1)
{
    return LiveSetlistLifecycleEvent::fromJson(Json{{"event_id", "l-1"},
                                                    {"event_type", type},
                                                    {"setlist_id", setlistId},
                                                    {"session_id", sessionId},
                                                    {"actor_user_id", 3},
                                                    {"occurred_at", "2026-03-01T10:00:00Z"},
                                                    {"state_version", version}});
}

// The default version 5 lies above the 2 that the patched summary starts with, so an event counts
// as newer unless a test passes a lower number.
LiveSetlistEvent liveEvent(const char *type, qint64 sessionId, Json payload, qint64 version = 5)
{
    return LiveSetlistEvent::fromJson(Json{{"event_id", "e-1"},
                                           {"event_type", type},
                                           {"setlist_id", 5},
                                           {"session_id", sessionId},
                                           {"state_version", version},
                                           {"payload", std::move(payload)}});
}

Json ownRow(qint64 id, const char *title = "Friday")
{
    return setlistRowJson(id, QString::fromLatin1(title), 2);
}

// A row that belongs to user 8. Taking part in its chat is what makes such a row eligible for the
// home screen.
Json othersRow(qint64 id, bool takesPart)
{
    Json row = setlistRowJson(id, u"Theirs"_s, 2);
    row["user_id"] = 8;
    row["is_chat_participant"] = takesPart;
    return row;
}

struct SummaryFixture : LiveFixture
{
    // Builds the holder if there is none yet, which starts its first lookup. The test that expects
    // no holder must therefore call neither this nor held().
    ActiveLiveSessionNotifier &holder(qint64 setlistId = 5)
    {
        return container().notifier(activeLiveSessionStateProvider(setlistId));
    }
    OptionalLiveSummary held(qint64 setlistId = 5) { return holder(setlistId).held(); }
    std::shared_ptr<LiveSetlistLifecycleLedger> ledger()
    {
        return container().read(liveSetlistLifecycleLedgerProvider);
    }
    // The holder once its first lookup answered `item`.
    bool holds(const Json &item)
    {
        // Registered before holder() is called, since that call sends the request. The result
        // tells that loading stopped, not that the session was accepted.
        service.on(u"GET"_s, activePath, FakeReply::json(200, envelope(item)));
        holder();
        return waitUntil([&] { return !holder().state().isLoading(); });
    }
    // Gives an empty list for no sessions and for a list without a value alike; where the
    // difference matters, a test waits for hasValue() first.
    QList<ActiveLiveSessionSummary> homeList()
    {
        return container()
            .read(liveSetlistsProvider)
            .valueOrNull()
            .value_or(QList<ActiveLiveSessionSummary>());
    }
    bool loadSetlists(Json list)
    {
        service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, std::move(list)));
        container().notifier(setlistsApiProvider);
        // Waits for the signed-in user as well as the rows, because telling own rows from those of
        // others needs both.
        return waitUntil([&] { return container().read(setlistsApiProvider).hasValue(); }) &&
               waitUntil([&] { return container().read(userMeProvider).hasValue(); });
    }
    // False for a row that is not cached as well as for one that is not live.
    bool rowLive(qint64 setlistId)
    {
        const auto row = cachedSetlist(container(), setlistId);
        return row && row->hasActiveSession();
    }
};

} // namespace

class LiveSummariesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forcedRefreshesDuringOneLookupShareOneMore();
    void snapshotsAskTheLedger();
    void markInactiveOnlyForTheHeldSession();
    void refusedLookupKeepsTheRunningSession();
    void realtimeEventsPatchTheHeldSession();
    void homeListTakesAStartAtTheTop();
    void fetchUnderWayDoesNotBringBackARemovedEntry();
    void homeEligibility();
    void deletedSetlistStaysNotLive();
    void startFrameWithoutSummaryHolderCreatesNone();
    void olderLifecycleFrameChangesNothing();
    void reconnectDiscardsTheSummaries();
    void overviewInvalidationFollowsTheLedger();
};

void LiveSummariesTest::forcedRefreshesDuringOneLookupShareOneMore()
{
    SummaryFixture f;
    // The first lookup is held open and would give session 10; a second one gives session 11, so
    // each result shows which request it came from.
    f.service.onSequence(
        u"GET"_s, activePath,
        {FakeReply::noAnswer(), FakeReply::json(200, envelope(summaryItem(5, 11)))});
    auto &holder = f.holder();
    QVERIFY(f.service.waitForRequests(1));
    // A plain refresh joins the lookup under way and gets 10. A forced one wants an answer
    // requested after it was called, so the three share one follow-up and get 11.
    const auto joined = start(holder.refresh());
    const auto forced = {start(holder.refresh(true)), start(holder.refresh(true)),
                         start(holder.refresh(true))};
    f.settle();
    // The follow-up is not sent while the first lookup is open. With the holder's own load and
    // four refreshes, the total ends at 2 requests.
    QCOMPARE(f.service.count(u"GET"_s, activePath), 1);
    f.service.releaseHeld(FakeReply::json(200, envelope(summaryItem(5, 10))));
    QTRY_VERIFY(joined->finished);
    QCOMPARE((*joined->value)->sessionId(), 10);
    for (const auto &outcome : forced) {
        QTRY_VERIFY(outcome->finished);
        QCOMPARE((*outcome->value)->sessionId(), 11);
    }
    QCOMPARE(f.service.count(u"GET"_s, activePath), 2);
    QCOMPARE(f.held()->sessionId(), 11);
}

void LiveSummariesTest::snapshotsAskTheLedger()
{
    SummaryFixture f;
    QVERIFY(f.holds(summaryItem(5, 10, 6)));
    QCOMPARE(f.held()->stateVersion(), 6);
    // A rollback of the same session is taken as seen and changes nothing.
    QVERIFY(f.holder().setFromSession(snapshot(10, 3)));
    QCOMPARE(f.held()->stateVersion(), 6);
    // Version 0 is taken although 6 is held, unlike the 3 before it. The participant count now
    // comes from the snapshot's presence list, so it goes from 2 to 1.
    QVERIFY(f.holder().setFromSession(snapshot(10, 0)));
    QCOMPARE(f.held()->stateVersion(), 0);
    QCOMPARE(f.held()->participantCount(), 1);

    // Session 9 is older than the held 10, and its higher state version 8 does not help: the
    // session id is compared first.
    QVERIFY(!f.holder().setFromSession(snapshot(9, 8)));
    // Once the ledger has session 10 as ended, a snapshot of that same session is refused too,
    // although its version is higher.
    QVERIFY(f.ledger()->acceptTerminal(5, 10));
    QVERIFY(!f.holder().setFromSession(snapshot(10, 8)));
    // Deletion goes further than an end: even the newer session 12 is refused.
    f.ledger()->markDeleted(5);
    QVERIFY(!f.holder().setFromSession(snapshot(12, 1)));
    // Refused snapshots leave the summary as it was, and telling the ledger alone does not clear
    // the holder.
    QCOMPARE(f.held()->sessionId(), 10);
}

void LiveSummariesTest::markInactiveOnlyForTheHeldSession()
{
    SummaryFixture f;
    QVERIFY(f.holds(summaryItem(5, 10)));
    // The end of a session other than the held one is turned down, so a late message cannot clear
    // a running session.
    QVERIFY(!f.holder().markInactive(11));
    QVERIFY(f.held());
    QVERIFY(f.holder().markInactive(10));
    QCOMPARE(f.held(), std::nullopt);
    // The ledger is not told.
    QVERIFY(f.ledger()->isCurrentActiveSession(5, 10));
}

void LiveSummariesTest::refusedLookupKeepsTheRunningSession()
{
    SummaryFixture f;
    QVERIFY(f.holds(summaryItem(5, 10)));
    // The service now answers with session 9, older than the recorded 10. The answer is refused
    // and the refresh completes with the summary already held.
    f.service.on(u"GET"_s, activePath, FakeReply::json(200, envelope(summaryItem(5, 9))));
    auto kept = settle(f.holder().refresh(true));
    QCOMPARE((*kept.value)->sessionId(), 10);
    QCOMPARE(f.held()->sessionId(), 10);

    // The ledger no longer counts 10 as running. The same answer 9 is still refused, but now there
    // is nothing to keep, so the refresh ends empty.
    f.ledger()->confirmInactive(5);
    auto dropped = settle(f.holder().refresh(true));
    QCOMPARE(*dropped.value, std::nullopt);
    QCOMPARE(f.held(), std::nullopt);
}

void LiveSummariesTest::realtimeEventsPatchTheHeldSession()
{
    SummaryFixture f;
    QVERIFY(f.holds(summaryItem(5, 10, 2)));
    auto &holder = f.holder();
    // The result tells whether the event belongs to the held session, not whether it changed
    // something: session 11 gives false, while an outdated event of session 10 below gives true.
    QVERIFY(!holder.applyRealtimeEvent(
        liveEvent("current_song_changed", 11, {{"current_song_id", 1}})));
    // A key that is present with null clears its field, and a key that is absent leaves it alone:
    // the song id goes, entry 400 stays. The version moves from 2 to 5.
    QVERIFY(holder.applyRealtimeEvent(
        liveEvent("current_song_changed", 10, {{"current_song_id", nullptr}})));
    QCOMPARE(f.held()->currentSongId(), std::nullopt);
    QCOMPARE(f.held()->currentSetlistSongId(), std::optional<qint64>(400));
    QCOMPARE(f.held()->stateVersion(), 5);

    // The change concerns another song, so the held steps stay at 1 instead of becoming 4. The
    // version still advances to 6, or later events would be compared with an old number.
    QVERIFY(holder.applyRealtimeEvent(liveEvent(
        "transpose_changed", 10, {{"is_current_song", false}, {"current_transpose_steps", 4}}, 6)));
    QCOMPARE(f.held()->currentTransposeSteps(), 1);
    QCOMPARE(f.held()->stateVersion(), 6);
    // An older version is seen and ignored.
    QVERIFY(holder.applyRealtimeEvent(liveEvent("pause_started", 10, Json::object(), 3)));
    QCOMPARE(f.held()->pausedAt(), std::nullopt);
    // Clearing the leader's id clears the name with it, so the old leader's name is not shown for
    // nobody.
    QVERIFY(holder.applyRealtimeEvent(
        liveEvent("leader_changed", 10, {{"new_leader_user_id", nullptr}}, 7)));
    QCOMPARE(f.held()->leaderUserId(), std::nullopt);
    QCOMPARE(f.held()->leaderName(), std::nullopt);
    QVERIFY(holder.applyRealtimeEvent(liveEvent("session_ended", 10, Json::object(), 8)));
    QCOMPARE(f.held(), std::nullopt);
}

void LiveSummariesTest::homeListTakesAStartAtTheTop()
{
    SummaryFixture f;
    QVERIFY(f.loadSetlists(listOf({ownRow(5, "Friday"), ownRow(6), ownRow(7)})));
    // The ledger saw the session of set list 7 end: the list leaves it out.
    QVERIFY(f.ledger()->acceptTerminal(7, 50));
    f.service.on(u"GET"_s, livePath,
                 FakeReply::json(200, liveList({summaryItem(6, 20), summaryItem(7, 50)})));
    auto &home = f.container().notifier(liveSetlistsProvider);
    QVERIFY(f.waitUntil([&] { return f.container().read(liveSetlistsProvider).hasValue(); }));
    QCOMPARE(f.homeList().size(), 1);
    // Loading the list also teaches the ledger which sessions run, so later frames for set list 6
    // are compared with session 20.
    QVERIFY(f.ledger()->isCurrentActiveSession(6, 20));
    // The entry is built from what is at hand, without a fetch: the title from the cached row, the
    // leader from the actor, the start from the event's time and a participant count of 1.
    home.applyLifecycleEvent(lifecycle("session_started", 5, 30));
    const QList<ActiveLiveSessionSummary> list = f.homeList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.first().setlistId(), 5);
    QCOMPARE(list.first().setlistTitle(), std::optional(u"Friday"_s));
    QCOMPARE(list.first().leaderUserId(), std::optional<qint64>(3));
    QCOMPARE(list.first().participantCount(), 1);
    QCOMPARE(list.first().startedAt()->toUTC(),
             QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    // Session 999 is not the listed 20 but is newer than it, so the end is not outdated and set
    // list 6 leaves the list: 2 entries become 1.
    home.applyLifecycleEvent(lifecycle("session_auto_closed", 6, 999));
    QCOMPARE(f.homeList().size(), 1);
}

void LiveSummariesTest::fetchUnderWayDoesNotBringBackARemovedEntry()
{
    SummaryFixture f;
    f.service.on(u"GET"_s, livePath, FakeReply::json(200, liveList({summaryItem(5, 10)})));
    auto &home = f.container().notifier(liveSetlistsProvider);
    QVERIFY(f.waitUntil([&] { return f.homeList().size() == 1; }));
    // Set after the first load, so the silent refresh is the request that stays open.
    f.service.on(u"GET"_s, livePath, FakeReply::noAnswer());
    const auto refreshing = start(home.refreshSilently());
    QVERIFY(f.service.waitForRequests(f.service.requests().size() + 1));
    // The removal falls between the request and its answer. The answer still names set list 5, but
    // reflects the time before the removal and must not restore the entry.
    home.markInactiveLocally(5);
    QVERIFY(f.homeList().isEmpty());
    f.service.releaseHeld(FakeReply::json(200, liveList({summaryItem(5, 10)})));
    QTRY_VERIFY(refreshing->finished);
    QVERIFY(f.homeList().isEmpty());
}

void LiveSummariesTest::homeEligibility()
{
    SummaryFixture f;
    QVERIFY(f.loadSetlists(listOf({ownRow(5), othersRow(6, false), othersRow(7, true)})));
    ProviderContainer &c = f.container();
    QVERIFY(isHomeLiveAttentionEligible(c, 5));
    QVERIFY(!isHomeLiveAttentionEligible(c, 6));
    QVERIFY(isHomeLiveAttentionEligible(c, 7));
    // Set list 8 is not cached, so nothing shows whose it is and the answer is no. Passing its row
    // along, as in the next check, settles it without the cache.
    QVERIFY(!isHomeLiveAttentionEligible(c, 8));
    QVERIFY(isHomeLiveAttentionEligible(c, 8, SetlistResponse::fromJson(ownRow(8))));
}

void LiveSummariesTest::deletedSetlistStaysNotLive()
{
    SummaryFixture f;
    QVERIFY(f.loadSetlists(listOf({ownRow(5)})));
    QVERIFY(f.holds(summaryItem(5, 10)));
    const auto controller = f.container().read(liveSetlistOverviewControllerProvider);
    // Removes the held summary and the cached row, and leaves a mark in the ledger that the rest
    // of the test relies on.
    controller->removeDeletedSetlist(5);
    QCOMPARE(f.held(), std::nullopt);
    QVERIFY(!cachedSetlist(f.container(), 5));

    QVERIFY(!f.holder().setFromSession(snapshot(11, 1)));
    // The service still answers with session 10, as it would if the lookup crossed the deletion;
    // the refresh ends empty all the same.
    const auto refreshed = settle(f.holder().refresh(true));
    QCOMPARE(*refreshed.value, std::nullopt);
    // A start frame for a newer session does not revive the set list either, and the ledger does
    // not record session 12.
    f.container()
        .read(liveSetlistLifecycleCoordinatorProvider)
        ->route(lifecycle("session_started", 5, 12));
    QCOMPARE(f.held(), std::nullopt);
    QVERIFY(!f.ledger()->isCurrentActiveSession(5, 12));
}

void LiveSummariesTest::startFrameWithoutSummaryHolderCreatesNone()
{
    SummaryFixture f;
    QVERIFY(f.loadSetlists(listOf({ownRow(5, "Friday"), othersRow(6, false)})));
    f.service.on(u"GET"_s, livePath, FakeReply::json(200, liveList({})));
    // Built and loaded before the frame arrives, so that there is a home list to take the new
    // entry.
    auto &home = f.container().notifier(liveSetlistsProvider);
    QVERIFY(f.waitUntil([&] { return f.container().read(liveSetlistsProvider).hasValue(); }));
    // Read for its effect: the coordinator has to exist before the first frame is sent, as it
    // passes lifecycle events on to the ledger, the home list and the rows.
    f.container().read(liveSetlistLifecycleCoordinatorProvider);
    const auto socket = f.container().read(setlistRealtimeServiceProvider);
    socket->connectForeground();
    QVERIFY(f.waitUntil([&] { return socket->isConnected(); }));
    FakeWebSocket *server = f.service.webSockets().first();
    Json frame{{"type", "lifecycle"}, {"event_id", "l-5"},    {"event_type", "session_started"},
               {"setlist_id", 5},     {"session_id", 30},     {"actor_user_id", 7},
               {"state_version", 1},  {"organization_id", 2}, {"notification_type", "live"}};
    server->sendJson(frame);
    QVERIFY(f.waitUntil([&] { return f.homeList().size() == 1; }));
    QCOMPARE(f.homeList().first().setlistTitle(), std::optional(u"Friday"_s));
    QVERIFY(f.ledger()->isCurrentActiveSession(5, 30));
    QVERIFY(f.rowLive(5));
    // Uses exists() because reading the provider would create the very holder that must be absent.
    QVERIFY(!f.container().exists(activeLiveSessionStateProvider(5)));

    // Not the user's own: the home list asks the service instead of taking the frame.
    const int fetches = f.service.count(u"GET"_s, livePath);
    // The frame needs a fresh event id, since the realtime service delivers an id once and would
    // drop a repeat.
    frame["event_id"] = "l-6";
    frame["setlist_id"] = 6;
    server->sendJson(frame);
    QVERIFY(f.waitUntil([&] { return f.service.count(u"GET"_s, livePath) == fetches + 1; }));
    // The cached row turns live from the frame itself, even though the home list waits for the
    // service.
    QVERIFY(f.rowLive(6));
    QVERIFY(!f.container().exists(activeLiveSessionStateProvider(6)));
    Q_UNUSED(home)
}

void LiveSummariesTest::olderLifecycleFrameChangesNothing()
{
    SummaryFixture f;
    QVERIFY(f.loadSetlists(listOf({ownRow(5)})));
    QVERIFY(f.holds(summaryItem(5, 10)));
    const auto coordinator = f.container().read(liveSetlistLifecycleCoordinatorProvider);
    const int setlistFetches = f.service.count(u"GET"_s, u"/setlist"_s);
    // Sessions 9 and 8 both lie below the recorded 10, so neither the end nor the start may touch
    // what is held.
    coordinator->route(lifecycle("session_ended", 5, 9));
    coordinator->route(lifecycle("session_started", 5, 8));
    f.settle();
    QCOMPARE(f.held()->sessionId(), 10);
    QVERIFY(f.ledger()->isCurrentActiveSession(5, 10));
    // Routing an outdated frame does not even build the home list, and the row stays not live, as
    // it was loaded.
    QVERIFY(!f.container().exists(liveSetlistsProvider));
    QVERIFY(!f.rowLive(5));
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist"_s), setlistFetches);

    // The held session's end reaches the holder, the home list and the row.
    coordinator->route(lifecycle("session_ended", 5, 10));
    QCOMPARE(f.held(), std::nullopt);
}

void LiveSummariesTest::reconnectDiscardsTheSummaries()
{
    SummaryFixture f;
    QVERIFY(f.loadSetlists(listOf({ownRow(5)})));
    QVERIFY(f.holds(summaryItem(5, 10)));
    f.service.on(u"GET"_s, livePath, FakeReply::json(200, liveList({})));
    QVERIFY(f.waitUntil([&] { return f.container().read(liveSetlistsProvider).hasValue(); }));
    // Counts are taken just before recover(), so that the comparison below sees only the requests
    // it leads to.
    const int lookups = f.service.count(u"GET"_s, activePath);
    const int lists = f.service.count(u"GET"_s, livePath);
    const int setlists = f.service.count(u"GET"_s, u"/setlist"_s);
    f.container().read(liveSetlistLifecycleCoordinatorProvider)->recover();
    // Loaded afresh when next read.
    f.holder();
    // The home list and the summary are fetched again when something reads them, so the test reads
    // both; without these reads the counts would not move.
    f.container().read(liveSetlistsProvider);
    QVERIFY(f.waitUntil([&] {
        // One new request is expected for each summary source. The set lists need only have been
        // asked for again, however often.
        return f.service.count(u"GET"_s, activePath) == lookups + 1 &&
               f.service.count(u"GET"_s, livePath) == lists + 1 &&
               f.service.count(u"GET"_s, u"/setlist"_s) > setlists;
    }));
}

void LiveSummariesTest::overviewInvalidationFollowsTheLedger()
{
    SummaryFixture f;
    QVERIFY(f.loadSetlists(listOf({ownRow(5)})));
    QVERIFY(f.holds(summaryItem(5, 10)));
    f.service.on(u"GET"_s, livePath, FakeReply::json(200, liveList({summaryItem(5, 10)})));
    QVERIFY(f.waitUntil([&] { return f.homeList().size() == 1; }));
    // An end of an older session than the one recorded changes nothing.
    invalidateSetlistLiveOverviewCaches(f.container(), 5, false, 9);
    f.settle();
    QCOMPARE(f.homeList().size(), 1);
    QCOMPARE(f.held()->sessionId(), 10);

    // Marks the row live by hand, so that the final check on it sees a real change.
    f.container().notifier(setlistsApiProvider).markLiveStatusLocally(5, true);
    // The service now reports no sessions, so a refetch after the invalidation cannot put the
    // entry back.
    f.service.on(u"GET"_s, livePath, FakeReply::json(200, liveList({})));
    // Session 10 is the recorded one, so this end counts: the home list, the held summary, the row
    // and the ledger are all cleared by the one call.
    invalidateSetlistLiveOverviewCaches(f.container(), 5, false, 10);
    QVERIFY(f.homeList().isEmpty());
    QCOMPARE(f.held(), std::nullopt);
    QVERIFY(!f.rowLive(5));
    QVERIFY(!f.ledger()->isCurrentActiveSession(5, 10));
}

QTEST_GUILESS_MAIN(LiveSummariesTest)
#include "test_live_summaries.moc"
