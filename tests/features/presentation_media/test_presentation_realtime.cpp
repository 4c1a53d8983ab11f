/*
 * Checks how presentation data follows the set list's socket: when a subscription is sent, which
 * change events cause a reload, and what is fetched again after a lost connection. Each test
 * connects a RealtimeFixture, listens to providers, then changes the served session, sends an
 * event or closes the socket. The outcome is read from what the fake service recorded, namely
 * subscribe frames and GET counts per path. Counts are taken after the first loads, so only the
 * reaction itself is measured.
 */
#include "features/auth/application/user_me_notifier.h"
#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/setlist_realtime_service.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_realtime.h"
#include "presentation_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const QString activePath = u"/setlist/5/active-session"_s;
const QString settingsPath = u"/setlist/5/presentation-settings"_s;
const QString slideshowPath = u"/setlist/5/media"_s;

Json summary(qint64 sessionId)
{
    return Json{{"session",
                 {{"id", sessionId},
                  {"setlist_id", 5},
                  {"state_version", 1},
                  {"current_song_id", 40},
                  {"current_setlist_song_id", 400}}},
                {"setlist_id", 5},
                {"setlist_title", "Friday"},
                {"participant_count", 2}};
}

// The fields are passed as free JSON rather than as a list, so that a test can also send a
// malformed changed_fields. The event id is a parameter because repeated ids are to be ignored.
Json updated(const char *eventId, qint64 actor, Json fields)
{
    return Json{{"event_id", eventId},
                {"event_type", "setlist_updated"},
                {"setlist_id", 5},
                {"actor_user_id", actor},
                {"payload", {{"changed_fields", std::move(fields)}}}};
}

// The set list's socket, its summary, detail, settings and slideshow served.
struct RealtimeFixture : PresentationFixture
{
    // Null stands for no running session. The handler below reads this at each request, so
    // assigning it changes the next reply, but the app notices only when it asks again.
    Json active = nullptr;

    RealtimeFixture()
    {
        service.on(u"GET"_s, activePath, [this](const RecordedRequest &) {
            return FakeReply::json(200, envelope(active));
        });
        service.on(u"GET"_s, u"/setlist/5"_s,
                   FakeReply::json(200, envelope(detailJson(5, Json::array(), organizationId))));
        service.on(u"GET"_s, slideshowPath, FakeReply::json(200, envelope(Json::array())));
    }

    std::shared_ptr<SetlistRealtimeService> realtime()
    {
        return container().read(setlistRealtimeServiceProvider);
    }
    bool connected()
    {
        realtime()->connectForeground();
        return waitUntil([&] { return realtime()->isConnected(); });
    }
    // The newest socket, so after a reconnection this is the replacement. One must exist already,
    // which is why tests call connected first.
    FakeWebSocket *socket() { return service.webSockets().last(); }
    // Adds up the frames of all sockets opened so far, closed ones included, so a new subscription
    // after a reconnection raises the count instead of restarting it.
    int framesOf(const char *action)
    {
        int count = 0;
        for (const FakeWebSocket *socket : service.webSockets()) {
            for (const QString &frame : socket->received()) {
                const Json json = Json::parse(frame.toStdString());
                if (json.value("action", "") == action && json.value("setlist_id", 0) == 5)
                    ++count;
            }
        }
        return count;
    }
    int gets(const QString &path) { return service.count(u"GET"_s, path); }
};

} // namespace

class PresentationRealtimeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theObserverSubscribesOnlyDuringASession()
    {
        RealtimeFixture f;
        QVERIFY(f.connected());
        const Subscription observer = f.container().listen(
            lyricsPresentationLiveObserverProvider(5), [](const auto &, const auto &) {});
        QVERIFY(f.waitUntil([&] { return f.gets(activePath) == 1; }));
        // Gives an unwanted subscription time to arrive; checked at once, a count of 0 would prove
        // nothing.
        f.settle();
        QCOMPARE(f.framesOf("subscribe"), 0);

        f.active = summary(10);
        auto &holder = f.container().notifier(activeLiveSessionStateProvider(5));
        static_cast<void>(settle(holder.refresh(true)));
        QVERIFY(f.waitUntil([&] { return f.framesOf("subscribe") == 1; }));
        // A second refresh that finds the same session must not subscribe again.
        static_cast<void>(settle(holder.refresh(true)));
        f.settle();
        QCOMPARE(f.framesOf("subscribe"), 1);

        f.active = nullptr;
        static_cast<void>(settle(holder.refresh(true)));
        QVERIFY(f.waitUntil([&] { return f.framesOf("unsubscribe") == 1; }));
    }

    void otherUsersChangesReload_data()
    {
        QTest::addColumn<bool>("organization");
        QTest::addColumn<qint64>("actor");
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<int>("settingsLoads");
        QTest::addColumn<int>("slideshowLoads");
        // The signed-in user is number 7, so an event by actor 7 reports a change this client made
        // itself and reloads nothing. Actor 8 is somebody else, for whom only the part named in
        // the list is fetched again.
        QTest::newRow("this user's own change")
            << true << qint64(7) << QByteArray(R"(["presentation_settings","media"])") << 0 << 0;
        QTest::newRow("another user's settings")
            << true << qint64(8) << QByteArray(R"(["presentation_settings"])") << 1 << 0;
        QTest::newRow("another user's media")
            << true << qint64(8) << QByteArray(R"(["media"])") << 0 << 1;
        // Same event as in the row above, but the key carries no organization, and then the
        // slideshow is not fetched.
        QTest::newRow("media of a personal set list")
            << false << qint64(8) << QByteArray(R"(["media"])") << 0 << 0;
        QTest::newRow("no list of fields")
            << true << qint64(8) << QByteArray(R"("media")") << 0 << 0;
    }

    void otherUsersChangesReload()
    {
        QFETCH(bool, organization);
        QFETCH(qint64, actor);
        QFETCH(QByteArray, fields);
        QFETCH(int, settingsLoads);
        QFETCH(int, slideshowLoads);
        RealtimeFixture f;
        QVERIFY(f.connected());
        // The user has to be known before the event arrives, since telling an own change from
        // another's depends on comparing the actor with this user.
        QVERIFY(f.waitUntil([&] { return f.container().read(userMeProvider).hasValue(); }));
        const PresentationSetlistKey key{
            organization ? std::optional<qint64>(PresentationFixture::organizationId)
                         : std::nullopt,
            5};
        QVERIFY(f.loadSettings());
        const Subscription realtime = f.container().listen(
            presentationSettingsRealtimeProvider(key), [](const auto &, const auto &) {});
        const Subscription slideshow = f.container().listen(
            presentationMediaControllerProvider(key), [](const auto &, const auto &) {});
        static_cast<void>(
            settle(f.container().notifier(presentationMediaControllerProvider(key)).load()));
        // No session is active here, so unlike the live observer these listeners subscribe without
        // one. An event sent before the subscription would not test the reload.
        QVERIFY(f.waitUntil([&] { return f.framesOf("subscribe") == 1; }));
        const int settingsBefore = f.gets(settingsPath);
        const int slideshowBefore = f.gets(slideshowPath);
        f.socket()->sendJson(updated("e-1", actor, Json::parse(fields.toStdString())));
        // The same event id again acts once.
        f.socket()->sendJson(updated("e-1", actor, Json::parse(fields.toStdString())));
        f.settle();
        QCOMPARE(f.gets(settingsPath) - settingsBefore, settingsLoads);
        QCOMPARE(f.gets(slideshowPath) - slideshowBefore, slideshowLoads);
    }

    void aReconnectionReloadsEverythingOnce_data()
    {
        QTest::addColumn<int>("closeCode");
        // 4401 and 4408 are passed on as close codes; 0 is no code but selects the branch that
        // drops the connection.
        QTest::newRow("a refused token (4401)") << 4401;
        QTest::newRow("an idle time-out (4408)") << 4408;
        QTest::newRow("dropped without a close frame") << 0;
    }

    void aReconnectionReloadsEverythingOnce()
    {
        QFETCH(int, closeCode);
        RealtimeFixture f;
        f.active = summary(10);
        QVERIFY(f.connected());
        const PresentationSetlistKey key{PresentationFixture::organizationId, 5};
        QVERIFY(f.loadSettings());
        const Subscription observer = f.container().listen(
            lyricsPresentationLiveObserverProvider(5), [](const auto &, const auto &) {});
        const Subscription refresher = f.container().listen(
            presentationSettingsRealtimeProvider(key), [](const auto &, const auto &) {});
        const Subscription slides = f.container().listen(presentationMediaControllerProvider(key),
                                                         [](const auto &, const auto &) {});
        static_cast<void>(
            settle(f.container().notifier(presentationMediaControllerProvider(key)).load()));
        // The live observer and the settings listener both need set list 5, yet a single subscribe
        // frame is expected.
        QVERIFY(f.waitUntil([&] { return f.framesOf("subscribe") == 1; }));
        f.settle();
        const int settings = f.gets(settingsPath);
        const int slideshow = f.gets(slideshowPath);
        const int session = f.gets(activePath);
        const int detail = f.gets(u"/setlist/5"_s);

        if (closeCode == 0)
            f.socket()->drop();
        else
            f.socket()->close(static_cast<QWebSocketProtocol::CloseCode>(closeCode));
        // The loss has to be noticed before the clock moves. Time advanced earlier would pass
        // before the reconnection is scheduled, and the wait for the second socket would then
        // fail.
        QVERIFY(f.waitUntil([&] { return !f.realtime()->isConnected(); }));
        if (closeCode != 4408) {
            // A close without 4408 waits out the back-off.
            f.clock().advance(5s);
        } else {
            // After an idle time-out the reconnection is due at once; advancing by nothing lets
            // work that is already due run without letting any back-off pass.
            f.clock().advance(0ms);
        }
        QVERIFY(f.waitUntil(
            [&] { return f.service.webSockets().size() == 2 && f.realtime()->isConnected(); }));
        QVERIFY(f.waitUntil([&] {
            return f.gets(settingsPath) == settings + 1 && f.gets(slideshowPath) == slideshow + 1 &&
                   f.gets(activePath) == session + 1 && f.gets(u"/setlist/5"_s) == detail + 1;
        }));
        // The wait above ends as soon as each count has risen by one. Settling and comparing again
        // catches a second reload that comes later, for instance one per listener.
        f.settle();
        QCOMPARE(f.gets(settingsPath), settings + 1);
        QCOMPARE(f.gets(slideshowPath), slideshow + 1);
        QCOMPARE(f.gets(activePath), session + 1);
        QCOMPARE(f.gets(u"/setlist/5"_s), detail + 1);
        // A refused token must be renewed before the new connection, and exactly once.
        if (closeCode == 4401)
            QCOMPARE(f.service.count(u"POST"_s, u"/auth/refresh-token"_s), 1);
    }
};

QTEST_GUILESS_MAIN(PresentationRealtimeTest)
#include "test_presentation_realtime.moc"
