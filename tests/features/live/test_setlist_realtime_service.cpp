/*
 * Tests the set list socket service against a fake server: how it connects, which frames it
 * accepts and what it forgets. Subscriptions are kept in the service whether or not a socket is
 * open, while the foreground gate decides if there should be a connection. Each time the gate
 * opens, the kept subscriptions are sent over the new socket. Listeners are attached before the
 * gate is opened so that no signal is missed, and a valid frame sent last shows that the frames
 * before it were handled.
 */
#include "deep_json.h"
#include "features/live/application/setlist_realtime_service.h"
#include "live_fixture.h"
#include "organizations/ports/access_revocation_stream.h"

#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Built through Json and dumped, because the tests compare the exact text the server received.
QString frame(const char *action, qint64 setlistId)
{
    return QString::fromStdString(Json{{"action", action}, {"setlist_id", setlistId}}.dump());
}

// A session id of 0 makes the frame invalid, which a test uses to check that a refused frame
// leaves its event id free.
Json lifecycleFrame(const char *eventId, qint64 setlistId, qint64 sessionId)
{
    return Json{
        {"type", "lifecycle"},     {"event_id", eventId},     {"event_type", "session_started"},
        {"setlist_id", setlistId}, {"session_id", sessionId}, {"notification_type", "live"},
        {"organization_id", 2}};
}

// The set list id is a Json value, so that a test can send it as a number or as a string.
Json eventFrame(const char *eventId, Json setlistId, const char *type = "pause_started")
{
    return Json{
        {"event_id", eventId}, {"event_type", type}, {"setlist_id", setlistId}, {"session_id", 10}};
}

// What the service emits, kept in arrival order while it lives.
struct Heard : QObject
{
    explicit Heard(SetlistRealtimeService &service)
    {
        // Passing this as the context ends the connection with the object, so the lambda cannot
        // run on a destroyed Heard.
        connect(&service, &SetlistRealtimeService::eventReceived, this,
                [this](const LiveSetlistEvent &event) { events.append(event.eventId()); });
        connect(
            &service, &SetlistRealtimeService::lifecycleEventReceived, this,
            [this](const LiveSetlistLifecycleEvent &event) { lifecycle.append(event.eventId()); });
        connect(&service, &SetlistRealtimeService::foregroundChanged, this,
                [this](bool on) { foreground.append(on); });
        // Counts reconnections that call for reloading; the first connection of a service does not
        // raise it.
        connect(&service, &RealtimeSocketClient::recoveryNeeded, this, [this] { ++recoveries; });
    }

    QStringList events;
    QStringList lifecycle;
    QList<bool> foreground;
    int recoveries = 0;
};

} // namespace

class SetlistRealtimeServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void connectsToTheSetlistPathWithTheToken();
    void theGateCarriesTheSubscriptions();
    void idleTimeOutReconnectsAtOnce();
    void deliversEachEventIdOnce();
    void deepFramesAreDropped_data();
    void deepFramesAreDropped();
    void forbiddenErrorRevokesTheSetlist();
    void signingOutForgetsAndSigningInReconnects();

private:
    static bool connected(SetlistRealtimeService &service)
    {
        // Runs the event loop while waiting and returns false on time-out, so callers wrap it in
        // QVERIFY.
        return QTest::qWaitFor([&] { return service.isConnected(); });
    }
};

void SetlistRealtimeServiceTest::connectsToTheSetlistPathWithTheToken()
{
    FakeService service;
    service.acceptWebSockets(u"/ws/setlist"_s);
    // Sets up its own registry in order to choose the base address. That address ends in /api, yet
    // the socket must open at /ws/setlist without the prefix.
    TestRegistry registry({appConfigProvider.overrideWithValue(AppConfig(
                               {{u"API_BASE_URL"_s, service.baseUrl().toString() + u"/api"_s}})),
                           authProvider.overrideWith([](Ref &ref) {
                               return std::make_unique<TestSession>(ref, u"mara@melodeck.test"_s);
                           })});
    // Stored before connecting, since the token is sent in the query of the upgrade request.
    registry.secureStorage->values.insert(u"access_token"_s, u"a.b-1"_s);
    const auto socket = registry.container->read(setlistRealtimeServiceProvider);
    socket->connectForeground();
    QVERIFY(connected(*socket));
    const RecordedRequest upgrade = service.upgrades(u"/ws/setlist"_s).first();
    QCOMPARE(upgrade.path, u"/ws/setlist"_s);
    QCOMPARE(upgrade.query.toString(QUrl::FullyEncoded), u"token=a.b-1"_s);
}

void SetlistRealtimeServiceTest::theGateCarriesTheSubscriptions()
{
    LiveFixture f;
    const auto service = f.container().read(setlistRealtimeServiceProvider);
    Heard heard(*service);
    // Subscribing with the gate closed is only noted; it does not open a connection.
    service->subscribe(5);
    service->subscribe(3);
    f.settle();
    QVERIFY(f.service.upgrades(u"/ws/setlist"_s).isEmpty());

    service->connectForeground();
    // The second call finds the gate open and does nothing, which is why foreground holds a single
    // true.
    service->connectForeground();
    QVERIFY(connected(*service));
    QCOMPARE(heard.foreground, QList<bool>{true});
    FakeWebSocket *first = f.service.webSockets().at(0);
    // Sent in the order of subscribing, 5 before 3, not sorted by id.
    QTRY_COMPARE(first->received(), (QList<QString>{frame("subscribe", 5), frame("subscribe", 3)}));
    QCOMPARE(heard.recoveries, 0);

    // Closes the gate and the socket but keeps both subscriptions, so the next socket gets the
    // same two frames without another subscribe call.
    service->disconnectForeground();
    QCOMPARE(heard.foreground, (QList<bool>{true, false}));
    QVERIFY(!service->isConnected());
    service->connectForeground();
    QVERIFY(connected(*service));
    QTRY_COMPARE(f.service.webSockets().size(), 2);
    QTRY_COMPARE(f.service.webSockets().at(1)->received(),
                 (QList<QString>{frame("subscribe", 5), frame("subscribe", 3)}));
    QTRY_COMPARE(heard.recoveries, 1);

    // Unlike disconnectForeground, this also drops the subscriptions.
    service->disconnectAll();
    QCOMPARE(heard.foreground, (QList<bool>{true, false, true, false}));
    QCOMPARE(service->subscriptionCount(5), 0);
}

void SetlistRealtimeServiceTest::idleTimeOutReconnectsAtOnce()
{
    LiveFixture f;
    const auto service = f.container().read(setlistRealtimeServiceProvider);
    service->connectForeground();
    QVERIFY(connected(*service));
    // The cast is needed because 4408 is an application code that the Qt enum does not list.
    f.service.webSockets().at(0)->close(static_cast<QWebSocketProtocol::CloseCode>(4408));
    QTRY_VERIFY(service->pendingReconnectDelay().has_value());
    // This close code leads to a retry without delay and is not counted as a failed attempt, so
    // the attempt number stays 0.
    QCOMPARE(*service->pendingReconnectDelay(), 0ms);
    QCOMPARE(service->reconnectAttempt(), 0);
    // The timer runs on the fixture's clock, so even a delay of 0 ms needs this step to fire.
    f.clock().advance(0ms);
    QVERIFY(f.service.waitForUpgrades(u"/ws/setlist"_s, 2));
}

void SetlistRealtimeServiceTest::deliversEachEventIdOnce()
{
    LiveFixture f;
    const auto service = f.container().read(setlistRealtimeServiceProvider);
    Heard heard(*service);
    service->connectForeground();
    QVERIFY(connected(*service));
    FakeWebSocket *socket = f.service.webSockets().at(0);
    socket->sendJson(lifecycleFrame("e-1", 5, 10));
    // Both kinds of frame share one memory of event ids: the lifecycle frame took e-1, so this
    // event is dropped as a repeat.
    socket->sendJson(eventFrame("e-1", 5));
    // Not placeable, and not remembered either.
    socket->sendJson(eventFrame("", 5));
    // Set list id 0 is refused before the id is remembered, so the next frame can still use e-2.
    // That one gives its set list as the string "5", which is accepted.
    socket->sendJson(eventFrame("e-2", 0));
    socket->sendJson(eventFrame("e-2", "5"));
    // An invalid lifecycle frame is not delivered and does not take its id.
    socket->sendJson(lifecycleFrame("e-3", 5, 0));
    socket->sendJson(eventFrame("e-3", 5));
    socket->sendJson(Json{{"type", "pong"}});
    // Sent last: once e-4 has arrived, the frames before it have been handled and the lists are
    // final.
    socket->sendJson(eventFrame("e-4", 5, "current_song_changed"));
    QTRY_COMPARE(heard.events, (QStringList{u"e-2"_s, u"e-3"_s, u"e-4"_s}));
    QCOMPARE(heard.lifecycle, QStringList{u"e-1"_s});
    QVERIFY(service->isConnected());
}

void SetlistRealtimeServiceTest::deepFramesAreDropped_data()
{
    QTest::addColumn<QByteArray>("frame");
    // As deep as a frame within the socket's 64 KiB can be.
    const QByteArray deep = nestedLists(32'000);
    // The rows place the deep value under an unused key, in a field the event needs, inside the
    // payload and ahead of a key that has an effect.
    QTest::newRow("a lifecycle frame")
        << R"({"type":"lifecycle","x":)" + deep + R"(,"event_id":"d-1","setlist_id":5})";
    QTest::newRow("an event's type")
        << R"({"event_id":"d-2","setlist_id":5,"event_type":)" + deep + "}";
    QTest::newRow("an event's payload")
        << R"({"event_id":"d-3","event_type":"song_added","setlist_id":5,"payload":{"x":)" + deep +
               "}}";
    // If the keys after the deep list were acted on, set list 5 would lose its subscription; the
    // test therefore checks that the count is still 1.
    QTest::newRow("a deep list before a further key")
        << R"({"type":"access_revoked","x":)" + deep + R"(,"setlist_ids":[5]})";
}

// The frame is dropped as one that is not JSON, on a stack of 1 MB; the socket stays.
void SetlistRealtimeServiceTest::deepFramesAreDropped()
{
    QFETCH(QByteArray, frame);
    // At two brackets a level, 32,000 levels take about 64,000 bytes, which leaves some 1,500 of
    // the 65,536 for the keys around them.
    QVERIFY(frame.size() < 64 * 1024);
    const SmallStack stack;
    LiveFixture f;
    const auto service = f.container().read(setlistRealtimeServiceProvider);
    Heard heard(*service);
    service->subscribe(5);
    service->connectForeground();
    QVERIFY(connected(*service));
    FakeWebSocket *socket = f.service.webSockets().at(0);
    socket->sendText(QString::fromLatin1(frame));
    // A plain event after the deep frame; its arrival on the same socket shows that the deep frame
    // was passed over and the connection kept.
    socket->sendJson(eventFrame("e-1", 5));
    QTRY_COMPARE(heard.events, QStringList{u"e-1"_s});
    QVERIFY(service->isConnected());
    QCOMPARE(service->subscriptionCount(5), 1);
    QCOMPARE(f.service.webSockets().size(), 1);
}

void SetlistRealtimeServiceTest::forbiddenErrorRevokesTheSetlist()
{
    LiveFixture f;
    const auto service = f.container().read(setlistRealtimeServiceProvider);
    QList<RealtimeAccessRevocation> published;
    QObject listener;
    QObject::connect(
        f.container().read(setlistAccessRevocationsProvider).get(),
        &AccessRevocationStream::revoked, &listener,
        [&](const RealtimeAccessRevocation &revocation) { published.append(revocation); });
    service->subscribe(12);
    // A second subscriber to 12 raises the count but sends no second frame, so the server receives
    // two frames for three calls.
    service->subscribe(12);
    service->subscribe(4);
    service->connectForeground();
    QVERIFY(connected(*service));
    FakeWebSocket *socket = f.service.webSockets().at(0);
    QTRY_COMPARE(socket->received().size(), 2);

    // An error other than forbidden leaves the subscription to 4 in place.
    socket->sendJson(Json{{"type", "error"}, {"error", "not_found"}, {"setlist_id", 4}});
    // Has no conversation_ids and is ignored. The later frame that carries both lists, one of them
    // empty, does revoke 4.
    socket->sendJson(Json{{"type", "access_revoked"}, {"setlist_ids", Json::array({4})}});
    // The id arrives as a string and is still read as 12. Both subscriptions go at once, so the
    // count drops from 2 to 0.
    socket->sendJson(Json{{"type", "error"}, {"error", "forbidden"}, {"setlist_id", "12"}});
    QTRY_COMPARE(published.size(), 1);
    QCOMPARE(published.first(), RealtimeAccessRevocation::forSetlist(12));
    QCOMPARE(service->subscriptionCount(12), 0);
    QCOMPARE(service->subscriptionCount(4), 1);
    // The subscriber lets go after the revocation, as a closing screen would. With the count
    // already at 0, this sends nothing.
    service->unsubscribe(12);
    socket->sendJson(Json{{"type", "access_revoked"},
                          {"conversation_ids", Json::array()},
                          {"setlist_ids", Json::array({4})}});
    QTRY_COMPARE(published.size(), 2);
    QCOMPARE(service->subscriptionCount(4), 0);
    // Leaves time for an unwanted frame to arrive before the received list is compared.
    f.settle();
    // Revocations send no unsubscribe frame.
    QCOMPARE(socket->received(), (QList<QString>{frame("subscribe", 12), frame("subscribe", 4)}));
}

void SetlistRealtimeServiceTest::signingOutForgetsAndSigningInReconnects()
{
    LiveFixture f;
    const auto service = f.container().read(setlistRealtimeServiceProvider);
    Heard heard(*service);
    service->subscribe(5);
    service->connectForeground();
    QVERIFY(connected(*service));

    // Signing out closes the socket and the gate and drops the subscriptions, so the next user
    // does not inherit them.
    f.session().signOut();
    QTRY_VERIFY(!service->isConnected());
    QCOMPARE(heard.foreground, (QList<bool>{true, false}));
    QCOMPARE(service->subscriptionCount(5), 0);

    // Signing in again does not open the gate by itself; the main screen does.
    f.session().signIn(u"jonas@melodeck.test"_s);
    f.settle();
    // Still the one upgrade from before the sign-out.
    QCOMPARE(f.service.upgrades(u"/ws/setlist"_s).size(), 1);
    service->connectForeground();
    QVERIFY(connected(*service));
    // hasConnected outlives the sign-out.
    QTRY_COMPARE(heard.recoveries, 1);
}

QTEST_GUILESS_MAIN(SetlistRealtimeServiceTest)
#include "test_setlist_realtime_service.moc"
