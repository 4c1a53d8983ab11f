/*
 * Sends song_updated events to a live set list holder over a fake socket and checks when the song
 * is fetched again, what gets published and which version the held set list ends up with. Service
 * answers are scripted before an event is announced, because the announcement is what sets off the
 * fetch. The tests then wait for a fetch count, a log line or a change in the held state before
 * they assert. Published versions and the held version are tracked apart, since a song can be
 * published without the holder being patched.
 */
#include "features/library/song_change_events.h"
#include "features/live/application/live_song_content_update_coordinator.h"
#include "live_holder_fixture.h"
#include "live_task.h"
#include "log_capture.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

const QString songPath = u"/song/40"_s;

// The version is written into the body as well as the title, so a test can make an answer older
// than, equal to or newer than the one it announced.
FakeReply songAt(qint64 version)
{
    Json song = songJson(40, u"Song 40 v%1"_s.arg(version));
    song["version"] = version;
    return FakeReply::json(200, envelope(song));
}

// The holder live on set list 5, whose entry 400 embeds song 40 at version 3, with every song
// the fan-out publishes recorded by version.
struct SongUpdatesFixture : LiveHolderFixture
{
    SongUpdatesFixture()
    {
        published = container().listen(songUpdatedProvider,
                                       [this](const auto &, const std::optional<SongResponse> &s) {
                                           // An empty value carries no song and is skipped, so an
                                           // empty list means that nothing was published.
                                           if (s)
                                               versions.append(s->version());
                                       });
    }

    bool ready() { return foreground() && live(); }

    void announce(const char *eventId, qint64 version, Json extra = Json::object())
    {
        Json payload{{"song_id", 40}, {"version", version}, {"setlist_song_id", 400}};
        // Merged last, so a key in extra replaces the default of the same name; a test can set
        // setlist_song_id to null this way.
        payload.update(extra);
        send(eventId, "song_updated", payload);
    }

    qint64 heldVersion()
    {
        // Gives -1 when no set list is held or its first entry has no song, which no scripted
        // version equals. Looks at the first entry only, which must exist in a held set list.
        const auto setlist = state().setlist();
        return setlist && setlist->songs()[0].song() ? setlist->songs()[0].song()->version() : -1;
    }

    int fetches() { return service.count(u"GET"_s, songPath); }

    QList<qint64> versions;
    // Declared after versions and so destroyed before the list that its callback appends to.
    Subscription published;
};

} // namespace

class LiveSongUpdatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionsAnnouncedDuringAFetchAreFetchedInTurn();
    void staleAnswerPublishesNothing();
    void eventsThatNeedNoFetch_data();
    void eventsThatNeedNoFetch();
    void sessionEndedDuringTheFetchIsNotPatched();
    void failedFetchKeepsTheSetlist();
};

void LiveSongUpdatesTest::versionsAnnouncedDuringAFetchAreFetchedInTurn()
{
    SongUpdatesFixture f;
    QVERIFY(f.ready());
    // The first GET stays open until releaseHeld; the second is answered at once with version 6.
    f.service.onSequence(u"GET"_s, songPath, {FakeReply::noAnswer(), songAt(6)});
    f.announce("e-1", 5);
    QVERIFY(f.waitUntil([&] { return f.fetches() == 1; }));
    // Names the entry through the list form with the single id null, while the fetch for version 5
    // is still open.
    f.announce("e-2", 6, Json{{"setlist_song_id", nullptr}, {"setlist_song_ids", {400}}});
    // Follows e-2 on the same socket, so the paused state shows that e-2 has been taken in before
    // the held answer is released.
    f.send("e-3", "pause_started");
    QVERIFY(f.waitUntil([&] { return f.state().isPaused(); }));
    f.service.releaseHeld(songAt(5));
    QVERIFY(f.waitUntil([&] { return f.heldVersion() == 6; }));
    f.settle();
    QCOMPARE(f.fetches(), 2);
    // Version 5 answers the first fetch but is already behind the announced 6, so two fetches lead
    // to one publication.
    QCOMPARE(f.versions, QList<qint64>{6});
    // A caller that has the announced version gets the stored song without a fetch.
    const auto coordinator = f.container().read(liveSongContentUpdateCoordinatorProvider(5));
    const auto event = LiveSetlistEvent::fromJson(
        Json{{"event_id", "e-4"},
             {"event_type", "song_updated"},
             {"setlist_id", 5},
             {"payload", Json{{"song_id", 40}, {"version", 6}, {"setlist_song_id", 400}}}});
    const auto update = await(coordinator->handle(event, 6));
    QVERIFY(update.has_value());
    QCOMPARE(update->song.version(), 6);
    QCOMPARE(update->setlistSongIds, QSet<qint64>{400});
    QCOMPARE(f.fetches(), 2);
}

void LiveSongUpdatesTest::staleAnswerPublishesNothing()
{
    // A stale answer changes no state that could be waited for, so the test waits for its debug
    // line instead.
    LogCapture log(u"melodeck.live.song_update.debug=true"_s);
    SongUpdatesFixture f;
    QVERIFY(f.ready());
    // Version 4 is newer than the held 3 but older than the announced 5. The comparison is with
    // the announcement, so it is refused.
    f.service.onSequence(u"GET"_s, songPath, {songAt(4), songAt(5)});
    f.announce("e-1", 5);
    QVERIFY(f.waitUntil([&] {
        return log.anyContains(u"Ignoring stale GET /song/40 response (version=4, expected=5)"_s);
    }));
    f.settle();
    QVERIFY(f.versions.isEmpty());
    QCOMPARE(f.heldVersion(), 3);
    // The next event for that version starts again.
    f.announce("e-2", 5);
    QVERIFY(f.waitUntil([&] { return f.heldVersion() == 5; }));
    QCOMPARE(f.fetches(), 2);
    QCOMPARE(f.versions, QList<qint64>{5});
}

void LiveSongUpdatesTest::eventsThatNeedNoFetch_data()
{
    QTest::addColumn<qint64>("song");
    QTest::addColumn<qint64>("version");
    // Zero stands for an event without setlist_song_id, since the test adds that key for other
    // values only.
    QTest::addColumn<qint64>("entry");
    QTest::newRow("the embedded version") << qint64(40) << qint64(3) << qint64(400);
    QTest::newRow("a song not in the set") << qint64(41) << qint64(5) << qint64(0);
    QTest::newRow("an entry not in the set") << qint64(40) << qint64(5) << qint64(401);
    QTest::newRow("no version") << qint64(40) << qint64(0) << qint64(400);
}

void LiveSongUpdatesTest::eventsThatNeedNoFetch()
{
    QFETCH(qint64, song);
    QFETCH(qint64, version);
    QFETCH(qint64, entry);
    SongUpdatesFixture f;
    QVERIFY(f.ready());
    // An answer is ready although none should be asked for, so a fetch made by mistake would be
    // served and counted.
    f.service.on(u"GET"_s, u"/song/%1"_s.arg(song), songAt(5));
    Json payload{{"song_id", song}, {"version", version}};
    if (entry)
        payload["setlist_song_id"] = entry;
    f.send("e-1", "song_updated", payload);
    // Marks the point where e-1 has been received; settle() then leaves time for a late fetch
    // before the count is checked.
    f.send("e-2", "pause_started");
    QVERIFY(f.waitUntil([&] { return f.state().isPaused(); }));
    f.settle();
    QCOMPARE(f.service.count(u"GET"_s, u"/song/%1"_s.arg(song)), 0);
    QCOMPARE(f.heldVersion(), 3);
}

void LiveSongUpdatesTest::sessionEndedDuringTheFetchIsNotPatched()
{
    SongUpdatesFixture f;
    QVERIFY(f.ready());
    f.service.on(u"GET"_s, songPath, FakeReply::noAnswer());
    f.announce("e-1", 5);
    QVERIFY(f.waitUntil([&] { return f.fetches() == 1; }));
    f.send("e-2", "session_ended", Json::object(), 8);
    QVERIFY(f.waitUntil([&] { return !f.state().session(); }));
    // Taken after the session ended and before the answer is released, so a reload caused by the
    // late answer would show as a difference.
    const int detailLoads = f.detailLoads;
    f.service.releaseHeld(songAt(5));
    // The fetched song still goes out to listeners. Waiting for that proves the answer was handled
    // before the missing set list is checked.
    QVERIFY(f.waitUntil([&] { return f.versions == QList<qint64>{5}; }));
    f.settle();
    QVERIFY(!f.state().setlist());
    QCOMPARE(f.detailLoads, detailLoads);
}

void LiveSongUpdatesTest::failedFetchKeepsTheSetlist()
{
    LogCapture log(u"melodeck.live.song_update.debug=true"_s);
    SongUpdatesFixture f;
    QVERIFY(f.ready());
    // The failure must not mark version 5 as done: the same version announced under a new event id
    // has to start the second fetch, which succeeds.
    f.service.onSequence(u"GET"_s, songPath, {FakeReply::text(503, "down"), songAt(5)});
    f.announce("e-1", 5);
    QVERIFY(f.waitUntil(
        [&] { return log.anyContains(u"Targeted song refresh failed | setlist=5 song=40"_s); }));
    QCOMPARE(f.heldVersion(), 3);
    f.announce("e-2", 5);
    QVERIFY(f.waitUntil([&] { return f.heldVersion() == 5; }));
    QCOMPARE(f.fetches(), 2);
}

QTEST_MAIN(LiveSongUpdatesTest)
#include "test_live_song_updates.moc"
