#include "client_test_support.h"
#include "core/api_client_error.h"
#include "core/offline_error.h"
#include "core/transport_limits.h"
#include "deep_json.h"
#include "idle_frames.h"
#include "models/api/standard_response.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Json = nlohmann::ordered_json;

const Json songBody{{"meta", {{"message", "ok"}}}, {"content", {{"id", 1}}}};

constexpr qint64 kMiB = 1024 * 1024;

// A status line and headers that promise a JSON body of `length` bytes.
QByteArray headOfJson(qint64 length, const QByteArray &status = "200 OK")
{
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(length) +
           "\r\n\r\n";
}

// A JSON text of exactly `length` bytes.
QByteArray jsonTextOf(qint64 length)
{
    return '"' + QByteArray(length - 2, 'a') + '"';
}

} // namespace

// What the transport makes of what comes back: redirects, replies cut short, servers that
// never finish, and a registry that goes while a request is out.
class HttpTransportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void redirectToAnotherOriginIsABadResponse_data();
    void redirectToAnotherOriginIsABadResponse();
    void redirectOnTheSameOriginIsFollowed();
    void cutReplyFailsAsATransportFailure_data();
    void cutReplyFailsAsATransportFailure();
    void trickleEndsAtTheOverallLimit_data();
    void trickleEndsAtTheOverallLimit();
    void requestEndsWithItsRegistry();
    void deepReplyIsMalformed_data();
    void deepReplyIsMalformed();
    void replyIsHeldToItsBound_data();
    void replyIsHeldToItsBound();
};

void HttpTransportTest::redirectToAnotherOriginIsABadResponse_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("301") << 301;
    QTest::newRow("302") << 302;
    QTest::newRow("307") << 307;
    QTest::newRow("308") << 308;
}

void HttpTransportTest::redirectToAnotherOriginIsABadResponse()
{
    QFETCH(int, status);

    ClientFixture fixture;
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)), u"refresh-1"_s);
    FakeService elsewhere;
    elsewhere.on(u"GET"_s, u"/landing"_s, FakeReply::json(200, songBody));
    fixture.service.on(u"GET"_s, u"/song/1"_s,
                       FakeReply::text(status, "moved")
                           .withHeader("Location", elsewhere.baseUrl().toEncoded() + "/landing"));

    const auto outcome = settle(fixture.client()->get(u"/song/1"_s));
    const auto error = outcome.errorAs<ApiClientError>();
    QVERIFY(error);
    QCOMPARE(error->kind(), ApiErrorKind::BadResponse);
    QCOMPARE(error->status(), std::optional<int>(status));
    // The other host saw nothing: no token, no device id.
    QCOMPARE(elsewhere.requests().size(), 0);
}

void HttpTransportTest::redirectOnTheSameOriginIsFollowed()
{
    ClientFixture fixture;
    const QString token = jwtExpiringAt(fixture.now().addSecs(3600));
    fixture.storeTokens(token, u"refresh-1"_s);
    fixture.service.on(u"GET"_s, u"/song/1"_s,
                       FakeReply::text(301, "moved").withHeader("Location", "/song/one"));
    fixture.service.on(u"GET"_s, u"/song/one"_s, FakeReply::json(200, songBody));

    const auto outcome = settle(fixture.client()->get(u"/song/1"_s));
    QVERIFY(outcome.value);
    QCOMPARE(outcome.value->status, 200);
    QCOMPARE(fixture.service.requests(u"GET"_s, u"/song/one"_s).first().header("token"),
             token.toUtf8());
}

void HttpTransportTest::cutReplyFailsAsATransportFailure_data()
{
    QTest::addColumn<QByteArray>("written"); // before the connection closes
    QTest::addColumn<int>("kind");

    const int connection = static_cast<int>(ApiErrorKind::ConnectionError);
    QTest::newRow("closed in the middle of the body")
        << headOfJson(200) + R"({"meta":{"mess)" << connection;
    QTest::newRow("closed before the body") << headOfJson(200) << connection;
    // 64 MB of spaces packed into about 64 KB: Qt refuses to unpack it.
    const QByteArray packed = qCompress(QByteArray(64 * 1024 * 1024, ' '), 9).mid(4);
    QTest::newRow("too large when unpacked")
        << "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: deflate\r\n"
           "Content-Length: " +
               QByteArray::number(packed.size()) + "\r\n\r\n" + packed
        << static_cast<int>(ApiErrorKind::Other);
}

void HttpTransportTest::cutReplyFailsAsATransportFailure()
{
    QFETCH(QByteArray, written);
    QFETCH(int, kind);

    ClientFixture fixture;
    fixture.service.on(u"GET"_s, u"/song/1"_s, FakeReply::noAnswer());

    const auto outcome = start(fixture.client()->get(u"/song/1"_s));
    QVERIFY(fixture.service.waitForRequests(1));
    fixture.service.writeToHeld(written);
    fixture.service.closeHeld();
    QTRY_VERIFY(outcome->finished);
    const auto error = outcome->errorAs<ApiClientError>();
    QVERIFY(error);
    QCOMPARE(static_cast<int>(error->kind()), kind);
    QCOMPARE(error->response().has_value(), false);
    // The offline path, where the user can try again.
    QCOMPARE(isOfflineError(outcome->error), true);
}

void HttpTransportTest::trickleEndsAtTheOverallLimit_data()
{
    QTest::addColumn<int>("deadlineSeconds"); // 0: the client's own overall limit
    QTest::addColumn<int>("expectedSeconds");

    QTest::newRow("client limit") << 0 << 120;
    QTest::newRow("request limit") << 45 << 45;
}

void HttpTransportTest::trickleEndsAtTheOverallLimit()
{
    QFETCH(int, deadlineSeconds);
    QFETCH(int, expectedSeconds);

    ClientFixture fixture;
    fixture.service.on(u"GET"_s, u"/song/1"_s, FakeReply::noAnswer());
    ApiRequest request;
    request.path = u"/song/1"_s;
    if (deadlineSeconds > 0)
        request.deadline = std::chrono::seconds(deadlineSeconds);

    const auto outcome = start(fixture.client()->send(std::move(request)));
    QVERIFY(fixture.service.waitForRequests(1));
    fixture.service.writeToHeld(headOfJson(1000));
    // One byte within every receive limit (30 s) keeps the per-part limit from ending it.
    int elapsed = 0;
    while (elapsed + 15 < expectedSeconds) {
        // Time moves on only once the client has heard the byte and restarted its receive limit.
        const int scheduled = fixture.registry.clock.scheduledTimers();
        fixture.service.writeToHeld("{");
        QTRY_VERIFY(fixture.registry.clock.scheduledTimers() > scheduled);
        fixture.registry.clock.advance(15s);
        elapsed += 15;
        QCOMPARE(outcome->finished, false);
    }
    fixture.registry.clock.advance(std::chrono::seconds(expectedSeconds - elapsed - 1));
    proveNothingHappensFor(20);
    QCOMPARE(outcome->finished, false);
    fixture.registry.clock.advance(1s);
    QTRY_VERIFY(outcome->finished);
    const auto error = outcome->errorAs<ApiClientError>();
    QVERIFY(error);
    QCOMPARE(error->kind(), ApiErrorKind::ReceiveTimeout);
    QCOMPARE(isOfflineError(outcome->error), true);
    fixture.service.releaseHeld();
}

void HttpTransportTest::requestEndsWithItsRegistry()
{
    FakeService service;
    service.on(u"GET"_s, u"/slow"_s, FakeReply::noAnswer());
    auto fixture = std::make_unique<ClientFixture>();
    fixture->storeTokens(jwtExpiringAt(fixture->now().addSecs(3600)), u"refresh-1"_s);

    const auto outcome = start(fixture->client()->get(service.baseUrl().toString() + u"/slow"_s));
    QVERIFY(service.waitForRequests(1));
    // Its timers went with the registry's clock: the request ends instead of waiting for ever.
    fixture.reset();
    QTRY_VERIFY(outcome->finished);
    QCOMPARE(outcome->errorAs<ApiClientError>()->kind(), ApiErrorKind::Cancelled);
    // A late answer finds nothing to touch.
    service.releaseHeld(FakeReply::json(401, Json{{"code", "AUTH_TOKEN_EXPIRED"}}));
    proveNothingHappensFor(20);
}

void HttpTransportTest::deepReplyIsMalformed_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("a success") << 200;
    QTest::newRow("a refusal") << 422;
}

// A member can store a deep value where the service keeps any JSON (a slideshow's settings);
// every member who reads it gets a malformed reply, and the program goes on.
void HttpTransportTest::deepReplyIsMalformed()
{
    QFETCH(int, status);
    const SmallStack stack;
    ClientFixture fixture;
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)), u"refresh-1"_s);
    fixture.service.on(u"GET"_s, u"/setlist/1/media"_s,
                       FakeReply::text(status,
                                       R"({"meta":{"message":"ok"},"content":{"settings":)" +
                                           nestedLists() + R"(,"id":1}})",
                                       "application/json"));

    const auto outcome = settle(fixture.client()->get(u"/setlist/1/media"_s));
    if (status != 200) {
        const auto error = outcome.errorAs<ApiClientError>();
        QVERIFY(error);
        QCOMPARE(error->status(), std::optional<int>(status));
        return;
    }
    QVERIFY(outcome.value);
    QVERIFY(outcome.value->data.is_string());
    QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                             StandardResponse<Json>::fromJson(
                                 outcome.value->data, [](const Json &content) { return content; }));
}

void HttpTransportTest::replyIsHeldToItsBound_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("bodyBytes"); // written after the head, the connection kept open
    QTest::addColumn<int>("status");       // of a reply that fits; 0 for one that is too long
    const qint64 bound = TransportLimits{}.replyBytes; // 16 MiB
    QTest::newRow("exactly the bound") << headOfJson(bound) << bound << 200;
    QTest::newRow("17 MiB") << headOfJson(17 * kMiB) << 17 * kMiB << 0;
    // Refused from its header: the rest never needs to come.
    QTest::newRow("1 GiB declared") << headOfJson(1024 * kMiB) << kMiB << 0;
    QTest::newRow("17 MiB of a refusal")
        << headOfJson(17 * kMiB, "500 Internal Server Error") << 17 * kMiB << 0;
    // A body that runs until the connection closes, which it never does.
    QTest::newRow("17 MiB undeclared")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                      "Connection: close\r\n\r\n")
        << 17 * kMiB << 0;
}

// A reply is held whole to be read, so its size is bounded as it arrives: one past the bound,
// or one that says it will be, fails as a bad response before the rest is read.
void HttpTransportTest::replyIsHeldToItsBound()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, bodyBytes);
    QFETCH(int, status);

    ClientFixture fixture;
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)), u"refresh-1"_s);
    fixture.service.on(u"GET"_s, u"/setlist"_s, FakeReply::noAnswer());
    const auto outcome = start(fixture.client()->get(u"/setlist"_s));
    QVERIFY(fixture.service.waitForRequests(1));
    const QByteArray body = jsonTextOf(bodyBytes);
    fixture.service.writeToHeld(head);
    for (qint64 at = 0; at < body.size(); at += kMiB)
        fixture.service.writeToHeld(body.mid(at, kMiB));
    QTRY_VERIFY_WITH_TIMEOUT(outcome->finished, 20000);
    if (status != 0) {
        QVERIFY(outcome->value);
        QCOMPARE(outcome->value->status, status);
        QCOMPARE(outcome->value->rawBody.size(), bodyBytes);
        return;
    }
    const auto error = outcome->errorAs<ApiClientError>();
    QVERIFY(error);
    QCOMPARE(error->kind(), ApiErrorKind::BadResponse);
    QCOMPARE(error->status(), std::optional<int>(head.mid(9, 3).toInt()));
    QVERIFY(error->response()->rawBody.isEmpty());
    QCOMPARE(isOfflineError(outcome->error), false);
    fixture.service.closeHeld();
}

QTEST_MAIN(HttpTransportTest)
#include "http_transport_test.moc"
