/*
 * Drives the chat's realtime client against a fake WebSocket service and checks its subscriptions,
 * reconnects, event filtering and logging. Most tests follow one path: build a SocketFixture,
 * subscribe, wait for the connection, send or break something on the server side, then look at the
 * frames, upgrades, events or log lines that result. The back-off runs on the fixture's clock, so
 * a test reads the pending delay and advances by it, while network traffic needs the event loop
 * and is waited for. To show that a frame was ignored, tests send a recognisable event after it
 * and wait for that one.
 */
#include "chat_fixture.h"

#include "chat/services/chat_realtime_service.h"
#include "deep_json.h"
#include "idle_frames.h"
#include "log_capture.h"
#include "organizations/ports/access_revocation_stream.h"

#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString chatPath = u"/ws/chat"_s;

// Both tokens carry the same number, so the token in an upgrade tells how many refreshes came
// before it: a-2 means one.
Json refreshReply(int n)
{
    return chatEnvelope({{"access_token", u"a-%1"_s.arg(n).toStdString()},
                         {"refresh_token", u"r-%1"_s.arg(n).toStdString()}});
}

// Gives the exact text expected on the wire, for example
// {"action":"subscribe","conversation_id":7}, so key order and spacing are compared as well.
QString frameOf(const char *action, qint64 id)
{
    return QString::fromStdString(Json{{"action", action}, {"conversation_id", id}}.dump());
}

// Starts signed in with the pair numbered 1 and a service that takes upgrades and refreshes. A
// test that needs refusals changes the service before it subscribes, or before it breaks the
// connection.
struct SocketFixture : ChatFixture
{
    SocketFixture()
    {
        storeTokens(u"a-1"_s, u"r-1"_s);
        service.acceptWebSockets(chatPath);
        // Starts at 1 to match the stored pair and is raised before use, so the first refresh
        // answers with a-2 and r-2. It is shared because the handler outlives this constructor.
        auto issued = std::make_shared<int>(1);
        service.on(u"POST"_s, u"/auth/refresh-token"_s, [issued](const RecordedRequest &) {
            return FakeReply::json(200, refreshReply(++*issued));
        });
    }

    ChatRealtimeService &socket() { return *container().read(chatRealtimeServiceProvider); }
    QList<RecordedRequest> upgrades() { return service.upgrades(chatPath); }
    // Counts upgrade requests from 0, refused ones included. The index of server() counts accepted
    // sockets only, so the two differ as soon as an upgrade has been refused.
    QString upgradeToken(int index)
    {
        return upgrades().at(index).query.queryItemValue(u"token"_s);
    }
    int refreshes() { return service.count(u"POST"_s, u"/auth/refresh-token"_s); }
    FakeWebSocket *server(int index) { return service.webSockets().at(index); }
    QStringList framesAt(int index) { return server(index)->received(); }
    // `sockets` is the number accepted since the start, not the number open now: after a drop, the
    // replacement is reached with 2. The second wait is needed because the server can have its
    // socket before the client reports itself connected.
    bool connected(int sockets)
    {
        return service.waitForWebSockets(sockets) &&
               QTest::qWaitFor([&] { return socket().isConnected(); });
    }
    // Waits until a reconnect is scheduled, without moving the clock. A wait that runs out is not
    // an error here: the result is then empty, and the caller has to check it where that matters.
    std::optional<Milliseconds> awaitReconnect()
    {
        static_cast<void>(
            QTest::qWaitFor([&] { return socket().pendingReconnectDelay().has_value(); }));
        return socket().pendingReconnectDelay();
    }
    // Lets queued work run without moving the clock; every caller then shows that nothing
    // more came (a frame, an upgrade).
    void settleSocket()
    {
        registry.settle();
        proveNothingHappensFor(50);
    }
};

} // namespace

// Each test and each data row makes its own service and client, so indexes of sockets and upgrades
// start again from 0.
class ChatSocketTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addressOfTheBase();
    void countsSubscriptions();
    void refusedUpgradesBackOff();
    void dropReconnectsAndResubscribesInOrder();
    void closeCodes_data();
    void closeCodes();
    void serviceGoneAndBack();
    void deliversEachEventOnce();
    void eventIdsAreBounded_data();
    void eventIdsAreBounded();
    void hostileFrames_data();
    void hostileFrames();
    void oversizedFrameClosesTheSocket();
    void revocations_data();
    void revocations();
    void signOutForgetsSubscriptions();
    void noTokenBacksOff();
    void logsHoldNoToken();
};

void ChatSocketTest::addressOfTheBase()
{
    FakeService other;
    SocketFixture f;
    // A registry of its own, since the base address has to be set before the client is built. The
    // base ends in /api, yet the upgrade must arrive at /ws/chat: the path of the base is
    // replaced, not extended.
    TestRegistry registry({appConfigProvider.overrideWithValue(
        AppConfig({{u"API_BASE_URL"_s, f.service.baseUrl().toString() + u"/api"_s}}))});
    // Stored before the subscription because the upgrade carries the token in its query. This
    // registry shares nothing with the tokens of the fixture.
    registry.secureStorage->values.insert(u"access_token"_s, u"a.b-c"_s);
    const auto socket = registry.container->read(chatRealtimeServiceProvider);
    socket->subscribe(7);
    QVERIFY(f.service.waitForUpgrades(chatPath, 1));
    const RecordedRequest upgrade = f.upgrades().first();
    QCOMPARE(upgrade.path, chatPath);
    QCOMPARE(upgrade.query.toString(QUrl::FullyEncoded), u"token=a.b-c"_s);
}

void ChatSocketTest::countsSubscriptions()
{
    SocketFixture f;
    // Two views of the same conversation: the count goes to 2 and one frame is sent. The first
    // unsubscribe brings it to 1 without a frame, the second to 0, and only then does the service
    // hear of it.
    f.socket().subscribe(7);
    f.socket().subscribe(7);
    QVERIFY(f.connected(1));
    QTRY_COMPARE(f.framesAt(0), QStringList{frameOf("subscribe", 7)});
    f.socket().unsubscribe(7);
    // A missing frame can't be waited for, so time is given for an unwanted one to arrive before
    // the count is checked.
    f.settleSocket();
    QCOMPARE(f.framesAt(0).size(), 1);
    f.socket().unsubscribe(7);
    QTRY_COMPARE(f.framesAt(0), (QStringList{frameOf("subscribe", 7), frameOf("unsubscribe", 7)}));
    // The socket stays open without subscriptions; it is not reopened once it closes.
    QVERIFY(f.socket().isConnected());
    f.server(0)->close(QWebSocketProtocol::CloseCodeNormal);
    QTRY_VERIFY(!f.socket().isConnected());
    // Five minutes is far beyond the longest back-off of about 30 s, so a scheduled reconnect
    // would have fired by now. With a live subscription the same close code does bring the client
    // back, as closeCodes shows.
    f.clock().advance(5min);
    f.settleSocket();
    QCOMPARE(f.upgrades().size(), 1);
}

void ChatSocketTest::refusedUpgradesBackOff()
{
    SocketFixture f;
    // Set before the subscription, so the very first upgrade is already refused.
    f.service.refuseWebSockets(chatPath, 503);
    f.socket().subscribe(7);
    QVERIFY(f.awaitReconnect());
    // The refused attempt and one immediate retry after a refresh.
    QCOMPARE(f.upgrades().size(), 2);
    QCOMPARE(f.refreshes(), 1);
    QCOMPARE(f.upgradeToken(1), u"a-2"_s);

    // Seeded like the client's own generator, so both draw the same numbers. That holds only while
    // each side draws once per delay and in the same order; one extra draw in the client would
    // shift all later steps.
    QRandomGenerator jitter(kChatJitterSeed);
    // The base doubles from 1 s up to 16 s. The next doubling would be 32 s and is held at 30 s,
    // and the last entry shows that it stays there.
    const QList<int> bases{1000, 2000, 4000, 8000, 16000, 30000, 30000};
    for (qsizetype step = 0; step < bases.size(); ++step) {
        const auto delay = f.awaitReconnect();
        QVERIFY(delay);
        // The jitter is 0 to 349 ms and comes on top of the capped base: the first delay lies in
        // 1000 to 1349 ms, the last in 30000 to 30349 ms.
        QCOMPARE(*delay, Milliseconds(bases.at(step) + jitter.bounded(350)));
        f.clock().advance(*delay);
        // Two upgrades were made before the loop, so step 0 waits for the third and step 6 for the
        // ninth.
        QVERIFY(f.service.waitForUpgrades(chatPath, static_cast<int>(step) + 3));
    }
}

void ChatSocketTest::dropReconnectsAndResubscribesInOrder()
{
    SocketFixture f;
    // Watches for the signal that events may have been missed. It must stay silent on the first
    // connection, where there is nothing to catch up on, and come once after the reconnect.
    QSignalSpy recovered(&f.socket(), &RealtimeSocketClient::recoveryNeeded);
    // 9 goes before 3 on purpose: a client that re-sent its subscriptions sorted by id would pass
    // with rising numbers but fails with these.
    f.socket().subscribe(9);
    f.socket().subscribe(3);
    QVERIFY(f.connected(1));
    QTRY_COMPARE(f.framesAt(0).size(), 2);
    QCOMPARE(recovered.size(), 0);

    f.server(0)->drop();
    const auto delay = f.awaitReconnect();
    QRandomGenerator jitter(kChatJitterSeed);
    QCOMPARE(*delay, Milliseconds(1000 + jitter.bounded(350)));
    f.clock().advance(*delay);
    QVERIFY(f.connected(2));
    QTRY_COMPARE(f.framesAt(1), (QStringList{frameOf("subscribe", 9), frameOf("subscribe", 3)}));
    QCOMPARE(recovered.size(), 1);
    // A lost connection says nothing about the token, so the old one is used again.
    QCOMPARE(f.refreshes(), 0);
}

// Only 4401 makes the client fetch new tokens; after the other codes the next upgrade carries the
// old one.
void ChatSocketTest::closeCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("nextToken");
    QTest::newRow("4401 refreshes") << 4401 << u"a-2"_s;
    QTest::newRow("1000 does not") << 1000 << u"a-1"_s;
    QTest::newRow("4408 waits like any other") << 4408 << u"a-1"_s;
}

void ChatSocketTest::closeCodes()
{
    QFETCH(int, code);
    QFETCH(QString, nextToken);
    SocketFixture f;
    f.socket().subscribe(7);
    QVERIFY(f.connected(1));
    // The cast is needed because 4401 and 4408 lie in the range for private use and have no named
    // value in Qt.
    f.server(0)->close(static_cast<QWebSocketProtocol::CloseCode>(code));
    const auto delay = f.awaitReconnect();
    // The lower bound applies to 4401 as well: a fresh token doesn't let the client skip the first
    // back-off step.
    QVERIFY(delay && *delay >= 1000ms);
    f.clock().advance(*delay);
    QVERIFY(f.connected(2));
    QCOMPARE(f.upgradeToken(1), nextToken);
    QCOMPARE(f.refreshes(), code == 4401 ? 1 : 0);
}

void ChatSocketTest::serviceGoneAndBack()
{
    SocketFixture f;
    f.socket().subscribe(7);
    QVERIFY(f.connected(1));
    // New upgrades are refused before the open socket is dropped; in the other order the client
    // could get back in at once.
    f.service.refuseWebSockets(chatPath, 503);
    f.server(0)->drop();
    // Adds up the delays by the fixture's clock until 10 s have passed. With bases of 1, 2, 4 and
    // 8 s, three rounds come to at most 8047 ms with jitter, so the fourth ends the loop.
    for (Milliseconds gone{0}; gone < 10s;) {
        const auto delay = f.awaitReconnect();
        QVERIFY(delay);
        f.clock().advance(*delay);
        gone += *delay;
        // Refused before the next look, or before the service takes upgrades again.
        f.awaitReconnect();
    }
    QVERIFY(!f.socket().isConnected());
    // Upgrades are taken again only while the client is waiting, so the next attempt after the
    // delay is the one that succeeds.
    f.service.acceptWebSockets(chatPath);
    f.clock().advance(*f.awaitReconnect());
    // Refused upgrades don't count as sockets, so this is the second one however many attempts
    // were made in between.
    QVERIFY(f.connected(2));
    // The count stayed; nobody subscribed again, and the socket re-sent its frame.
    QCOMPARE(f.socket().subscriptionCount(7), 1);
    QTRY_COMPARE(f.framesAt(1), QStringList{frameOf("subscribe", 7)});
}

void ChatSocketTest::deliversEachEventOnce()
{
    SocketFixture f;
    QList<ChatRealtimeEvent> events;
    QObject::connect(&f.socket(), &ChatRealtimeService::eventReceived,
                     [&](const ChatRealtimeEvent &event) { events.append(event); });
    f.socket().subscribe(7);
    QVERIFY(f.connected(1));
    // The second copy arrives while its id is still remembered and is dropped.
    f.server(0)->sendJson(chatEvent(u"e-0"_s, "message_created", 7, messageJson(1)));
    f.server(0)->sendJson(chatEvent(u"e-0"_s, "message_created", 7, messageJson(1)));
    // These 500 new ids fill the memory and push e-0 out, which is why the copy sent after them is
    // delivered again.
    for (int i = 1; i <= 500; ++i)
        f.server(0)->sendJson(chatEvent(u"e-%1"_s.arg(i), "message_updated", 7));
    f.server(0)->sendJson(chatEvent(u"e-0"_s, "message_created", 7, messageJson(1)));
    // Without an id or a conversation nothing is delivered.
    f.server(0)->sendJson(chatEvent(QString(), "message_created", 7));
    f.server(0)->sendJson(Json{{"event_id", "x"}, {"event_type", "message_created"}});
    // Frames are handled in the order sent, so once this one is delivered all earlier ones have
    // been dealt with and the count is final.
    f.server(0)->sendJson(chatEvent(u"last"_s, "message_deleted", 7));
    // One e-0, the 500 updates, the second e-0 and the last event make 503. The repeat of e-0
    // therefore sits at index 501.
    QTRY_COMPARE(events.size(), 503);
    QCOMPARE(events.first().message->id(), 1);
    QCOMPARE(events.at(501).eventId, u"e-0"_s);
    QCOMPARE(events.last().eventId, u"last"_s);
}

void ChatSocketTest::eventIdsAreBounded_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("delivered");
    // 128 is the longest id accepted and 129 the first refused; the third row is far past the
    // limit.
    QTest::newRow("128 characters") << 128 << true;
    QTest::newRow("129 characters") << 129 << false;
    QTest::newRow("100 KB") << 100'000 << false;
}

// The last 500 ids are remembered to drop repeats: one longer than an id needs is dropped
// before it takes room there.
void ChatSocketTest::eventIdsAreBounded()
{
    QFETCH(int, length);
    QFETCH(bool, delivered);
    LogCapture log(u"melodeck.chat.socket.debug=true"_s);
    SocketFixture f;
    QList<ChatRealtimeEvent> events;
    QObject::connect(&f.socket(), &ChatRealtimeService::eventReceived,
                     [&](const ChatRealtimeEvent &event) { events.append(event); });
    f.socket().subscribe(7);
    QVERIFY(f.connected(1));
    const QString id(length, u'e');
    f.server(0)->sendJson(chatEvent(id, "message_created", 7, messageJson(1)));
    f.server(0)->sendJson(chatEvent(u"next"_s, "message_created", 7, messageJson(2)));
    QTRY_VERIFY(!events.isEmpty() && events.last().eventId == u"next"_s);
    // The event "next" comes through in every row, so a refused id leaves it as the only event and
    // also as the first.
    QCOMPARE(events.size(), delivered ? 2 : 1);
    QCOMPARE(events.first().eventId == id, delivered);
    // The log line gives the length, not the id, so a huge id can't swell the log either.
    QCOMPARE(log.anyContains(u"event dropped: an id of %1 characters"_s.arg(length)), !delivered);
    QVERIFY(f.socket().isConnected());
}

// `logged` is a part of the line that tells how far the frame got: refused as binary, refused as
// JSON, failed as an event, or received with an unknown type.
void ChatSocketTest::hostileFrames_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("binary");
    QTest::addColumn<QString>("logged");
    // The content is valid JSON, so it is the kind of frame that gets it dropped.
    QTest::newRow("binary") << u"{\"event_id\":\"b\"}"_s << true << u"binary frame dropped"_s;
    QTest::newRow("half an object") << u"{"_s << false << u"frame dropped: not a JSON object"_s;
    QTest::newRow("a list") << u"[]"_s << false << u"frame dropped: not a JSON object"_s;
    QTest::newRow("100,000 nested lists") << QString(100000, u'[') + QString(100000, u']') << false
                                          << u"frame dropped: not a JSON object"_s;
    const QString deep = QString::fromLatin1(nestedLists());
    QTest::newRow("a deep event type")
        << u"{\"event_id\":\"c1\",\"conversation_id\":7,\"event_type\":"_s + deep + u'}' << false
        << u"frame dropped: not a JSON object"_s;
    QTest::newRow("a deep payload")
        << u"{\"event_id\":\"c2\",\"conversation_id\":7,\"event_type\":\"message_created\","
           "\"payload\":"_s +
               deep + u'}'
        << false << u"frame dropped: not a JSON object"_s;
    // Without the deep value this would begin like a revocation. The frame has to be dropped as a
    // whole, not acted on for the keys around that value.
    QTest::newRow("a deep list before a further key")
        << u"{\"type\":\"access_revoked\",\"x\":"_s + deep + u",\"conversation_ids\":[7]}"_s
        << false << u"frame dropped: not a JSON object"_s;
    // 99,999 repeats of "1," and a last 1 make the 100,000 entries named in the log. The type is
    // described by its kind and size instead of being printed.
    QTest::newRow("a long list as the event type")
        << u"{\"event_id\":\"c3\",\"conversation_id\":7,\"event_type\":["_s +
               QString(u"1,"_s).repeated(99999) + u"1]}"_s
        << false << u"type=list of 100000 conversation=7"_s;
    QTest::newRow("a long key in the payload")
        << u"{\"event_id\":\"c4\",\"conversation_id\":7,\"event_type\":\"x\",\"payload\":{\""_s +
               QString(100000, u'k') + u"\":1}}"_s
        << false << u"keys=[text of 100000 bytes]"_s;
    // The frame itself is sound, but the message id is the text "5" and not a number, so it fails
    // when the message is parsed.
    QTest::newRow("a message id as text")
        << QString::fromStdString(chatEvent(u"m"_s, "message_created", 7, Json{{"id", "5"}}).dump())
        << false << u"event parse failed: "_s;
    // Type names are matched by exact case; capitals give an unknown type, not an error.
    QTest::newRow("a type in capitals")
        << QString::fromStdString(chatEvent(u"t"_s, "MESSAGE_CREATED", 7).dump()) << false
        << u"event received: type=unknown conversation=7"_s;
}

void ChatSocketTest::hostileFrames()
{
    QFETCH(QString, frame);
    QFETCH(bool, binary);
    QFETCH(QString, logged);
    const SmallStack stack;
    // Debug output of this category is switched on before the client exists, so its lines are
    // caught from the start.
    LogCapture log(u"melodeck.chat.socket.debug=true"_s);
    SocketFixture f;
    QList<ChatRealtimeEvent> events;
    QObject::connect(&f.socket(), &ChatRealtimeService::eventReceived,
                     [&](const ChatRealtimeEvent &event) { events.append(event); });
    f.socket().subscribe(7);
    QVERIFY(f.connected(1));
    if (binary)
        f.server(0)->sendBinary(frame.toUtf8());
    else
        f.server(0)->sendText(frame);
    f.server(0)->sendJson(chatEvent(u"next"_s, "message_created", 7, messageJson(2)));
    QTRY_VERIFY(!events.isEmpty() && events.last().eventId == u"next"_s);
    // A frame with an unknown type may still be delivered as an event. What must not happen is a
    // created message that came from the odd frame.
    for (const ChatRealtimeEvent &event : events)
        QVERIFY(event.eventType != ChatRealtimeEventType::messageCreated ||
                event.eventId == u"next"_s);
    QVERIFY2(log.anyContains(logged), qPrintable(logged));
    // A line shows what came, not the frame itself.
    for (const QString &line : LogCapture::lines())
        QVERIFY2(line.size() < 1000, qPrintable(line.left(200)));
    QVERIFY(f.socket().isConnected());
    QVERIFY(f.server(0)->isOpen());
}

// Refused from the frame's header, before it is held: the socket closes with 1009 and comes
// back after the back-off.
void ChatSocketTest::oversizedFrameClosesTheSocket()
{
    LogCapture log(u"melodeck.chat.socket.debug=true"_s);
    SocketFixture f;
    QList<ChatRealtimeEvent> events;
    QObject::connect(&f.socket(), &ChatRealtimeService::eventReceived,
                     [&](const ChatRealtimeEvent &event) { events.append(event); });
    f.socket().subscribe(7);
    QVERIFY(f.connected(1));
    // The padding goes under a key the event doesn't need, so the event stays valid and only its
    // size matters. The full frame is somewhat longer than `padding`, by the rest of the JSON.
    const auto eventOf = [](const char *id, qsizetype padding) {
        Json frame = chatEvent(QString::fromLatin1(id), "message_created", 7, messageJson(2));
        frame["x"] = std::string(padding, 'a');
        return QString::fromStdString(frame.dump());
    };
    // The padding alone is 1,048,576 bytes, so with the event around it the frame is just over 1
    // MiB.
    f.server(0)->sendText(eventOf("big", 1024 * 1024));
    QTRY_VERIFY(!f.socket().isConnected());
    QVERIFY(log.anyContains(u"socket closed: code=1009"_s));
    const auto delay = f.awaitReconnect();
    QVERIFY(delay);
    f.clock().advance(*delay);
    QVERIFY(f.connected(2));
    const QString large = eventOf("large", 1000 * 1000);
    // Confirms that the second frame, a million bytes and its envelope, stays under the limit;
    // otherwise its delivery would prove nothing.
    QVERIFY(large.size() <= 1024 * 1024);
    f.server(1)->sendText(large);
    // A count of one also shows that the oversized event was not delivered, neither before the
    // close nor after the reconnect.
    QTRY_COMPARE(events.size(), 1);
    QCOMPARE(events.first().eventId, u"large"_s);
}

// An empty expectation means that the frame is ignored. For access_revoked both lists must be
// there, though either may be empty, and a single 0 spoils the frame: the valid 3 beside it is not
// revoked either. Of the errors, only forbidden and conversation_not_found count, with the id as a
// number or as text.
void ChatSocketTest::revocations_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QList<qint64>>("revoked");
    QTest::newRow("access_revoked")
        << QByteArray(R"({"type":"access_revoked","conversation_ids":[3],"setlist_ids":[]})")
        << QList<qint64>{3};
    QTest::newRow("access_revoked without set lists")
        << QByteArray(R"({"type":"access_revoked","conversation_ids":[3]})") << QList<qint64>();
    QTest::newRow("access_revoked with a 0")
        << QByteArray(R"({"type":"access_revoked","conversation_ids":[3,0],"setlist_ids":[]})")
        << QList<qint64>();
    QTest::newRow("forbidden")
        << QByteArray(R"({"type":"error","error":"forbidden","conversation_id":"3"})")
        << QList<qint64>{3};
    QTest::newRow("not found")
        << QByteArray(R"({"type":"error","error":"conversation_not_found","conversation_id":3})")
        << QList<qint64>{3};
    QTest::newRow("another error")
        << QByteArray(R"({"type":"error","error":"rate_limited","conversation_id":3})")
        << QList<qint64>();
    QTest::newRow("forbidden without a conversation")
        << QByteArray(R"({"type":"error","error":"forbidden"})") << QList<qint64>();
}

void ChatSocketTest::revocations()
{
    QFETCH(QByteArray, frame);
    QFETCH(QList<qint64>, revoked);
    SocketFixture f;
    QList<RealtimeAccessRevocation> heard;
    // Connected before any frame is sent, so that a revocation can't pass unheard.
    const auto stream = f.container().read(chatAccessRevocationsProvider);
    QObject::connect(stream.get(), &AccessRevocationStream::revoked,
                     [&](const RealtimeAccessRevocation &revocation) { heard.append(revocation); });
    // Subscribed twice, so that a revocation that only lowered the count by one would leave 1
    // instead of 0. Conversation 4 shows that the others are left alone.
    f.socket().subscribe(3);
    f.socket().subscribe(3);
    f.socket().subscribe(4);
    QVERIFY(f.connected(1));
    f.server(0)->sendText(QString::fromUtf8(frame));
    // Marks the end: once this event is delivered, the frame before it has been handled.
    f.server(0)->sendJson(chatEvent(u"marker"_s, "message_updated", 4));
    // Set up after the sends, but before the event loop runs again: the marker can only be
    // delivered inside wait().
    QSignalSpy events(&f.socket(), &ChatRealtimeService::eventReceived);
    QVERIFY(events.wait());
    if (revoked.isEmpty()) {
        QVERIFY(heard.isEmpty());
        QCOMPARE(f.socket().subscriptionCount(3), 2);
        return;
    }
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard.first().conversationIds, QSet<qint64>(revoked.begin(), revoked.end()));
    QCOMPARE(f.socket().subscriptionCount(3), 0);
    QCOMPARE(f.socket().subscriptionCount(4), 1);
    // No unsubscribe frame: the service ended it.
    QCOMPARE(f.framesAt(0).size(), 2);
}

void ChatSocketTest::signOutForgetsSubscriptions()
{
    SocketFixture f;
    f.socket().subscribe(7);
    QVERIFY(f.connected(1));
    f.session().signOut();
    f.registry.settle();
    // Signing out closes the socket from the client's side; the server does nothing here.
    QTRY_VERIFY(!f.socket().isConnected());
    QCOMPARE(f.socket().subscriptionCount(7), 0);
    // Long enough for any back-off to end, so the upgrade count proves that no reconnect was left
    // scheduled.
    f.clock().advance(5min);
    f.settleSocket();
    QCOMPARE(f.upgrades().size(), 1);
    // A view that stays open subscribes again after the next sign-in.
    f.session().signIn(u"ann@example.com"_s);
    f.socket().subscribe(7);
    QVERIFY(f.connected(2));
}

void ChatSocketTest::noTokenBacksOff()
{
    SocketFixture f;
    f.service.refuseWebSockets(chatPath, 503);
    // With the refresh failing too, the immediate second upgrade seen in refusedUpgradesBackOff
    // can't happen, which is why one upgrade is expected below.
    f.service.on(u"POST"_s, u"/auth/refresh-token"_s, FakeReply::json(503, Json::object()));
    f.socket().subscribe(7);
    // The refused upgrade, then a refresh that cannot reach the service: no token. The
    // client still comes back after the back-off.
    const auto delay = f.awaitReconnect();
    QVERIFY(delay);
    QCOMPARE(f.upgrades().size(), 1);
    // Only the upgrades recover; the refresh still answers 503, so the client has to get in
    // without new tokens.
    f.service.acceptWebSockets(chatPath);
    f.clock().advance(*delay);
    QVERIFY(f.connected(1));
}

void ChatSocketTest::logsHoldNoToken()
{
    // Debug output is on for all of the app's categories, since a token could turn up in the lines
    // of the HTTP or session code as well as in those of the socket.
    LogCapture log(u"melodeck.*.debug=true"_s);
    {
        // The inner block ends the fixture before the log is read, so lines written while it is
        // torn down are searched too.
        SocketFixture f;
        f.socket().subscribe(2);
        QVERIFY(f.connected(1));
        f.server(0)->sendJson(chatEvent(u"e"_s, "message_created", 2, messageJson(1)));
        // 4401 forces a refresh, which brings a-2 and r-2 into play; without it only the first
        // pair would be tested.
        f.server(0)->close(static_cast<QWebSocketProtocol::CloseCode>(4401));
        f.clock().advance(*f.awaitReconnect());
        QVERIFY(f.connected(2));
    }
    // These two lines show that the upgrade address and the event were really logged. With an
    // empty log the search below would pass without testing anything.
    QVERIFY(log.anyContains(u"token=<redacted>"_s));
    QVERIFY(log.anyContains(u"event envelope: event_id=e type=message_created conversation=2"_s));
    for (const QString &line : LogCapture::lines()) {
        for (const QString &token : {u"a-1"_s, u"a-2"_s, u"r-1"_s, u"r-2"_s})
            QVERIFY2(!line.contains(token), qPrintable(line));
    }
}

QTEST_MAIN(ChatSocketTest)
#include "test_chat_socket.moc"
