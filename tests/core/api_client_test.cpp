/*
 * Checks the API client against a fake HTTP service: what it sends, when it refreshes the token
 * and repeats a request, when it ends the session, and which error the caller gets. A typical test
 * stores tokens in a ClientFixture, registers replies by method and path, sends, and then reads
 * the recorded requests and the calls made on sessionEnd. settle hands back a finished outcome,
 * while start returns one that fills in later, for tests that act during a request. Token
 * lifetimes and time limits follow the fixture's fake clock but the traffic takes real time, so a
 * test waits for requests to arrive before it moves the clock.
 */
#include "client_test_support.h"
#include "core/api_client_error.h"
#include "core/correlation_id.h"
#include "core/device_identity_service.h"
#include "core/not_initialized_error.h"
#include "core/offline_error.h"
#include "core/org_access_forbidden_events.h"
#include "core/shared_token_refresh.h"
#include "idle_frames.h"
#include "log_capture.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Json = nlohmann::ordered_json;

const Json songBody{{"meta", {{"message", "ok"}}}, {"content", {{"id", 1}}}};

// The new pair sits under "content", in the same envelope as songBody.
Json refreshReply(const QString &access, const QString &refresh)
{
    return Json{
        {"meta", {{"message", "ok"}}},
        {"content",
         {{"access_token", access.toStdString()}, {"refresh_token", refresh.toStdString()}}}};
}

// Gives compact text for comparing. Json keeps keys in insertion order, so two objects match only
// if their keys also come in the same order.
QString dumped(const Json &json)
{
    return QString::fromStdString(json.dump());
}

Json errorBody(const char *code)
{
    return Json{{"code", code}, {"detail", "refused"}};
}

// Answers 200 to the token `accepted` and `rejection` to any other.
FakeService::Handler acceptOnly(const QString &accepted, FakeReply rejection)
{
    // Both values are copied into the handler, which outlives this call. As it looks at the token
    // each time, one route can refuse the first send and accept the repeat, and a 200 proves that
    // the repeat carried the accepted token.
    return [accepted, rejection](const RecordedRequest &request) {
        if (QString::fromUtf8(request.header("token")) == accepted)
            return FakeReply::json(200, songBody);
        return rejection;
    };
}

// Collects forbidden-organisation events while alive.
struct ForbiddenEvents
{
    ForbiddenEvents()
    {
        connection = QObject::connect(
            &orgAccessForbiddenEvents(), &OrgAccessForbiddenEvents::published,
            [this](const OrgAccessForbiddenEvent &event) { events.append(event); });
    }
    // The connection was made without a receiver object that would end it. Left in place, it would
    // append a later test's event to a list that no longer exists.
    ~ForbiddenEvents() { QObject::disconnect(connection); }

    QMetaObject::Connection connection;
    QList<OrgAccessForbiddenEvent> events;
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is no test of
// its own: it fills the rows for the slot of the same name without the ending.
class ApiClientTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRequestCarriesIdentityHeaders();
    void correlationIdsGrow();
    void failsWithoutConfiguration();
    void twoRejectionsTogetherCauseOneRefresh();
    void rejectionRefreshesAndRepeats_data();
    void rejectionRefreshesAndRepeats();
    void authEndpointRejectionReachesCaller();
    void lostOrganizationIsReported_data();
    void lostOrganizationIsReported();
    void forbiddenSessionEndpointSignsOut();
    void proactiveRefreshWindow_data();
    void proactiveRefreshWindow();
    void expiringTokenBurstRefreshesOnce();
    void rejectedUploadIsRebuilt();
    void lineBreaksInAFileNameStayInsideItsHeader();
    void missingRefreshTokenSignsOut_data();
    void missingRefreshTokenSignsOut();
    void rejectionWhileSignedOutEndsNoSession();
    void failedRepeatSignsOut();
    void refreshThatNeverAnswersFailsWithinLimits();
    void refreshFailureLogsNoTokens();
    void refusedRefreshEndsTheSessionOnce_data();
    void refusedRefreshEndsTheSessionOnce();
    void shortTokenIsRefreshedOncePerToken();
    void refreshIsSharedWithOtherHolders();
    void signOutRunsOnceAtATime();
    void receiveTimeoutIsOffline_data();
    void receiveTimeoutIsOffline();
    void cancelledRequest();
    void connectionRefused();
};

void ApiClientTest::everyRequestCarriesIdentityHeaders()
{
    ClientFixture fixture;
    // An hour of lifetime keeps the token clear of the early refresh, so the service records
    // exactly the two requests sent below and they can be picked by position.
    const QString token = jwtExpiringAt(fixture.now().addSecs(3600));
    fixture.storeTokens(token, u"refresh-1"_s);
    fixture.service.on(u"GET"_s, u"/song/1"_s, FakeReply::json(200, songBody));
    fixture.service.on(u"POST"_s, u"/song"_s, FakeReply::json(201, songBody));

    auto client = fixture.client();
    // The blank and the ampersand have to be escaped. A bare & would end the value at "all
    // accessible" and begin another parameter.
    const auto read = settle(client->get(u"/song/1"_s, {{u"scope"_s, u"all accessible&more"_s}}));
    const auto created = settle(client->post(u"/song"_s, Json{{"title", "Amazing"}}));
    QVERIFY(read.finished && created.finished);
    QCOMPARE(read.value->status, 200);
    QCOMPARE(dumped(read.value->data.at("content")), u"{\"id\":1}"_s);
    QCOMPARE(created.value->status, 201);

    const auto requests = fixture.service.requests();
    QCOMPARE(requests.size(), 2);
    const QString deviceId = fixture.registry.container->read(deviceIdProvider);
    for (const RecordedRequest &request : requests) {
        QVERIFY(QString::fromUtf8(request.header("X-Correlation-ID")).startsWith("mobile-"_L1));
        QCOMPARE(QString::fromUtf8(request.header("device-id")), deviceId);
        QCOMPARE(request.header("app-platform"), "WINDOWS");
        QCOMPARE(request.header("app-version"), "3.1.0");
        QCOMPARE(request.header("app-build"), "12");
        QCOMPARE(QString::fromUtf8(request.header("token")), token);
        // The token travels in a header of its own, and no Authorization header may go with it.
        QCOMPARE(request.hasHeader("Authorization"), false);
        QCOMPARE(request.header("Content-Type"), "application/json");
    }
    QCOMPARE(requests.at(0).query.queryItemValue(u"scope"_s, QUrl::FullyDecoded),
             u"all accessible&more"_s);
    QCOMPARE(dumped(requests.at(1).json()), dumped(Json{{"title", "Amazing"}}));
    // Two separate requests get different ids, whereas a repeat after a refresh keeps the id of
    // its first send, as twoRejectionsTogetherCauseOneRefresh checks.
    QVERIFY(requests.at(0).header("X-Correlation-ID") != requests.at(1).header("X-Correlation-ID"));
}

void ApiClientTest::correlationIdsGrow()
{
    // An id holds a time and a sequence number, both in base 36 with lower-case letters. Sequence
    // z, which is 35, is followed by 10, which is 36, so the parts are compared as numbers and not
    // as text.
    static const QRegularExpression pattern(u"^mobile-([0-9a-z]+)-([0-9a-z]+)$"_s);
    const auto first = pattern.match(nextCorrelationId());
    const auto second = pattern.match(nextCorrelationId());
    QVERIFY(first.hasMatch() && second.hasMatch());
    bool ok = false;
    const qint64 firstSequence = first.captured(2).toLongLong(&ok, 36);
    QVERIFY(ok);
    // Only the difference is checked, because ids taken by earlier tests in the same process have
    // already moved the sequence on.
    QCOMPARE(second.captured(2).toLongLong(nullptr, 36), firstSequence + 1);
    // Microseconds since 1970: about 1.7e15 today.
    QVERIFY(first.captured(1).toLongLong(nullptr, 36) > 1'600'000'000'000'000LL);
}

void ApiClientTest::failsWithoutConfiguration()
{
    // A bare TestRegistry lacks the setup that ClientFixture adds. Reading the provider must throw
    // right there instead of handing out a client that fails on its first request.
    TestRegistry registry;
    QVERIFY_THROWS_EXCEPTION(NotInitializedError, registry.container->read(apiClientProvider));
}

void ApiClientTest::twoRejectionsTogetherCauseOneRefresh()
{
    ClientFixture fixture;
    // Both tokens have at least an hour left, so the refresh below can only come from the
    // rejections and not from the early window.
    const QString oldToken = jwtExpiringAt(fixture.now().addSecs(3600), u"old"_s);
    const QString newToken = jwtExpiringAt(fixture.now().addSecs(7200), u"new"_s);
    fixture.storeTokens(oldToken, u"refresh-1"_s);
    // Both rejections are held back a moment so that both requests are out before either
    // comes back.
    const FakeReply rejected = FakeReply::json(401, errorBody("AUTH_TOKEN_EXPIRED")).after(200ms);
    fixture.service.on(u"GET"_s, u"/song/1"_s, acceptOnly(newToken, rejected));
    fixture.service.on(u"GET"_s, u"/song/2"_s, acceptOnly(newToken, rejected));
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(200, refreshReply(newToken, u"refresh-2"_s)));

    auto client = fixture.client();
    // A QCoro task starts when it is created, so both requests are on their way before the first
    // settle. Settling the first before creating the second would leave nothing to share.
    auto first = client->get(u"/song/1"_s);
    auto second = client->get(u"/song/2"_s);
    const auto firstOutcome = settle(std::move(first));
    const auto secondOutcome = settle(std::move(second));
    QVERIFY(firstOutcome.finished && secondOutcome.finished);
    QCOMPARE(firstOutcome.value->status, 200);
    QCOMPARE(secondOutcome.value->status, 200);

    const auto refreshes = fixture.service.requests(u"POST"_s, u"/auth/refresh-token"_s);
    // Both rejections lead to the same refresh. A second one would send refresh-1 again after the
    // service has already replaced it with refresh-2.
    QCOMPARE(refreshes.size(), 1);
    QCOMPARE(dumped(refreshes.at(0).json()), dumped(Json{{"access_token", oldToken.toStdString()},
                                                         {"refresh_token", "refresh-1"}}));
    // The refresh identifies the session by the two tokens in its body, and goes out without the
    // token header that other requests carry.
    QCOMPARE(refreshes.at(0).hasHeader("token"), false);
    for (const QString &path : {u"/song/1"_s, u"/song/2"_s}) {
        const auto sends = fixture.service.requests(u"GET"_s, path);
        QCOMPARE(sends.size(), 2);
        QCOMPARE(QString::fromUtf8(sends.at(0).header("token")), oldToken);
        QCOMPARE(QString::fromUtf8(sends.at(1).header("token")), newToken);
        QCOMPARE(sends.at(1).header("X-Correlation-ID"), sends.at(0).header("X-Correlation-ID"));
    }
    // Both halves of the pair must be replaced. If only the access token were stored, the next
    // refresh would still send refresh-1.
    QCOMPARE(fixture.storedTokens().value(u"access_token"_s), newToken);
    QCOMPARE(fixture.storedTokens().value(u"refresh_token"_s), u"refresh-2"_s);
    QCOMPARE(fixture.sessionEnd->calls, QStringList());
}

// A 401 counts as a rejected token even without a code. A 403 counts only with one of the three
// AUTH_ codes listed, since it can also mean that a valid user may not have this song. The last
// two rows reach the caller without a refresh.
void ApiClientTest::rejectionRefreshesAndRepeats_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("expectedRefreshes");
    QTest::addColumn<int>("expectedStatus");

    QTest::newRow("401 without code") << 401 << QString() << 1 << 200;
    QTest::newRow("403 token expired") << 403 << u"AUTH_TOKEN_EXPIRED"_s << 1 << 200;
    QTest::newRow("403 invalid token") << 403 << u"AUTH_INVALID_TOKEN"_s << 1 << 200;
    QTest::newRow("403 not authenticated") << 403 << u"AUTH_NOT_AUTHENTICATED"_s << 1 << 200;
    QTest::newRow("403 other code") << 403 << u"SONG_FORBIDDEN"_s << 0 << 403;
    QTest::newRow("500") << 500 << QString() << 0 << 500;
}

void ApiClientTest::rejectionRefreshesAndRepeats()
{
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(int, expectedRefreshes);
    QFETCH(int, expectedStatus);

    ClientFixture fixture;
    const QString newToken = jwtExpiringAt(fixture.now().addSecs(7200), u"new"_s);
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)), u"refresh-1"_s);
    // The bytes from toUtf8 live until the end of this statement, which is long enough because
    // errorBody copies them into the JSON. The body without a code is still valid JSON, so the
    // client meets a missing key and not an unreadable reply.
    const Json body =
        code.isEmpty() ? Json{{"detail", "no"}} : errorBody(code.toUtf8().constData());
    fixture.service.on(u"GET"_s, u"/song"_s, acceptOnly(newToken, FakeReply::json(status, body)));
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(200, refreshReply(newToken, u"refresh-2"_s)));

    const auto outcome = settle(fixture.client()->get(u"/song"_s));
    QVERIFY(outcome.finished);
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), expectedRefreshes);
    if (expectedStatus == 200) {
        QCOMPARE(outcome.value->status, 200);
    } else {
        const auto error = outcome.errorAs<ApiClientError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), ApiErrorKind::BadResponse);
        QCOMPARE(error->status(), std::optional<int>(expectedStatus));
    }
    // Neither a refresh that worked nor an ordinary error may end the session.
    QCOMPARE(fixture.sessionEnd->calls, QStringList());
}

// A 401 from /auth/token is about the one-time password just entered, not about the stored token.
// So although a refresh token is at hand, there is no refresh, no repeat that would submit the
// password twice and no sign-out, and the caller can read the code from the response.
void ApiClientTest::authEndpointRejectionReachesCaller()
{
    ClientFixture fixture;
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)), u"refresh-1"_s);
    fixture.service.on(u"POST"_s, u"/auth/token"_s,
                       FakeReply::json(401, errorBody("AUTH_INVALID_OTP")));

    const auto outcome = settle(fixture.client()->post(u"/auth/token"_s, Json{{"otp", "1234"}}));
    const auto error = outcome.errorAs<ApiClientError>();
    QVERIFY(error);
    QCOMPARE(error->status(), std::optional<int>(401));
    QCOMPARE(dumped(error->response()->data.at("code")), u"\"AUTH_INVALID_OTP\""_s);
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), 0);
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/token"_s), 1);
    QCOMPARE(fixture.sessionEnd->calls, QStringList());
}

// The code decides together with the status: ORG_FORBIDDEN with 403 and ORG_NOT_FOUND with 404 are
// reported, while other codes on the same path are not. An id in the body wins over one in the
// path, so orgId 5 beats /organization/42. The text "7" is read as the number 7, and a loss is
// reported even if no id is found.
void ApiClientTest::lostOrganizationIsReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("orgIdQuery");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<qint64>("organizationId"); // 0: reported without an id

    QTest::newRow("forbidden, id in path")
        << u"/organization/42/members"_s << QString() << 403
        << QByteArray(R"({"code":"ORG_FORBIDDEN"})") << true << qint64(42);
    QTest::newRow("forbidden, id as text in params")
        << u"/song"_s << QString() << 403
        << QByteArray(R"({"code":"ORG_FORBIDDEN","params":{"organization_id":"7"}})") << true
        << qint64(7);
    QTest::newRow("body id before path id")
        << u"/organization/42"_s << QString() << 403
        << QByteArray(R"({"code":"ORG_FORBIDDEN","orgId":5})") << true << qint64(5);
    QTest::newRow("id in query") << u"/setlist"_s << u"11"_s << 403
                                 << QByteArray(R"({"code":"ORG_FORBIDDEN"})") << true << qint64(11);
    QTest::newRow("forbidden, no id anywhere")
        << u"/song"_s << QString() << 403 << QByteArray(R"({"code":"ORG_FORBIDDEN"})") << true
        << qint64(0);
    QTest::newRow("organisation not found")
        << u"/organization/9"_s << QString() << 404 << QByteArray(R"({"code":"ORG_NOT_FOUND"})")
        << true << qint64(9);
    QTest::newRow("404 with another code")
        << u"/organization/9"_s << QString() << 404 << QByteArray(R"({"code":"SONG_NOT_FOUND"})")
        << false << qint64(0);
    QTest::newRow("403 with another code")
        << u"/organization/9"_s << QString() << 403 << QByteArray(R"({"code":"SONG_FORBIDDEN"})")
        << false << qint64(0);
}

void ApiClientTest::lostOrganizationIsReported()
{
    QFETCH(QString, path);
    QFETCH(QString, orgIdQuery);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, reported);
    QFETCH(qint64, organizationId);

    ClientFixture fixture;
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)), u"refresh-1"_s);
    fixture.service.on(u"GET"_s, path, FakeReply::text(status, body, "application/json"));
    // Has to exist before the request is sent, as it collects only what is published during its
    // lifetime.
    ForbiddenEvents forbidden;

    QList<QPair<QString, QString>> query;
    // The parameter is left out where a row gives no value, so that the row without an id anywhere
    // really sends none.
    if (!orgIdQuery.isEmpty())
        query.append({u"org_id"_s, orgIdQuery});
    const auto outcome = settle(fixture.client()->get(path, query));
    const auto error = outcome.errorAs<ApiClientError>();
    QVERIFY(error);
    QCOMPARE(error->status(), std::optional<int>(status));
    // These rows end here: the list is empty, and at(0) below requires an event.
    if (!reported) {
        QCOMPARE(forbidden.events.size(), 0);
        return;
    }
    QCOMPARE(forbidden.events.size(), 1);
    // The table's 0 means "no id", which the event expresses as an empty optional and not as the
    // number 0.
    const std::optional<qint64> expectedId =
        organizationId == 0 ? std::nullopt : std::optional<qint64>(organizationId);
    QCOMPARE(forbidden.events.at(0).organizationId, expectedId);
    QCOMPARE(forbidden.events.at(0).source, OrgAccessLossSource::apiError);
    // Losing one organisation leaves the user signed in.
    QCOMPARE(fixture.sessionEnd->calls, QStringList());
}

// /user/me is an exception among the 403 replies. USER_BLOCKED is not a token code, so elsewhere
// it would just reach the caller, but here it ends the session. No refresh is tried first, and the
// caller still gets the 403.
void ApiClientTest::forbiddenSessionEndpointSignsOut()
{
    ClientFixture fixture;
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)), u"refresh-1"_s);
    fixture.service.on(u"GET"_s, u"/user/me"_s, FakeReply::json(403, errorBody("USER_BLOCKED")));
    // Switches the category's debug lines on and collects them, so it has to be in place before
    // the request that writes them.
    LogCapture log(u"melodeck.api.debug=true"_s);

    const auto outcome = settle(fixture.client()->get(u"/user/me"_s));
    const auto error = outcome.errorAs<ApiClientError>();
    QVERIFY(error);
    QCOMPARE(error->status(), std::optional<int>(403));
    QCOMPARE(fixture.sessionEnd->calls, (QStringList{u"logout"_s, u"resetToAuthRoot"_s}));
    QVERIFY(log.anyContains(u"🔴 SIGNOUT | Unauthorized | 403 GET /user/me"_s));
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), 0);
}

// The limit is inclusive: a token with 120 s left is refreshed first, one with 121 s is not, and
// one that ran out 30 s ago is. "opaque.token" has two parts where a JWT has three, so no expiry
// can be read and it is sent as it is; its secondsLeft goes unused.
void ApiClientTest::proactiveRefreshWindow_data()
{
    QTest::addColumn<QString>("tokenKind");
    QTest::addColumn<int>("secondsLeft");
    QTest::addColumn<int>("expectedRefreshes");

    QTest::newRow("120 s left") << u"jwt"_s << 120 << 1;
    QTest::newRow("121 s left") << u"jwt"_s << 121 << 0;
    QTest::newRow("already expired") << u"jwt"_s << -30 << 1;
    QTest::newRow("not three parts") << u"opaque"_s << 0 << 0;
}

void ApiClientTest::proactiveRefreshWindow()
{
    QFETCH(QString, tokenKind);
    QFETCH(int, secondsLeft);
    QFETCH(int, expectedRefreshes);

    ClientFixture fixture;
    const QString current = tokenKind == "jwt"_L1
                                ? jwtExpiringAt(fixture.now().addSecs(secondsLeft), u"old"_s)
                                : u"opaque.token"_s;
    const QString fresh = jwtExpiringAt(fixture.now().addSecs(3600), u"new"_s);
    fixture.storeTokens(current, u"refresh-1"_s);
    fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songBody));
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(200, refreshReply(fresh, u"refresh-2"_s)));

    const auto outcome = settle(fixture.client()->get(u"/song"_s));
    QCOMPARE(outcome.value->status, 200);
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), expectedRefreshes);
    const auto sent = fixture.service.requests(u"GET"_s, u"/song"_s);
    // There is a single send in all rows. When an early refresh is due, the request waits for the
    // new token and does not try the old one first.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(QString::fromUtf8(sent.at(0).header("token")), expectedRefreshes ? fresh : current);
    if (expectedRefreshes) {
        // The refresh went out before the request.
        QCOMPARE(fixture.service.requests().at(0).path, u"/auth/refresh-token"_s);
    }
}

void ApiClientTest::expiringTokenBurstRefreshesOnce()
{
    ClientFixture fixture;
    const QString fresh = jwtExpiringAt(fixture.now().addSecs(3600), u"new"_s);
    // With 60 s left, all three requests want an early refresh. The reply is held for 100 ms, so
    // the later ones find the first one's refresh still running and wait for its token.
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(60), u"old"_s), u"refresh-1"_s);
    fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songBody));
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(200, refreshReply(fresh, u"refresh-2"_s)).after(100ms));

    auto client = fixture.client();
    // The tasks are created in one loop and settled in another. A single loop would finish each
    // request before the next one starts and test no overlap.
    std::vector<QCoro::Task<ApiResponse>> burst;
    for (int i = 0; i < 3; ++i)
        burst.push_back(client->get(u"/song"_s));
    for (auto &task : burst)
        QCOMPARE(settle(std::move(task)).value->status, 200);
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), 1);
    for (const RecordedRequest &request : fixture.service.requests(u"GET"_s, u"/song"_s))
        QCOMPARE(QString::fromUtf8(request.header("token")), fresh);
}

void ApiClientTest::rejectedUploadIsRebuilt()
{
    ClientFixture fixture;
    const QString newToken = jwtExpiringAt(fixture.now().addSecs(7200), u"new"_s);
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)), u"refresh-1"_s);
    fixture.service.on(u"POST"_s, u"/media"_s,
                       acceptOnly(newToken, FakeReply::json(401, errorBody("AUTH_TOKEN_EXPIRED"))));
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(200, refreshReply(newToken, u"refresh-2"_s)));

    // The counter is shared because makeForm is copied into the retry builder, and both copies
    // must count in the same place.
    auto builds = std::make_shared<int>(0);
    auto makeForm = [builds] {
        ++*builds;
        MultipartForm form;
        form.addField(u"organization_id"_s, u"3"_s);
        // Puts the build number into the body, so the recorded requests show which form was sent:
        // 1 at first, 2 in the repeat.
        form.addField(u"attempt"_s, QString::number(*builds));
        form.addFile({u"file"_s, u"cover.png"_s, u"image/png"_s, QByteArray("PNGDATA")});
        return form;
    };
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = u"/media"_s;
    request.body = makeForm();
    // Called only when the request has to be repeated. makeForm ran once for request.body and runs
    // once more here, which gives the 2 checked below. The coroutine does not suspend, so it uses
    // its capture only while the builder is being called.
    request.setRetryDataBuilder(
        [makeForm]() -> QCoro::Task<ApiRequestBody> { co_return makeForm(); });

    const auto outcome = settle(fixture.client()->send(std::move(request)));
    QCOMPARE(outcome.value->status, 200);
    QCOMPARE(*builds, 2);
    const auto sends = fixture.service.requests(u"POST"_s, u"/media"_s);
    QCOMPARE(sends.size(), 2);
    QVERIFY(sends.at(0).header("Content-Type").startsWith("multipart/form-data; boundary="));
    // A part's headers end with an empty line and its value with a line break. Matching both ends
    // pins the value to exactly 1, where a looser search would also accept 10.
    QVERIFY(sends.at(0).body.contains("name=\"attempt\"\r\n\r\n1\r\n"));
    QVERIFY(sends.at(1).body.contains("name=\"attempt\"\r\n\r\n2\r\n"));
    QVERIFY(sends.at(1).body.contains("filename=\"cover.png\""));
    QVERIFY(sends.at(1).body.contains("PNGDATA"));
}

void ApiClientTest::lineBreaksInAFileNameStayInsideItsHeader()
{
    ClientFixture fixture;
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)), u"refresh-1"_s);
    fixture.service.on(u"POST"_s, u"/media"_s, FakeReply::json(200, Json::object()));
    MultipartForm form;
    // Taken literally, the CR and LF would end the header line and begin a second Content-Type,
    // and the quote would close the name early. They are expected as %0D, %0A and %22, which
    // leaves a single filename value.
    form.addFile({u"file"_s, u"song\r\nContent-Type: text/html\r\n\".png"_s, u"image/png"_s,
                  QByteArray("PNGDATA")});
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = u"/media"_s;
    request.body = form;

    QCOMPARE(settle(fixture.client()->send(std::move(request))).value->status, 200);
    const QByteArray body = fixture.service.requests(u"POST"_s, u"/media"_s).at(0).body;
    QVERIFY(body.contains("filename=\"song%0D%0AContent-Type: text/html%0D%0A%22.png\""));
    // The words themselves still occur inside the name, so the check is that they do not stand at
    // the start of a line.
    QVERIFY(!body.contains("\r\nContent-Type: text/html"));
}

// Both rows end the session without a refresh request, but at different points. With no refresh
// token the client stops before trying, while an empty one counts as present and makes the refresh
// itself fail, hence the two reasons in the log.
void ApiClientTest::missingRefreshTokenSignsOut_data()
{
    QTest::addColumn<bool>("storeEmptyRefreshToken");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no refresh token") << false << u"missing refresh token after 401 GET /song"_s;
    QTest::newRow("empty refresh token") << true << u"refresh failed after 401 GET /song"_s;
}

void ApiClientTest::missingRefreshTokenSignsOut()
{
    QFETCH(bool, storeEmptyRefreshToken);
    QFETCH(QString, reason);

    ClientFixture fixture;
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)),
                        storeEmptyRefreshToken ? std::optional<QString>(QString()) : std::nullopt);
    fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(401, errorBody("AUTH_TOKEN_EXPIRED")));
    LogCapture log(u"melodeck.api.debug=true"_s);

    const auto outcome = settle(fixture.client()->get(u"/song"_s));
    const auto error = outcome.errorAs<ApiClientError>();
    QVERIFY(error);
    // The caller gets the original 401, not an error about the refresh token.
    QCOMPARE(error->status(), std::optional<int>(401));
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), 0);
    QCOMPARE(fixture.sessionEnd->calls, (QStringList{u"logout"_s, u"resetToAuthRoot"_s}));
    QVERIFY(log.anyContains(u"🔴 SIGNOUT | Unauthorized | "_s + reason));
}

void ApiClientTest::rejectionWhileSignedOutEndsNoSession()
{
    // A list that reloads because the user signed out asks without a token.
    ClientFixture fixture;
    fixture.service.on(u"GET"_s, u"/song-imports/7"_s,
                       FakeReply::json(401, errorBody("AUTH_NOT_AUTHENTICATED")));

    const auto outcome = settle(fixture.client()->get(u"/song-imports/7"_s));
    const auto error = outcome.errorAs<ApiClientError>();
    QVERIFY(error);
    QCOMPARE(error->status(), std::optional<int>(401));
    QVERIFY(!fixture.service.requests(u"GET"_s, u"/song-imports/7"_s).first().hasHeader("token"));
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), 0);
    // Without a stored token there is no session to end. Signing out here would repeat the logout
    // that caused the reload.
    QCOMPARE(fixture.sessionEnd->calls, QStringList());
}

// The route refuses whatever token it gets, so the repeat with the refreshed token fails as well.
// The client must stop there, with two sends and a sign-out, or it would go on refreshing and
// repeating without end.
void ApiClientTest::failedRepeatSignsOut()
{
    ClientFixture fixture;
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)), u"refresh-1"_s);
    fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(401, errorBody("AUTH_TOKEN_EXPIRED")));
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(200, refreshReply(u"still-bad"_s, u"refresh-2"_s)));
    LogCapture log(u"melodeck.api.debug=true"_s);

    const auto outcome = settle(fixture.client()->get(u"/song"_s));
    QVERIFY(outcome.errorAs<ApiClientError>());
    QCOMPARE(fixture.service.count(u"GET"_s, u"/song"_s), 2);
    QCOMPARE(fixture.sessionEnd->calls, (QStringList{u"logout"_s, u"resetToAuthRoot"_s}));
    QVERIFY(log.anyContains(
        u"🔴 SIGNOUT | Unauthorized | retry failed after refresh with 401 GET /song"_s));
}

void ApiClientTest::refreshThatNeverAnswersFailsWithinLimits()
{
    ClientFixture fixture;
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600)), u"refresh-1"_s);
    const FakeReply rejected = FakeReply::json(401, errorBody("AUTH_TOKEN_EXPIRED")).after(100ms);
    fixture.service.on(u"GET"_s, u"/song/1"_s, rejected);
    fixture.service.on(u"GET"_s, u"/song/2"_s, rejected);
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s, FakeReply::noAnswer());
    LogCapture log(u"melodeck.api.debug=true"_s);

    auto client = fixture.client();
    const auto first = start(client->get(u"/song/1"_s));
    const auto second = start(client->get(u"/song/2"_s));
    // Both requests were rejected; the refresh is out and unanswered.
    QVERIFY(fixture.service.waitForRequests(3));
    // Real time passes here while the fake clock stands still, which shows that both requests are
    // waiting for the refresh and that nothing but its time limit will free them.
    proveNothingHappensFor(100);
    QCOMPARE(first->finished, false);
    QCOMPARE(second->finished, false);

    // Brings the refresh to its limit. Each request then fails with its own 401, so the caller
    // sees the rejection and not the timeout of a refresh it never asked for.
    fixture.registry.clock.advance(30s);
    QTRY_VERIFY(first->finished);
    QTRY_VERIFY(second->finished);
    QCOMPARE(first->errorAs<ApiClientError>()->status(), std::optional<int>(401));
    QCOMPARE(second->errorAs<ApiClientError>()->status(), std::optional<int>(401));
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), 1);
    QVERIFY(log.anyContains(u"🔴 SIGNOUT | Unauthorized | refresh failed after 401 GET /song/1"_s));
    // The second request belonged to the session that has just ended: no second sign-out.
    QCOMPARE(log.count(u"🔴 SIGNOUT"_s), 1);
    // The service still holds the unanswered refresh, so it is let go before the test ends.
    fixture.service.releaseHeld();
}

void ApiClientTest::refreshFailureLogsNoTokens()
{
    ClientFixture fixture;
    const QString oldToken = jwtExpiringAt(fixture.now().addSecs(3600), u"old"_s);
    fixture.storeTokens(oldToken, u"refresh-secret-1"_s);
    fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(401, errorBody("AUTH_TOKEN_EXPIRED")));
    // A refusal that echoes tokens back must not reach the log.
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(401, Json{{"code", "AUTH_INVALID_TOKEN"},
                                                 {"access_token", "echoed-access-secret"},
                                                 {"refresh_token", "echoed-refresh-secret"}}));
    // Debug output is on, so the search for tokens below covers the detailed lines too and not
    // just the warnings.
    LogCapture log(u"melodeck.api.debug=true"_s);

    const auto outcome = settle(fixture.client()->get(u"/song"_s));
    QVERIFY(outcome.errorAs<ApiClientError>());
    QVERIFY(log.anyContains(
        u"🔴 REFRESH | Failed while retrying GET /song | HTTP 401 | Code AUTH_INVALID_TOKEN"_s));
    // The token was stored with 3600 s left and the fake clock does not move, so the remaining
    // time reads exactly 1:00:00 and whole lines can be compared.
    QVERIFY(log.anyContains(
        u"🔴 AUTH | GET /song | Token rejected | HTTP 401 | Code AUTH_TOKEN_EXPIRED | Token expires in 1:00:00"_s));
    QVERIFY(log.anyContains(u"🟡 REFRESH | Starting | Token expires in 1:00:00"_s));
    // The first two secrets were sent by the client, and the other two come from the body of the
    // refusal. The log may take the code from that body but nothing else that tells a token.
    for (const QString &secret :
         {oldToken, u"refresh-secret-1"_s, u"echoed-access-secret"_s, u"echoed-refresh-secret"_s}) {
        QVERIFY2(!log.anyContains(secret), qPrintable(secret));
    }
    QCOMPARE(fixture.sessionEnd->calls, (QStringList{u"logout"_s, u"resetToAuthRoot"_s}));
}

// With 3600 s left, the requests go out first and their rejections cause the refresh. With 60 s
// left, the early window applies and the refresh comes first. The result has to be the same.
void ApiClientTest::refusedRefreshEndsTheSessionOnce_data()
{
    QTest::addColumn<int>("secondsLeft");

    QTest::newRow("rejected together") << 3600;
    QTest::newRow("refreshed early") << 60;
}

// One refused refresh concerns four requests of the same session. The first to learn of it ends
// the session, and the others must only pass on their 401: one refresh, one logout, one return to
// the sign-in page and one log line.
void ApiClientTest::refusedRefreshEndsTheSessionOnce()
{
    QFETCH(int, secondsLeft);

    ClientFixture fixture;
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(secondsLeft)), u"refresh-1"_s);
    const FakeReply rejected = FakeReply::json(401, errorBody("AUTH_INVALID_TOKEN")).after(200ms);
    for (int id = 1; id <= 4; ++id)
        fixture.service.on(u"GET"_s, u"/song/%1"_s.arg(id), rejected);
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(401, errorBody("AUTH_INVALID_TOKEN")));
    LogCapture log(u"melodeck.api.debug=true"_s);

    auto client = fixture.client();
    // Collects running requests, so that all four are in flight together before any result is
    // awaited.
    std::vector<std::shared_ptr<Outcome<ApiResponse>>> inFlight;
    for (int id = 1; id <= 4; ++id)
        inFlight.push_back(start(client->get(u"/song/%1"_s.arg(id))));
    for (const auto &outcome : inFlight) {
        QTRY_VERIFY(outcome->finished);
        QCOMPARE(outcome->errorAs<ApiClientError>()->status(), std::optional<int>(401));
    }
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), 1);
    QCOMPARE(fixture.sessionEnd->calls, (QStringList{u"logout"_s, u"resetToAuthRoot"_s}));
    QCOMPARE(log.count(u"🔴 SIGNOUT"_s), 1);
}

void ApiClientTest::shortTokenIsRefreshedOncePerToken()
{
    // Five-second tokens: the early window is half the lifetime, not 120 s.
    ClientFixture fixture;
    // The token lives for 5 s, so its early window is 2.5 s. The first two requests have 5 s left
    // and cause no refresh. After the clock moves by 3 s, 2 s are left and the next request
    // refreshes. A fixed window of 120 s would refresh before every request.
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(5), u"first"_s, 5s), u"refresh-1"_s);
    // Expires at 8 s, which is 5 s after the refresh at 3 s. It arrives outside its own window, so
    // the remaining two requests of the loop use it without another refresh.
    const QString second = jwtExpiringAt(fixture.now().addSecs(8), u"second"_s, 5s);
    fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songBody));
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(200, refreshReply(second, u"refresh-2"_s)));

    auto client = fixture.client();
    QCOMPARE(settle(client->get(u"/song"_s)).value->status, 200);
    QCOMPARE(settle(client->get(u"/song"_s)).value->status, 200);
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), 0);

    fixture.registry.clock.advance(3s);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(settle(client->get(u"/song"_s)).value->status, 200);
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), 1);
    const auto sent = fixture.service.requests(u"GET"_s, u"/song"_s);
    QCOMPARE(QString::fromUtf8(sent.last().header("token")), second);
}

void ApiClientTest::refreshIsSharedWithOtherHolders()
{
    // A realtime connection refreshing the same session joins the client's refresh.
    ClientFixture fixture;
    // Both tokens expire at the same moment, so it is the label that makes them differ. It must,
    // or acceptOnly would accept the old one.
    const QString fresh = jwtExpiringAt(fixture.now().addSecs(3600), u"new"_s);
    fixture.storeTokens(jwtExpiringAt(fixture.now().addSecs(3600), u"old"_s), u"refresh-1"_s);
    fixture.service.on(u"GET"_s, u"/song"_s,
                       acceptOnly(fresh, FakeReply::json(401, errorBody("AUTH_TOKEN_EXPIRED"))));
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(200, refreshReply(fresh, u"refresh-2"_s)).after(200ms));

    auto client = fixture.client();
    const auto request = start(client->get(u"/song"_s));
    // The two are the refused read and the refresh, whose reply is held for 200 ms. Asking any
    // earlier could start a refresh before the client does, and nothing would be joined.
    QVERIFY(fixture.service.waitForRequests(2));
    auto refresh = fixture.registry.container->read(sharedTokenRefreshProvider);
    // Goes through the same shared provider as the client, so it waits for the running refresh and
    // gets its token. A refresh of its own would raise the count below to 2.
    const auto socket = settle(refresh->refreshAccessToken());
    QTRY_VERIFY(request->finished);
    QCOMPARE(request->value->status, 200);
    QVERIFY(socket.finished && !socket.error);
    QCOMPARE(socket.value.value_or(QString()), fresh);
    QCOMPARE(fixture.service.count(u"POST"_s, u"/auth/refresh-token"_s), 1);
}

void ApiClientTest::signOutRunsOnceAtATime()
{
    ClientFixture fixture;
    // Keeps the first logout pending until the fake clock moves, so that the second call is sure
    // to find it under way.
    fixture.sessionEnd->logoutDelay = 1s;
    auto client = fixture.client();

    const auto first = start(client->handleUnauthorized(u"first"_s));
    // Returns at once: it neither waits for the running sign-out nor starts a logout of its own.
    const auto second = settle(client->handleUnauthorized(u"second"_s));
    QVERIFY(second.finished);
    QCOMPARE(first->finished, false);
    // The reset has not run yet, because it waits until the logout is done.
    QCOMPARE(fixture.sessionEnd->calls, QStringList{u"logout"_s});
    fixture.registry.clock.advance(1s);
    QTRY_VERIFY(first->finished);
    QCOMPARE(fixture.sessionEnd->calls, (QStringList{u"logout"_s, u"resetToAuthRoot"_s}));

    // A failing sign-out ends quietly and clears the mark as well.
    fixture.sessionEnd->logoutDelay.reset();
    fixture.sessionEnd->failLogout = true;
    QVERIFY(settle(client->handleUnauthorized(u"third"_s)).value);
    fixture.sessionEnd->failLogout = false;
    QVERIFY(settle(client->handleUnauthorized(u"fourth"_s)).value);
    // The first two entries come from "first", and "second" added none. The failed logout of
    // "third" stands alone, with no reset after it. That "fourth" adds a full pair shows that a
    // failure does not block later sign-outs.
    QCOMPARE(fixture.sessionEnd->calls, (QStringList{u"logout"_s, u"resetToAuthRoot"_s, u"logout"_s,
                                                     u"logout"_s, u"resetToAuthRoot"_s}));
}

void ApiClientTest::receiveTimeoutIsOffline_data()
{
    QTest::addColumn<int>("requestLimitSeconds"); // 0: the client's own limit
    QTest::addColumn<int>("expectedSeconds");

    QTest::newRow("client limit") << 0 << 30;
    QTest::newRow("request limit") << 5 << 5;
}

void ApiClientTest::receiveTimeoutIsOffline()
{
    QFETCH(int, requestLimitSeconds);
    QFETCH(int, expectedSeconds);

    ClientFixture fixture;
    fixture.service.on(u"GET"_s, u"/slow"_s, FakeReply::noAnswer());
    ApiRequest request;
    // The method keeps its default, which is GET, as the route registered above requires.
    request.path = u"/slow"_s;
    if (requestLimitSeconds > 0)
        request.receiveTimeout = std::chrono::seconds(requestLimitSeconds);

    const auto outcome = start(fixture.client()->send(std::move(request)));
    QVERIFY(fixture.service.waitForRequests(1));
    // The client's network thread tells it the request went out, which starts its receive limit.
    QTest::qWait(50);
    // Brackets the limit from both sides. In the row with 5 s, the request must still be open at 4
    // s and be over at 5 s. The real 50 ms in between give a limit that fires too early the time
    // to show.
    fixture.registry.clock.advance(std::chrono::seconds(expectedSeconds - 1));
    proveNothingHappensFor(50);
    QCOMPARE(outcome->finished, false);
    fixture.registry.clock.advance(1s);
    QTRY_VERIFY(outcome->finished);
    const auto error = outcome->errorAs<ApiClientError>();
    QVERIFY(error);
    QCOMPARE(error->kind(), ApiErrorKind::ReceiveTimeout);
    // A service that does not answer in time counts as being offline, just like the refused
    // connection in connectionRefused.
    QCOMPARE(isOfflineError(outcome->error), true);
    fixture.service.releaseHeld();
}

void ApiClientTest::cancelledRequest()
{
    ClientFixture fixture;
    fixture.service.on(u"GET"_s, u"/slow"_s, FakeReply::noAnswer());
    auto client = fixture.client();

    ApiRequest request;
    request.path = u"/slow"_s;
    // cancel() works on a const object and reaches the copy inside the request, because the copies
    // share one state.
    const CancelToken cancel;
    request.cancelToken = cancel;
    // The request is passed as a copy, since it is sent again below with the same token.
    const auto outcome = start(client->send(request));
    QVERIFY(fixture.service.waitForRequests(1));
    cancel.cancel();
    QTRY_VERIFY(outcome->finished);
    QCOMPARE(outcome->errorAs<ApiClientError>()->kind(), ApiErrorKind::Cancelled);
    // A cancelled request says nothing about the connection, so it must not be taken for being
    // offline.
    QCOMPARE(isOfflineError(outcome->error), false);

    // Cancelled before it is sent: nothing reaches the service.
    const auto early = settle(client->send(request));
    QCOMPARE(early.errorAs<ApiClientError>()->kind(), ApiErrorKind::Cancelled);
    // The count is still 1, from the first send. The second stopped before reaching the network,
    // as its token was already cancelled.
    QCOMPARE(fixture.service.requests().size(), 1);
    fixture.service.releaseHeld();
}

void ApiClientTest::connectionRefused()
{
    ClientFixture fixture;
    // Port 0 lets the system pick a free port, and closing the server leaves that port without a
    // listener. The connection is then refused at once, with no time limit to wait for.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();

    // A full address replaces the client's base address, so the request goes to the closed port
    // and not to the fixture's service.
    const auto outcome = settle(fixture.client()->get(u"http://127.0.0.1:%1/song"_s.arg(port)));
    const auto error = outcome.errorAs<ApiClientError>();
    QVERIFY(error);
    QCOMPARE(error->kind(), ApiErrorKind::ConnectionError);
    // Nothing was received, so there is no response to read, unlike with the BadResponse errors
    // above.
    QCOMPARE(error->response().has_value(), false);
    QCOMPARE(isOfflineError(outcome.error), true);
}

QTEST_MAIN(ApiClientTest)
#include "api_client_test.moc"
