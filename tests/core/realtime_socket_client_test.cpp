/*
 * Runs a realtime socket client against a fake service, checking its addresses, tokens,
 * subscriptions, reconnection delays, keep-alive, frame filtering and logging. A test builds a
 * SocketFixture, opens the gate of its TestSocket, lets the server side send, close or refuse,
 * then checks what the client did. Two kinds of time are mixed: back-off and ping timers follow a
 * fake clock that a test advances by hand, while network traffic needs the real event loop and is
 * awaited with QTRY or qWaitFor. Jitter comes from a fixed seed, so a test replaying the same
 * draws in the same order can predict a delay to the millisecond.
 */
#include "client_test_support.h"
#include "core/realtime_socket_client.h"
#include "core/realtime_socket_sources.h"
#include "core/realtime_socket_url.h"
#include "core/secure_storage_service.h"
#include "idle_frames.h"
#include "log_capture.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The tests that capture logs switch this category on by its name, so the rule strings they pass
// to LogCapture must change along with it.
Q_LOGGING_CATEGORY(lcTestSocket, "melodeck.test.socket")

namespace {

using Json = nlohmann::ordered_json;

// The fake service accepts or refuses upgrades by this path, and the socket is built with the same
// constant, so the two cannot drift apart.
const QString socketPath = u"/ws/test"_s;
// A test that predicts delays seeds its own generator with this value and must draw once for each
// jittered wait. One draw too many or too few shifts every later expectation.
constexpr quint32 jitterSeed = 7;

// The generator sits behind a shared pointer because a std::function may be copied. The copies
// then continue one sequence instead of each replaying it from the start. A draw lies between 0
// and 349 ms.
std::function<Milliseconds()> seededJitter()
{
    auto generator = std::make_shared<QRandomGenerator>(jitterSeed);
    return [generator] { return Milliseconds(generator->bounded(350)); };
}

Json refreshReply(const QString &access, const QString &refresh)
{
    return Json{
        {"meta", {{"message", "ok"}}},
        {"content",
         {{"access_token", access.toStdString()}, {"refresh_token", refresh.toStdString()}}}};
}

// A socket whose gate the test holds and which keeps every frame it is handed.
class TestSocket final : public RealtimeSocketClient
{
public:
    // The 25s is the ping interval, which the keep-alive and back-off tests repeat when they
    // advance the clock. "subject_id" is the key that carries the id in subscription frames, as
    // subscribeFrame spells it.
    TestSocket(RealtimeSocketSources sources, Clock &clock)
        : RealtimeSocketClient(RealtimeSocketOptions{socketPath, "subject_id", u"subject"_s, 25s,
                                                     true, true, &lcTestSocket},
                               std::move(sources), clock)
    {
    }

    // The flag changes before anything else runs, so wantsConnection() already gives the new
    // answer to whatever the following calls trigger. Closing the gate drops both a waiting
    // reconnection and the live socket, but leaves subscriptions in place, which the
    // resubscription test relies on.
    void setGate(bool on)
    {
        gate = on;
        if (on) {
            connectSoon();
            return;
        }
        cancelReconnect();
        closeSocket();
    }
    using RealtimeSocketClient::rememberEventId;

    // Starts closed, so a test can subscribe, swap tokens or change the service's replies before
    // the first upgrade goes out.
    bool gate = false;
    QList<Json> frames;

protected:
    bool wantsConnection() const override { return gate; }
    void handleFrame(const Json &frame) override { frames.append(frame); }
};

// Bundles the fake service, the clock, stored tokens a-1 and r-1, and a socket with its gate still
// closed. Member order matters: the socket's initializer uses the client's container and clock, so
// the client must be declared first, and it is then also destroyed last.
struct SocketFixture
{
    // The session token is handed over as a lambda that reads the member when called, so a test
    // can set it after construction and have the next connection pick it up.
    SocketFixture()
        : client({realtimeJitterProvider.overrideWithValue(seededJitter())}),
          socket(realtimeSocketSources(*client.registry.container, [this] { return sessionToken; }),
                 client.registry.clock)
    {
        client.storeTokens(u"a-1"_s, u"r-1"_s);
        service().acceptWebSockets(socketPath);
        // Counts from 1 because the stored pair is a-1 and r-1. The first refresh raises it to 2
        // and answers a-2 and r-2, the second a-3 and r-3, so a token's number tells how many
        // refreshes came before it.
        auto issued = std::make_shared<int>(1);
        service().on(u"POST"_s, u"/auth/refresh-token"_s, [issued](const RecordedRequest &) {
            ++*issued;
            return FakeReply::json(200,
                                   refreshReply(u"a-%1"_s.arg(*issued), u"r-%1"_s.arg(*issued)));
        });
    }

    FakeService &service() { return client.service; }
    FakeClock &clock() { return client.registry.clock; }
    // Refused upgrades are counted here too, so after a refusal an index into this list is not a
    // count of connections that opened.
    QList<RecordedRequest> upgrades() { return service().upgrades(socketPath); }
    QString upgradeToken(int index)
    {
        return upgrades().at(index).query.queryItemValue(u"token"_s);
    }
    int refreshes() { return service().count(u"POST"_s, u"/auth/refresh-token"_s); }
    FakeWebSocket *server(int index) { return service().webSockets().at(index); }
    QStringList framesAt(int index)
    {
        QStringList frames;
        for (const QString &frame : server(index)->received())
            frames.append(frame);
        return frames;
    }

    // Opens the gate and waits until the socket is connected.
    bool connect()
    {
        // Connections from earlier in the test stay in the list, so the wait is for one more than
        // there were. The service's view comes first, then the client's, because the two sides
        // finish the handshake at different moments.
        const int before = static_cast<int>(service().webSockets().size());
        socket.setGate(true);
        return service().waitForWebSockets(before + 1) &&
               QTest::qWaitFor([&] { return socket.isConnected(); });
    }
    // The pending reconnection's delay, once the socket scheduled one.
    std::optional<Milliseconds> awaitReconnect()
    {
        // The result of the wait is dropped on purpose: on a time-out the returned optional is
        // empty, and the caller's QVERIFY reports it.
        static_cast<void>(
            QTest::qWaitFor([&] { return socket.pendingReconnectDelay().has_value(); }));
        return socket.pendingReconnectDelay();
    }
    // Lets queued work run without moving the clock; every caller then shows that nothing
    // more came (a frame, an upgrade, a close).
    void settle()
    {
        client.registry.settle();
        proveNothingHappensFor(50);
    }

    ClientFixture client;
    std::optional<QString> sessionToken;
    TestSocket socket;
};

// Compared with received frames as text, so key order counts. The ordered JSON type keeps action
// first, giving {"action":"subscribe","subject_id":5} for id 5.
QString subscribeFrame(const char *action, qint64 id)
{
    return QString::fromStdString(Json{{"action", action}, {"subject_id", id}}.dump());
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data, if there is one. A test builds its own fixture, so no state passes from one to
// the next.
class RealtimeSocketClientTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addresses_data();
    void addresses();
    void insecureAddressOpensNothing();
    void connectsWithTheStoredOrTheSessionToken();
    void countsSubscriptions();
    void resubscribesInInsertionOrderAndSignalsRecovery();
    void reconnectsByCloseCode_data();
    void reconnectsByCloseCode();
    void backoffGrowsToTheCapAndStays();
    void backoffStartsAgainOnlyOnceAConnectionProvedItself_data();
    void backoffStartsAgainOnlyOnceAConnectionProvedItself();
    void answeringServiceKeepsTheSocket();
    void silentServiceIsTakenForDead();
    void oversizedFrameClosesTheSocket();
    void gateOffCancelsTheReconnection();
    void failureBeforeOpenSchedulesOneRetry();
    void onlyJsonObjectsReachTheHandler();
    void remembersTheLast500EventIds();
    void socketAndRequestsShareOneRefresh();
    void signOutDuringTheRefreshStoresNothing();
    void debugLogHoldsNoToken();
};

void RealtimeSocketClientTest::addresses_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("loopback with a path and port")
        << u"http://127.0.0.1:8123/api"_s << u"ws://127.0.0.1:8123/ws/test?token=a.b-c_d"_s << true;
    QTest::newRow("https without a port")
        << u"https://h.test"_s << u"wss://h.test:443/ws/test?token=a.b-c_d"_s << true;
    QTest::newRow("https with port, path and query")
        << u"https://h.test:8443/v1/?x=1"_s << u"wss://h.test:8443/ws/test?token=a.b-c_d"_s << true;
    QTest::newRow("http to another host")
        << u"http://h.test"_s << u"ws://h.test:80/ws/test?token=a.b-c_d"_s << false;
    QTest::newRow("localhost") << u"http://localhost:9"_s
                               << u"ws://localhost:9/ws/test?token=a.b-c_d"_s << true;
}

void RealtimeSocketClientTest::addresses()
{
    QFETCH(QString, base);
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    const QUrl url = realtimeSocketUrl(QUrl(base), socketPath, u"a.b-c_d"_s);
    // Compared fully encoded so that the token is checked in the form that goes over the wire.
    QCOMPARE(url.toString(QUrl::FullyEncoded), address);
    QCOMPARE(isAllowedRealtimeUrl(url), allowed);
}

void RealtimeSocketClientTest::insecureAddressOpensNothing()
{
    // Builds a registry by hand instead of using SocketFixture, because the base address must be
    // an http host that is not loopback. Tokens are stored so that a missing token cannot be the
    // reason nothing opens.
    TestRegistry registry({appConfigProvider.overrideWithValue(
        AppConfig({{u"API_BASE_URL"_s, u"http://h.test"_s}}))});
    registry.secureStorage->values.insert(u"access_token"_s, u"a-1"_s);
    registry.secureStorage->values.insert(u"refresh_token"_s, u"r-1"_s);
    TestSocket socket(realtimeSocketSources(*registry.container, [] { return std::nullopt; }),
                      registry.clock);
    LogCapture log(u"melodeck.test.socket.debug=true"_s);
    socket.setGate(true);
    socket.subscribe(4);
    registry.settle();
    // Five minutes is far beyond the longest back-off of about 30 seconds, so a reconnection
    // scheduled by mistake would have fired by now.
    registry.clock.advance(5min);
    registry.settle();
    QVERIFY(!socket.isConnecting());
    QVERIFY(!socket.isConnected());
    QCOMPARE(socket.pendingReconnectDelay(), std::nullopt);
    QVERIFY(log.anyContains(u"connect refused: the token would travel in the clear to h.test"_s));
    QVERIFY(!log.anyContains(u"connecting: "_s));
}

void RealtimeSocketClientTest::connectsWithTheStoredOrTheSessionToken()
{
    SocketFixture f;
    QVERIFY(f.connect());
    QCOMPARE(f.upgradeToken(0), u"a-1"_s);

    // Nothing stored: the signed-in state's token.
    f.client.storedTokens().clear();
    // The fixture's lambda reads this at the next connection. Closing and reopening the gate
    // forces that connection, and the zero refreshes below show that s-1 was used as it stood.
    f.sessionToken = u"s-1"_s;
    f.socket.setGate(false);
    QVERIFY(f.connect());
    QCOMPARE(f.upgradeToken(1), u"s-1"_s);
    QCOMPARE(f.refreshes(), 0);
}

void RealtimeSocketClientTest::countsSubscriptions()
{
    SocketFixture f;
    QVERIFY(f.connect());
    f.socket.subscribe(5);
    // Id 5 now has a count of 2 but has caused one frame. The ids 0 and -2 that follow cause none,
    // since they are not positive.
    f.socket.subscribe(5);
    f.socket.subscribe(0);
    f.socket.subscribe(-2);
    QTRY_COMPARE(f.framesAt(0).size(), 1);
    // Takes the count for 5 from 2 to 1, so no frame may go out yet. Id 8 was not subscribed and
    // must be ignored as well. The later call takes 5 from 1 to 0, and that is what sends the
    // unsubscribe frame.
    f.socket.unsubscribe(5);
    f.socket.unsubscribe(8);
    f.settle();
    QCOMPARE(f.framesAt(0), QStringList{subscribeFrame("subscribe", 5)});
    f.socket.unsubscribe(5);
    QTRY_COMPARE(f.framesAt(0),
                 (QStringList{subscribeFrame("subscribe", 5), subscribeFrame("unsubscribe", 5)}));
    QCOMPARE(f.socket.subscriptionCount(5), 0);
}

void RealtimeSocketClientTest::resubscribesInInsertionOrderAndSignalsRecovery()
{
    SocketFixture f;
    QSignalSpy recovered(&f.socket, &RealtimeSocketClient::recoveryNeeded);
    // Subscribing before the gate opens sends nothing at once; the ids are kept and go out when
    // the connection opens.
    f.socket.subscribe(3);
    f.socket.subscribe(5);
    f.socket.subscribe(9);
    QVERIFY(f.connect());
    QTRY_COMPARE(f.framesAt(0),
                 (QStringList{subscribeFrame("subscribe", 3), subscribeFrame("subscribe", 5),
                              subscribeFrame("subscribe", 9)}));
    // A first connection has missed nothing, so the recovery signal waits for the second one.
    QCOMPARE(recovered.size(), 0);

    // A subscription that ends and comes back goes last.
    f.socket.unsubscribe(5);
    f.socket.subscribe(5);
    f.socket.setGate(false);
    QVERIFY(f.connect());
    QTRY_COMPARE(f.framesAt(1),
                 (QStringList{subscribeFrame("subscribe", 3), subscribeFrame("subscribe", 9),
                              subscribeFrame("subscribe", 5)}));
    QCOMPARE(recovered.size(), 1);

    // Unlike closing the gate, this forgets the subscriptions. The next connection still signals
    // recovery but sends no subscribe frames.
    f.socket.disconnectAll();
    QCOMPARE(f.socket.subscriptionCount(3), 0);
    QVERIFY(f.connect());
    QTRY_COMPARE(recovered.size(), 2);
    f.settle();
    QCOMPARE(f.framesAt(2), QStringList());
}

// Three outcomes are covered: 4408 reconnects with no delay, 4401 waits and then refreshes the
// token, and other endings wait and reuse the token they had.
void RealtimeSocketClientTest::reconnectsByCloseCode_data()
{
    QTest::addColumn<int>("code"); // 0: dropped without a close frame
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<QString>("nextToken");
    QTest::newRow("4408 idle time-out") << 4408 << true << u"a-1"_s;
    QTest::newRow("4401 token refused") << 4401 << false << u"a-2"_s;
    QTest::newRow("1011 server error") << 1011 << false << u"a-1"_s;
    QTest::newRow("dropped") << 0 << false << u"a-1"_s;
}

void RealtimeSocketClientTest::reconnectsByCloseCode()
{
    QFETCH(int, code);
    QFETCH(bool, atOnce);
    QFETCH(QString, nextToken);
    SocketFixture f;
    QVERIFY(f.connect());
    if (code == 0)
        f.server(0)->drop();
    else
        f.server(0)->close(static_cast<QWebSocketProtocol::CloseCode>(code));

    const auto delay = f.awaitReconnect();
    QVERIFY(delay);
    // A fresh generator with the same seed yields the draw the client has just used. If that draw
    // were 120, the expected delay would be 1120 ms.
    QRandomGenerator jitter(jitterSeed);
    QCOMPARE(*delay, atOnce ? 0ms : Milliseconds(1000 + jitter.bounded(350)));
    // An immediate reconnection does not count as a back-off step, so the attempt number stays 0.
    QCOMPARE(f.socket.reconnectAttempt(), atOnce ? 0 : 1);
    if (!atOnce) {
        // Never at once: nothing before the delay is up.
        f.clock().advance(*delay - 1ms);
        f.settle();
        QCOMPARE(f.upgrades().size(), 1);
        f.clock().advance(1ms);
    } else {
        // Moving the clock by nothing still runs a timer that is already due, and the zero delay
        // needs that to fire.
        f.clock().advance(0ms);
    }
    QVERIFY(f.service().waitForUpgrades(socketPath, 2));
    QTRY_VERIFY(f.socket.isConnected());
    QCOMPARE(f.upgradeToken(1), nextToken);
    QCOMPARE(f.refreshes(), code == 4401 ? 1 : 0);
    // Gives a duplicate reconnection the chance to show up before the upgrades are counted for the
    // last time.
    f.settle();
    QCOMPARE(f.upgrades().size(), 2);
}

void RealtimeSocketClientTest::backoffGrowsToTheCapAndStays()
{
    SocketFixture f;
    QVERIFY(f.connect());
    // Refusal is set before the close so that the first reconnection already meets it. The open
    // connection is not affected.
    f.service().refuseWebSockets(socketPath, 503);
    f.server(0)->close(static_cast<QWebSocketProtocol::CloseCode>(1011));

    QRandomGenerator jitter(jitterSeed);
    // The wait doubles from 1000 up to 16000; the next doubling would give 32000 and is held at
    // 30000. Jitter is added after the cap, so a capped wait can reach 30349 ms.
    const QList<int> bases{1000, 2000, 4000, 8000, 16000, 30000, 30000};
    for (qsizetype step = 0; step < bases.size(); ++step) {
        const auto delay = f.awaitReconnect();
        QVERIFY2(delay, qPrintable(u"step %1"_s.arg(step)));
        QCOMPARE(*delay, Milliseconds(bases.at(step) + jitter.bounded(350)));
        f.clock().advance(*delay);
        // After the first wait the attempt fails and retries once at once with a refreshed
        // token; every later attempt refreshes first.
        const int expectedUpgrades = static_cast<int>(step) + 3;
        QVERIFY(f.service().waitForUpgrades(socketPath, expectedUpgrades));
        QCOMPARE(f.refreshes(), static_cast<int>(step) + 1);
    }

    // An open that stays up one ping interval resets the back-off.
    f.service().acceptWebSockets(socketPath);
    const auto delay = f.awaitReconnect();
    // Seven draws were used in the loop and the eighth belongs to the wait now pending. It is
    // thrown away here so that the comparison at the end uses the ninth.
    jitter.bounded(350); // that wait's
    f.clock().advance(*delay);
    QTRY_VERIFY(f.socket.isConnected());
    // Opening alone leaves the count at 8, one for each wait so far. It drops to 0 after the
    // connection has lasted the 25s that follow.
    QCOMPARE(f.socket.reconnectAttempt(), 8);
    f.clock().advance(25s);
    QCOMPARE(f.socket.reconnectAttempt(), 0);
    f.service().webSockets().last()->close(static_cast<QWebSocketProtocol::CloseCode>(1011));
    const auto afterOpen = f.awaitReconnect();
    QVERIFY(afterOpen);
    QCOMPARE(*afterOpen, Milliseconds(1000 + jitter.bounded(350)));
}

void RealtimeSocketClientTest::backoffStartsAgainOnlyOnceAConnectionProvedItself_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QList<int>>("bases");
    // Every connection breaks right after the upgrade.
    QTest::newRow("a garbage frame") << u"garbage"_s << QList<int>{1000, 2000, 4000, 8000};
    QTest::newRow("a greeting frame")
        << uR"({"type":"hello"})"_s << QList<int>{1000, 2000, 4000, 8000};
}

void RealtimeSocketClientTest::backoffStartsAgainOnlyOnceAConnectionProvedItself()
{
    QFETCH(QString, first);
    QFETCH(QList<int>, bases);
    SocketFixture f;
    f.service().acceptWebSockets(socketPath, [first](FakeWebSocket &socket) {
        socket.sendText(first);
        socket.close(static_cast<QWebSocketProtocol::CloseCode>(1011));
    });
    // Uses the gate directly instead of connect(), because the service closes straight after the
    // upgrade and a wait for the connected state could miss it.
    f.socket.setGate(true);
    QRandomGenerator jitter(jitterSeed);
    for (qsizetype step = 0; step < bases.size(); ++step) {
        const auto delay = f.awaitReconnect();
        QVERIFY2(delay, qPrintable(u"step %1"_s.arg(step)));
        QCOMPARE(*delay, Milliseconds(bases.at(step) + jitter.bounded(350)));
        f.clock().advance(*delay);
        // The gate caused one upgrade and each finished wait adds another, so step 0 expects 2 and
        // step 3 expects 5.
        QVERIFY(f.service().waitForUpgrades(socketPath, static_cast<int>(step) + 2));
    }
    // These upgrades were accepted, so the token is not in doubt and no refresh is spent, unlike
    // after a refused upgrade.
    QCOMPARE(f.refreshes(), 0);
}

void RealtimeSocketClientTest::answeringServiceKeepsTheSocket()
{
    SocketFixture f;
    QVERIFY(f.connect());
    const QString ping = QString::fromStdString(Json{{"action", "ping"}}.dump());
    for (int round = 1; round <= 4; ++round) {
        f.clock().advance(25s);
        // The pong must have arrived before the clock moves again; otherwise the next interval
        // could pass as silence and the socket would be given up. Pongs reach the handler like
        // other frames, which makes them countable here.
        QTRY_COMPARE(f.socket.frames.size(), round);
        QCOMPARE(f.socket.frames.last().dump(), std::string(R"({"type":"pong"})"));
    }
    QCOMPARE(f.framesAt(0), QStringList(4, ping));
    QVERIFY(f.socket.isConnected());
    QCOMPARE(f.upgrades().size(), 1);
}

// A service that hangs sends no close and no reset: two ping intervals without a frame and the
// socket is given up, and the reconnection recovers what was missed.
void RealtimeSocketClientTest::silentServiceIsTakenForDead()
{
    SocketFixture f;
    QSignalSpy recovered(&f.socket, &RealtimeSocketClient::recoveryNeeded);
    QVERIFY(f.connect());
    f.server(0)->stopAnswering();
    f.clock().advance(25s);
    QTRY_COMPARE(f.framesAt(0).size(), 1);
    // The ping went out at 25s, so the socket is due to be given up at 50s. The clock stops 1 ms
    // short to show that it is still up, then crosses the mark.
    f.clock().advance(25s - 1ms);
    f.settle();
    QVERIFY(f.socket.isConnected());
    f.clock().advance(1ms);
    // Checked without waiting: the client must leave the connected state as the timer fires, not
    // when a close reply comes, since a hung service sends none.
    QVERIFY(!f.socket.isConnected());
    const auto delay = f.awaitReconnect();
    QVERIFY(delay);
    QRandomGenerator jitter(jitterSeed);
    QCOMPARE(*delay, Milliseconds(1000 + jitter.bounded(350)));
    f.clock().advance(*delay);
    QVERIFY(f.service().waitForUpgrades(socketPath, 2));
    QTRY_VERIFY(f.socket.isConnected());
    QCOMPARE(recovered.size(), 1);
    QCOMPARE(f.upgradeToken(1), u"a-1"_s);
}

void RealtimeSocketClientTest::oversizedFrameClosesTheSocket()
{
    LogCapture log(u"melodeck.test.socket.debug=true"_s);
    SocketFixture f;
    QVERIFY(f.connect());
    // One character over the limit of 65536. The close code 1009 expected below is the WebSocket
    // code for a message that is too big.
    f.server(0)->sendText(QString(64 * 1024 + 1, u'x'));
    QTRY_VERIFY(!f.socket.isConnected());
    QVERIFY(log.anyContains(u"socket closed: code=1009"_s));
    QVERIFY(f.socket.frames.isEmpty());
    QVERIFY(f.awaitReconnect());

    // One at the limit is read.
    f.clock().advance(*f.socket.pendingReconnectDelay());
    QTRY_VERIFY(f.socket.isConnected());
    // The frame without its filling, {"p":""}, takes 8 characters, so 65528 are added to reach
    // 65536 exactly.
    const std::string padding(64 * 1024 - std::string(R"({"p":""})").size(), 'x');
    f.service().webSockets().last()->sendJson(Json{{"p", padding}});
    QTRY_COMPARE(f.socket.frames.size(), 1);
}

void RealtimeSocketClientTest::gateOffCancelsTheReconnection()
{
    SocketFixture f;
    QVERIFY(f.connect());
    f.server(0)->close(static_cast<QWebSocketProtocol::CloseCode>(1011));
    QVERIFY(f.awaitReconnect());
    f.socket.setGate(false);
    // Checked without waiting, so closing the gate has to cancel the timer itself and not leave it
    // to find the gate closed later.
    QCOMPARE(f.socket.pendingReconnectDelay(), std::nullopt);
    f.clock().advance(2min);
    f.settle();
    QCOMPARE(f.upgrades().size(), 1);
}

void RealtimeSocketClientTest::failureBeforeOpenSchedulesOneRetry()
{
    SocketFixture f;
    f.service().refuseWebSockets(socketPath, 503);
    f.socket.setGate(true);
    QVERIFY(f.awaitReconnect());
    // Lets a second, unwanted reconnection appear before the counts are checked.
    f.settle();
    // The refused upgrade and the one retry with a refreshed token; one reconnection waits.
    QCOMPARE(f.upgrades().size(), 2);
    QCOMPARE(f.upgradeToken(1), u"a-2"_s);
    QCOMPARE(f.refreshes(), 1);
    // The refused upgrade and its retry with the new token together make up one attempt, so the
    // back-off moves up a single step.
    QCOMPARE(f.socket.reconnectAttempt(), 1);
}

void RealtimeSocketClientTest::onlyJsonObjectsReachTheHandler()
{
    SocketFixture f;
    QVERIFY(f.connect());
    // Dropped although its content is a valid JSON object: binary frames do not reach the handler.
    f.server(0)->sendBinary(R"({"binary":true})");
    f.server(0)->sendText(u"not json"_s);
    f.server(0)->sendText(u"[1,2]"_s);
    f.server(0)->sendText(u"\"text\""_s);
    // Also serves as a marker. Frames arrive in the order sent, so once this one is in, the four
    // before it have been dealt with and a count of 1 shows they were dropped.
    f.server(0)->sendJson({{"kept", 1}});
    QTRY_COMPARE(f.socket.frames.size(), 1);
    QCOMPARE(f.socket.frames.first().dump(), std::string(R"({"kept":1})"));
    QVERIFY(f.socket.isConnected());
    QVERIFY(f.server(0)->isOpen());
}

void RealtimeSocketClientTest::remembersTheLast500EventIds()
{
    SocketFixture f;
    QVERIFY(f.socket.rememberEventId(u"e-0"_s));
    QVERIFY(!f.socket.rememberEventId(u"e-0"_s));
    // Adds e-1 to e-499, which together with e-0 fills the memory of 500.
    for (int i = 1; i < 500; ++i)
        QVERIFY(f.socket.rememberEventId(u"e-%1"_s.arg(i)));
    // Still known, and asking again does not renew its place: e-500 then pushes out e-0 as the
    // oldest, so the last line sees it as new.
    QVERIFY(!f.socket.rememberEventId(u"e-0"_s));
    QVERIFY(f.socket.rememberEventId(u"e-500"_s));
    QVERIFY(f.socket.rememberEventId(u"e-0"_s));
}

void RealtimeSocketClientTest::socketAndRequestsShareOneRefresh()
{
    SocketFixture f;
    // Replaces the fixture's a-1 with a token that expired a minute ago by the fake clock, so the
    // requests below need a refresh just as the socket does.
    f.client.storeTokens(jwtExpiringAt(f.client.now().addSecs(-60)), u"r-1"_s);
    const QString fresh = jwtExpiringAt(f.client.now().addSecs(3600));
    // Refresh tokens rotate: r-1 works once.
    f.service().on(u"POST"_s, u"/auth/refresh-token"_s, [fresh](const RecordedRequest &request) {
        if (request.json().value("refresh_token", "") != "r-1")
            return FakeReply::json(401, Json{{"code", "AUTH_INVALID_REFRESH_TOKEN"}});
        // The delay keeps the refresh open while both requests start, so they have one to join.
        return FakeReply::json(200, refreshReply(fresh, u"r-2"_s)).after(200ms);
    });
    f.service().on(u"GET"_s, u"/song/1"_s, [fresh](const RecordedRequest &request) {
        if (QString::fromUtf8(request.header("token")) != fresh)
            return FakeReply::json(401, Json{{"code", "AUTH_TOKEN_EXPIRED"}});
        return FakeReply::json(200, Json{{"meta", {{"message", "ok"}}}, {"content", {}}});
    });
    QVERIFY(f.connect());
    f.server(0)->close(static_cast<QWebSocketProtocol::CloseCode>(4401));
    f.clock().advance(*f.awaitReconnect());
    // The requests must start after the socket's refresh has reached the service; started earlier,
    // they could be the ones to begin it.
    QVERIFY(QTest::qWaitFor([&] { return f.refreshes() == 1; }));
    const auto first = start(f.client.client()->get(u"/song/1"_s));
    const auto second = start(f.client.client()->get(u"/song/1"_s));

    QTRY_VERIFY(first->finished && second->finished);
    QVERIFY(first->value && second->value);
    QTRY_VERIFY(f.socket.isConnected());
    QCOMPARE(f.refreshes(), 1);
    QCOMPARE(f.upgradeToken(1), fresh);
    // Shows that both requests waited: one sent with the expired token would have been answered
    // 401 and recorded here.
    for (const RecordedRequest &request : f.service().requests(u"GET"_s, u"/song/1"_s))
        QCOMPARE(QString::fromUtf8(request.header("token")), fresh);
    QCOMPARE(f.client.sessionEnd->calls, QStringList());
    QCOMPARE(f.client.storedTokens().value(u"refresh_token"_s), u"r-2"_s);
}

void RealtimeSocketClientTest::signOutDuringTheRefreshStoresNothing()
{
    SocketFixture f;
    QVERIFY(f.connect());
    // Holds the refresh open without an answer, so that the tokens can be deleted in the middle of
    // it.
    f.service().on(u"POST"_s, u"/auth/refresh-token"_s, FakeReply::noAnswer());
    f.server(0)->close(static_cast<QWebSocketProtocol::CloseCode>(4401));
    f.clock().advance(*f.awaitReconnect());
    QVERIFY(QTest::qWaitFor([&] { return f.refreshes() == 1; }));

    const auto tokens = f.client.registry.container->read(secureStorageServiceProvider);
    await(tokens->deleteTokens());
    // The answer arrives after sign-out and carries a valid pair. Storing a-9 and r-9 would sign
    // the user back in, so the client must discard them.
    f.service().releaseHeld(FakeReply::json(200, refreshReply(u"a-9"_s, u"r-9"_s)));
    QVERIFY(f.awaitReconnect());
    f.settle();
    QVERIFY(f.client.storedTokens().isEmpty());
    // With neither a stored nor a session token there is nothing to connect with, so the first
    // upgrade remains the sole one.
    QCOMPARE(f.upgrades().size(), 1);
}

void RealtimeSocketClientTest::debugLogHoldsNoToken()
{
    // Wider than the rule in the other tests: it turns on debug output for the categories under
    // melodeck, so token handling outside the socket is covered too.
    LogCapture log(u"melodeck.*.debug=true"_s);
    {
        SocketFixture f;
        f.socket.subscribe(2);
        QVERIFY(f.connect());
        f.server(0)->close(static_cast<QWebSocketProtocol::CloseCode>(4401));
        f.clock().advance(*f.awaitReconnect());
        QTRY_VERIFY(f.socket.isConnected());
        // Takes the client down the refusal path too: the reconnection is refused, a refresh
        // brings a-3 and r-3, and the retry is refused again. That is why the token list below
        // runs up to 3.
        f.service().refuseWebSockets(socketPath, 401);
        f.service().webSockets().last()->drop();
        f.clock().advance(*f.awaitReconnect());
        QVERIFY(f.awaitReconnect());
    }
    // These two checks prove that the connection lines were captured. Without them an empty log
    // would pass the search for tokens.
    QVERIFY(log.anyContains(u"connecting: ws://127.0.0.1:"_s));
    QVERIFY(log.anyContains(u"token=<redacted>"_s));
    for (const QString &line : LogCapture::lines()) {
        for (const QString &token : {u"a-1"_s, u"a-2"_s, u"a-3"_s, u"r-1"_s, u"r-2"_s, u"r-3"_s})
            QVERIFY2(!line.contains(token), qPrintable(line));
    }
}

QTEST_MAIN(RealtimeSocketClientTest)
#include "realtime_socket_client_test.moc"
