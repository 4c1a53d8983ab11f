/*
 * Drives a scripted HTTP and WebSocket service with Qt's own client classes and checks both what
 * the client gets and what the service records. The HTTP cases go through `fetch`, which spins the
 * event loop until the reply is in; the WebSocket cases wait on signal spies. Each slot builds its
 * own service and scripts a path before connecting to it, so no recorded request carries over from
 * one slot to the next.
 */
#include "fake_service.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct Answer
{
    // Stays 0 when no HTTP status came, as after a timeout or a failed connection, so a comparison
    // with a real status then fails.
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// Sends one request and waits up to five seconds for its end. Error statuses such as 501 count as
// finished and keep their body; only a timeout gives the default Answer.
Answer fetch(QNetworkAccessManager &manager, const QUrl &url, const QByteArray &verb = "GET",
             const QByteArray &body = {})
{
    QNetworkRequest request(url);
    request.setRawHeader("X-Probe", "42");
    QNetworkReply *reply = manager.sendCustomRequest(request, verb, body);
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
        return {};
    // Everything is copied out here because the reply is handed over for deletion right after.
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                  reply->readAll(), reply->rawHeader("Content-Type")};
    reply->deleteLater();
    return answer;
}

} // namespace

class FakeServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersAndRecords();
    void repliesInSequence();
    void unscriptedRouteAnswers501();
    void delayedReply();
    void webSocketScript();
    void unscriptedWebSocketPathIsRefused();
    void refusedUpgradeAnswersItsStatus();
    void socketDropsAndSendsBinary();
};

void FakeServiceTest::answersAndRecords()
{
    FakeService service;
    service.on(u"POST"_s, u"/song"_s,
               FakeReply::json(201, {{"id", 7}}).withHeader("ETag", "\"v1\""));
    QNetworkAccessManager manager;
    QUrl url = service.baseUrl();
    url.setPath(u"/song"_s);
    url.setQuery(u"scope=personal&page=2"_s);

    const Answer answer = fetch(manager, url, "POST", R"({"title":"A"})");
    QCOMPARE(answer.status, 201);
    QCOMPARE(answer.body, QByteArray(R"({"id":7})"));
    QCOMPARE(answer.contentType, QByteArray("application/json"));

    // Comes before `first()` below, which needs a non-empty list. The route was scripted without a
    // query, so this also shows that "?scope=personal&page=2" plays no part in matching.
    QCOMPARE(service.count(u"POST"_s, u"/song"_s), 1);
    const RecordedRequest request = service.requests().first();
    QCOMPARE(request.method, u"POST"_s);
    QCOMPARE(request.path, u"/song"_s);
    QCOMPARE(request.query.queryItemValue(u"page"_s), u"2"_s);
    // `fetch` sent this as "X-Probe"; the lookup must ignore case.
    QCOMPARE(request.header("x-probe"), QByteArray("42"));
    QCOMPARE(request.body, QByteArray(R"({"title":"A"})"));
    QCOMPARE(QString::fromStdString(request.json().dump()), uR"({"title":"A"})"_s);
}

void FakeServiceTest::repliesInSequence()
{
    FakeService service;
    // Two replies are scripted but three requests follow: 202, 200, 200. The last reply repeats
    // once the sequence is used up.
    service.onSequence(
        u"GET"_s, u"/poll"_s,
        {FakeReply::json(202, {{"state", "running"}}), FakeReply::json(200, {{"state", "done"}})});
    QNetworkAccessManager manager;
    const QUrl url(service.baseUrl().toString() + u"/poll"_s);
    QCOMPARE(fetch(manager, url).status, 202);
    QCOMPARE(fetch(manager, url).status, 200);
    QCOMPARE(fetch(manager, url).status, 200);
}

void FakeServiceTest::unscriptedRouteAnswers501()
{
    FakeService service;
    service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, {}));
    QNetworkAccessManager manager;
    // The path is scripted, but for GET only. A route is matched by verb and path together, so
    // DELETE finds none.
    const Answer answer = fetch(manager, QUrl(service.baseUrl().toString() + u"/song"_s), "DELETE");
    QCOMPARE(answer.status, 501);
    QCOMPARE(answer.body, QByteArray("unscripted route"));
}

void FakeServiceTest::delayedReply()
{
    FakeService service;
    service.on(u"GET"_s, u"/slow"_s, FakeReply::json(200, {}).after(300ms));
    QNetworkAccessManager manager;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(fetch(manager, QUrl(service.baseUrl().toString() + u"/slow"_s)).status, 200);
    // The bound lies below the scripted 300 ms because a coarse Qt timer may fire about 5% early,
    // near 285 ms. An undelayed reply would normally come far sooner than 250 ms.
    QVERIFY(timer.elapsed() >= 250);
}

void FakeServiceTest::webSocketScript()
{
    FakeService service;
    service.acceptWebSockets(u"/ws/chat"_s, [](FakeWebSocket &socket) {
        socket.sendJson({{"type", "hello"}});
        // The socket is also the context object, so the connection ends with it and the captured
        // reference is not used after its death.
        QObject::connect(
            &socket, &FakeWebSocket::textReceived, &socket, [&socket](const QString &frame) {
                // Other frames, such as "ping", leave the connection open. Code 4001 lies in the
                // range kept for applications, for which the enum has no name, hence the cast.
                if (frame == "bye"_L1)
                    socket.close(static_cast<QWebSocketProtocol::CloseCode>(4001), u"revoked"_s);
            });
    });

    QWebSocket client;
    // Both spies exist before `open`, so neither the greeting nor an early disconnect can be
    // missed.
    QSignalSpy frames(&client, &QWebSocket::textMessageReceived);
    QSignalSpy closed(&client, &QWebSocket::disconnected);
    QUrl url = service.webSocketUrl(u"/ws/chat"_s);
    url.setQuery(u"token=abc"_s);
    client.open(url);
    QTRY_COMPARE(frames.size(), 1);
    QCOMPARE(frames.first().first().toString(), uR"({"type":"hello"})"_s);
    // Makes sure a server-side socket exists before `first()` takes it.
    QVERIFY(service.waitForWebSockets(1));
    FakeWebSocket *server = service.webSockets().first();
    QCOMPARE(server->path(), u"/ws/chat"_s);
    QCOMPARE(server->query().queryItemValue(u"token"_s), u"abc"_s);

    client.sendTextMessage(u"ping"_s);
    client.sendTextMessage(u"bye"_s);
    QTRY_COMPARE(closed.size(), 1);
    // Read after the disconnect: the service must keep its socket object, and the frames in order
    // of arrival, once the connection is closed.
    QCOMPARE(server->received(), (QList<QString>{u"ping"_s, u"bye"_s}));
    QCOMPARE(static_cast<int>(client.closeCode()), 4001);
    QCOMPARE(client.closeReason(), u"revoked"_s);
}

void FakeServiceTest::unscriptedWebSocketPathIsRefused()
{
    FakeService service;
    service.acceptWebSockets(u"/ws/chat"_s);
    QWebSocket client;
    QSignalSpy connected(&client, &QWebSocket::connected);
    QSignalSpy failed(&client, &QWebSocket::disconnected);
    // Must be set before the connection is tried. Qt Test also fails the slot if this exact
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "WebSocket received but no slots connected to "
                                       "QWebSocketServer::newConnection or request not handled");
    client.open(service.webSocketUrl(u"/ws/other"_s));
    QTRY_VERIFY(failed.size() > 0);
    QCOMPARE(connected.size(), 0);
    // A refused path with no script is recorded as an ordinary GET request, unlike the scripted
    // refusal in refusedUpgradeAnswersItsStatus, which leaves `requests()` empty.
    QCOMPARE(service.count(u"GET"_s, u"/ws/other"_s), 1);
}

void FakeServiceTest::refusedUpgradeAnswersItsStatus()
{
    FakeService service;
    service.refuseWebSockets(u"/ws/setlist"_s, 503);
    QWebSocket refused;
    QSignalSpy refusedConnected(&refused, &QWebSocket::connected);
    QSignalSpy refusedClosed(&refused, &QWebSocket::disconnected);
    // Each attempt carries its own token, so the two records can be told apart and their order
    // checked.
    refused.open(QUrl(service.webSocketUrl(u"/ws/setlist"_s).toString() + u"?token=t-1"_s));
    QTRY_VERIFY(refusedClosed.size() > 0);
    QCOMPARE(refusedConnected.size(), 0);
    // QWebSocket reports a failed handshake through its error text, so the status is looked for
    // there.
    QVERIFY(refused.errorString().contains(u"503"_s));
    QCOMPARE(service.webSockets().size(), 0);

    // Scripting the same path again replaces the refusal, so a client can be turned away first and
    // let in on its next try.
    service.acceptWebSockets(u"/ws/setlist"_s);
    QWebSocket accepted;
    QSignalSpy acceptedConnected(&accepted, &QWebSocket::connected);
    accepted.open(QUrl(service.webSocketUrl(u"/ws/setlist"_s).toString() + u"?token=t-2"_s));
    QTRY_COMPARE(acceptedConnected.size(), 1);

    // Both attempts are recorded with their queries; neither is an HTTP request.
    const QList<RecordedRequest> upgrades = service.upgrades(u"/ws/setlist"_s);
    QCOMPARE(upgrades.size(), 2);
    QCOMPARE(upgrades.at(0).query.queryItemValue(u"token"_s), u"t-1"_s);
    QCOMPARE(upgrades.at(1).query.queryItemValue(u"token"_s), u"t-2"_s);
    QVERIFY(service.requests().isEmpty());
}

void FakeServiceTest::socketDropsAndSendsBinary()
{
    FakeService service;
    service.acceptWebSockets(u"/ws/setlist"_s,
                             [](FakeWebSocket &socket) { socket.sendBinary("\x01\x02"); });
    QWebSocket client;
    QSignalSpy binary(&client, &QWebSocket::binaryMessageReceived);
    QSignalSpy closed(&client, &QWebSocket::disconnected);
    client.open(service.webSocketUrl(u"/ws/setlist"_s));
    QTRY_COMPARE(binary.size(), 1);
    QCOMPARE(binary.first().first().toByteArray(), QByteArray("\x01\x02"));

    // The binary frame has already arrived, so the handshake is over and the drop hits an open
    // connection.
    service.webSockets().first()->drop();
    QTRY_COMPARE(closed.size(), 1);
    // No close frame came: the connection simply ended.
    QCOMPARE(client.error(), QAbstractSocket::RemoteHostClosedError);
}

QTEST_MAIN(FakeServiceTest)
#include "fake_service_test.moc"
