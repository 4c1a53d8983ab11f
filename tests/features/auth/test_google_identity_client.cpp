#include "await.h"
#include "browser_stand_in.h"
#include "fake_clock.h"
#include "fake_google.h"
#include "features/auth/data/desktop_google_identity_client.h"
#include "features/auth/data/google_identity_errors.h"
#include "features/auth/data/oauth_values.h"
#include "test_registry.h"

#include <QCoroFuture>
#include <QLoggingCategory>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck::test {
namespace {

// One client wired to a fake Google, a browser stand-in and a fake clock.
struct GoogleFixture
{
    // The callbacks capture this, so a fixture must stay where it was built; a copy or a move
    // would leave the client calling into the old object. Because configuration is turned into an
    // AppConfig on each call, a test can still edit the map after construction.
    GoogleFixture()
    {
        // The blanks round the client id are deliberate: the sign-in test expects the bare
        // "desktop-client" in both the address and the token form, which covers trimming. Both
        // base addresses point to the one fake server.
        configuration = {{u"GOOGLE_DESKTOP_CLIENT_ID"_s, u"  desktop-client  "_s},
                         {u"GOOGLE_DESKTOP_CLIENT_SECRET"_s, u"desktop-secret"_s},
                         {u"GOOGLE_AUTHORIZATION_BASE_URL"_s, google.baseUrl()},
                         {u"GOOGLE_TOKEN_BASE_URL"_s, google.baseUrl()}};
        // The reply is put together when the token request arrives, because the nonce it must echo
        // exists only once the browser has been given an address.
        google.tokenReply = [this](const QUrlQuery &) {
            return FakeGoogle::Reply{200, "{\"access_token\":\"google-access\",\"id_token\":\"" +
                                              idTokenFor(nonce()).toLatin1() + "\"}"};
        };
        // The logo needs no real image behind it, as the page test just looks for this same text
        // inside the HTML.
        client = DesktopGoogleIdentityClient::create({
            .configuration = [this] { return AppConfig(configuration); },
            .openUrl = [this](const QUrl &url) { return browser.open(url); },
            .focusWindow = [this] { ++focusCount; },
            .loadLogo = [] { return u"TE9HTw=="_s; },
            .clock = &clock,
        });
    }

    // The sign-in test compares two tokens built here, so the same nonce has to give the same
    // string. Being static, it also lets data rows build a token before any fixture exists.
    static QString idTokenFor(const QString &nonce)
    {
        return fakeIdToken("{\"email\":\"ana@example.com\",\"nonce\":\"" + nonce.toLatin1() +
                           "\"}");
    }
    // Reads the newest opened address, so after a second run the values are those of that run.
    // Before any address is opened the query is empty, and so is nonce().
    QUrlQuery authorization() const
    {
        return browser.opened.isEmpty() ? QUrlQuery() : QUrlQuery(browser.opened.constLast());
    }
    QString nonce() const { return authorization().queryItemValue(u"nonce"_s); }
    quint16 loopbackPort() const
    {
        return QUrl(authorization().queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded)).port();
    }
    // Starts authenticate() and returns once the browser has been opened.
    QFuture<std::optional<QString>> start()
    {
        // The future has to be taken before the promise moves into the coroutine below.
        QPromise<std::optional<QString>> promise;
        auto future = promise.future();
        // The lambda is a temporary that is gone at the first suspension, so the coroutine
        // captures nothing and gets its values as parameters, which are kept in its frame. The
        // shared pointer keeps the client alive for as long as the run is out. QCoro starts the
        // task at once and lets it run on after the returned Task is dropped.
        [](std::shared_ptr<DesktopGoogleIdentityClient> c,
           QPromise<std::optional<QString>> p) -> QCoro::Task<> {
            p.start();
            try {
                p.addResult(co_await c->authenticate());
            } catch (...) {
                // Storing the exception moves it to the caller: result() on the future throws it
                // again, with its own type, each time it is called.
                p.setException(std::current_exception());
            }
            p.finish();
        }(client, std::move(promise));
        (void)QTest::qWaitFor([&] { return !browser.opened.isEmpty() || future.isFinished(); });
        // A run that fails before opening the browser ends the wait through isFinished(). In a
        // second run on the same fixture the wait ends at once, because opened still holds the
        // first address, so such tests go on to wait for the future itself.
        return future;
    }

    // The client is declared last so that the fixture lets go of it first, while the fakes, the
    // clock and the map its callbacks use still exist.
    FakeGoogle google;
    BrowserStandIn browser;
    FakeClock clock;
    QMap<QString, QString> configuration;
    int focusCount = 0;
    std::shared_ptr<DesktopGoogleIdentityClient> client;
};

// Gives the text of the stored exception, or an empty string when the run ended with a token or
// with none. An exception not derived from std::exception passes through to the test.
QString failureText(QFuture<std::optional<QString>> future)
{
    try {
        future.result();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The Host header is the caller's choice, so a test can connect to the right port and still name
// another host. The blank line ends the request, which has no body.
QByteArray rawGet(const QString &target, const QByteArray &host)
{
    return "GET " + target.toLatin1() + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
}

} // namespace

// Slots that run a sign-in build their own fixture, so state, counters and replies do not carry
// over between them.
class GoogleIdentityClientTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomValuesAreUnpaddedBase64UrlOf32Bytes()
    {
        const QString token = secureRandomUrlToken();
        // 32 bytes are 256 bits; at 6 bits a character that takes 43 characters, and padded Base64
        // would add one "=" to make 44.
        QCOMPARE(token.size(), 43);
        QVERIFY(QRegularExpression(u"^[A-Za-z0-9_-]{43}$"_s).match(token).hasMatch());
        QVERIFY(token != secureRandomUrlToken());
        // RFC 7636, appendix B.
        QCOMPARE(pkceCodeChallenge(u"dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"_s),
                 u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s);
    }

    void signsInThroughTheBrowserAndTheTokenEndpoint()
    {
        GoogleFixture f;
        auto result = f.start();
        QTRY_VERIFY(result.isFinished());
        // The whole token is compared, so the client has to hand it on exactly as Google sent it.
        QCOMPARE(result.result(), std::optional<QString>(GoogleFixture::idTokenFor(f.nonce())));

        const QUrl opened = f.browser.opened.constFirst();
        QCOMPARE(opened.toString(QUrl::RemoveQuery), f.google.baseUrl() + u"/o/oauth2/v2/auth"_s);
        const QUrlQuery query(opened);
        QStringList names;
        for (const auto &[name, value] : query.queryItems())
            names.append(name);
        // Comparing the list of names catches a missing, extra or repeated parameter as well as a
        // changed order.
        QCOMPARE(names, (QStringList{u"client_id"_s, u"redirect_uri"_s, u"response_type"_s,
                                     u"scope"_s, u"state"_s, u"nonce"_s, u"code_challenge"_s,
                                     u"code_challenge_method"_s, u"prompt"_s}));
        QCOMPARE(query.queryItemValue(u"client_id"_s), u"desktop-client"_s);
        const QString redirect = query.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded);
        // The port comes from the same address, so this line pins the scheme, the numeric host and
        // the closing slash rather than a certain port.
        QCOMPARE(redirect, u"http://127.0.0.1:%1/"_s.arg(f.loopbackPort()));
        QCOMPARE(query.queryItemValue(u"scope"_s, QUrl::FullyDecoded), u"openid email profile"_s);
        QCOMPARE(query.queryItemValue(u"state"_s).size(), 43);
        QCOMPARE(query.queryItemValue(u"code_challenge_method"_s), u"S256"_s);
        QCOMPARE(query.queryItemValue(u"prompt"_s), u"select_account"_s);

        QCOMPARE(f.google.tokenRequests.size(), 1);
        const QUrlQuery form = f.google.tokenRequests.constFirst();
        QCOMPARE(f.google.tokenContentTypes.constFirst(), "application/x-www-form-urlencoded"_ba);
        QCOMPARE(form.queryItemValue(u"client_id"_s), u"desktop-client"_s);
        QCOMPARE(form.queryItemValue(u"client_secret"_s), u"desktop-secret"_s);
        QCOMPARE(form.queryItemValue(u"code"_s), u"auth-code"_s);
        QCOMPARE(form.queryItemValue(u"grant_type"_s), u"authorization_code"_s);
        // OAuth ties the code to the redirect address it was issued for, so the exchange has to
        // repeat that address exactly, port included.
        QCOMPARE(form.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded), redirect);
        // The authorization address carries just the hash. Hashing the verifier from the form must
        // give that same challenge, or Google would refuse the code.
        QCOMPARE(pkceCodeChallenge(form.queryItemValue(u"code_verifier"_s)),
                 query.queryItemValue(u"code_challenge"_s));

        // The future and the page reach the test on separate paths, so the page may come in after
        // the run has finished and is waited for.
        QTRY_COMPARE(f.browser.pages.size(), 1);
        const LoopbackPage page = f.browser.pages.constFirst();
        QCOMPARE(page.status, 200);
        QVERIFY(page.body.contains("<h1>Continue in Melodeck</h1>"));
        QVERIFY(page.body.contains("data:image/png;base64,TE9HTw=="));
        // This nonce belongs to the page's own style element and has nothing to do with the one in
        // the identity token. The header and the tag must agree, or a browser applying the policy
        // would drop the styles.
        const auto nonce = QRegularExpression(u"style-src 'nonce-([A-Za-z0-9_-]{43})'"_s)
                               .match(QString::fromLatin1(page.contentSecurityPolicy));
        QVERIFY(nonce.hasMatch());
        QVERIFY(page.body.contains("<style nonce=\"" + nonce.captured(1).toLatin1() + "\">"));
        QCOMPARE(f.focusCount, 1);
    }

    void leavesAnEmptyClientSecretOut()
    {
        GoogleFixture f;
        // Three blanks count as no secret, and the field is then left out of the form instead of
        // being sent empty.
        f.configuration.insert(u"GOOGLE_DESKTOP_CLIENT_SECRET"_s, u"   "_s);
        auto result = f.start();
        QTRY_VERIFY(result.isFinished());
        QVERIFY(result.result().has_value());
        QCOMPARE(f.google.tokenRequests.constFirst().hasQueryItem(u"client_secret"_s), false);
    }

    // The rows hold just a name, because the requests need the port and the state, which are not
    // known until a run has started.
    void rejectsRequestsThatAreNotTheCallback_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("browser icon") << u"favicon"_s;
        QTest::newRow("post") << u"post"_s;
        QTest::newRow("host by name") << u"localhost"_s;
        QTest::newRow("no state") << u"nostate"_s;
        QTest::newRow("repeated state") << u"twostates"_s;
        QTest::newRow("wrong state") << u"wrongstate"_s;
    }
    void rejectsRequestsThatAreNotTheCallback()
    {
        QFETCH(QString, kind);
        GoogleFixture f;
        f.browser.answer = nullptr; // the test plays the browser
        auto result = f.start();
        const quint16 port = f.loopbackPort();
        const QString state = f.authorization().queryItemValue(u"state"_s);
        const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
        // Apart from the icon and the missing state, each request differs from a good callback in
        // one point. "twostates" repeats the correct state twice, so it is refused for the
        // repetition and not for the value; "localhost" reaches the same listener and differs only
        // in its Host header. An unknown kind falls through to the wrong state.
        QByteArray request;
        if (kind == "favicon"_L1)
            request = rawGet(u"/favicon.ico"_s, host);
        else if (kind == "post"_L1)
            request = "POST /?state=" + state.toLatin1() + "&code=c HTTP/1.1\r\nHost: " + host +
                      "\r\nContent-Length: 0\r\n\r\n";
        else if (kind == "localhost"_L1)
            request = rawGet(u"/?state="_s + state + u"&code=c"_s,
                             "localhost:" + QByteArray::number(port));
        else if (kind == "nostate"_L1)
            request = rawGet(u"/?code=c"_s, host);
        else if (kind == "twostates"_L1)
            request = rawGet(u"/?state="_s + state + u"&state="_s + state + u"&code=c"_s, host);
        else
            request = rawGet(u"/?state=not-the-state&code=c"_s, host);

        const LoopbackPage rejected = await(sendRaw(port, request));
        QCOMPARE(rejected.status, 400);
        QCOMPARE(rejected.body, "Invalid sign-in response. Return to Melodeck."_ba);
        // A refused request neither ends the run nor uses up the state; otherwise a browser's own
        // icon request could break a sign-in.
        QCOMPARE(result.isFinished(), false);

        // Still waiting: the real callback signs in.
        const LoopbackPage accepted =
            await(sendRaw(port, rawGet(u"/?state="_s + state + u"&code=c"_s, host)));
        QCOMPARE(accepted.status, 200);
        QTRY_VERIFY(result.isFinished());
        QVERIFY(result.result().has_value());
    }

    void closesTheListenerWhenTheRunEnds()
    {
        GoogleFixture f;
        f.browser.answer = nullptr;
        auto result = f.start();
        const quint16 port = f.loopbackPort();
        const QString target =
            u"/?state="_s + f.authorization().queryItemValue(u"state"_s) + u"&code=c"_s;
        const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
        // The reply can still be changed after start(), because the client asks for a token only
        // once the callback has arrived, and the test has not sent that yet.
        f.google.tokenReply = [](const QUrlQuery &) { return FakeGoogle::Reply{500, "{}"}; };
        // The page says 200 although the exchange then fails: the browser is told that the
        // callback was accepted, and the failure shows in the future alone.
        QCOMPARE(await(sendRaw(port, rawGet(target, host))).status, 200);
        QTRY_VERIFY(result.isFinished());
        QCOMPARE(failureText(result), u"Google token exchange failed"_s);
        // The run is over and its listener closed.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        // The port was noted while the run was alive. A refused connection and one that is not
        // made within a second both give false.
        QCOMPARE(socket.waitForConnected(1000), false);
    }

    void acceptsOneCallbackPerRun()
    {
        GoogleFixture f;
        f.browser.answer = nullptr;
        f.focusCount = 0;
        auto result = f.start();
        const quint16 port = f.loopbackPort();
        const QString target =
            u"/?state="_s + f.authorization().queryItemValue(u"state"_s) + u"&code=c"_s;
        const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
        // Both requests reach the listener before the run moves on.
        QTcpSocket first;
        // Both sockets are connected before either one writes, so the second request does not
        // depend on the listener still taking new connections.
        QTcpSocket second;
        first.connectToHost(QHostAddress::LocalHost, port);
        second.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(first.waitForConnected(1000) && second.waitForConnected(1000));
        first.write(rawGet(target, host));
        second.write(rawGet(target, host));
        QTRY_VERIFY(first.bytesAvailable() > 0 && second.bytesAvailable() > 0);
        QTRY_VERIFY(result.isFinished());
        // Either request may win, so the order is left open. The first 12 bytes are the protocol
        // and the status, as in "HTTP/1.1 200"; two equal answers would collapse into a set of one
        // and fail.
        QCOMPARE(QSet<QByteArray>({first.readAll().left(12), second.readAll().left(12)}),
                 QSet<QByteArray>({"HTTP/1.1 200", "HTTP/1.1 400"}));
        // An authorization code is good for one use, so the losing request must not lead to a
        // second exchange.
        QCOMPARE(f.google.tokenRequests.size(), 1);
    }

    // An empty failure column stands for a run that ends with none. Only access_denied, the user's
    // own refusal, does so; an error beside a code wins over the code, and an empty code counts as
    // a failure.
    void callbackOutcomes_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("heading");
        QTest::addColumn<QString>("failure");
        QTest::newRow("access denied")
            << u"error=access_denied"_s << "Sign-in cancelled"_ba << QString();
        QTest::newRow("server error") << u"error=server_error"_s << "Continue in Melodeck"_ba
                                      << u"Google authorization failed"_s;
        QTest::newRow("code and error")
            << u"code=c&error=server_error"_s << "Continue in Melodeck"_ba
            << u"Google authorization failed"_s;
        QTest::newRow("empty code")
            << u"code="_s << "Continue in Melodeck"_ba << u"Google authorization failed"_s;
    }
    void callbackOutcomes()
    {
        QFETCH(QString, query);
        QFETCH(QByteArray, heading);
        QFETCH(QString, failure);
        GoogleFixture f;
        // Adds the run's own state to the row's query, so that each row gets past the state check
        // and is judged by its outcome.
        f.browser.answer = [query](const QUrlQuery &authorization) {
            QUrlQuery answer(query);
            answer.addQueryItem(u"state"_s, authorization.queryItemValue(u"state"_s));
            return answer;
        };
        auto result = f.start();
        QTRY_VERIFY(result.isFinished());
        QTRY_COMPARE(f.browser.pages.size(), 1);
        QCOMPARE(f.browser.pages.constFirst().status, 200);
        QVERIFY(f.browser.pages.constFirst().body.contains("<h1>" + heading + "</h1>"));
        if (failure.isEmpty())
            QCOMPARE(result.result(), std::nullopt);
        else
            QCOMPARE(failureText(result), failure);
        // Without a usable code there is nothing to exchange, so the token endpoint must see no
        // request.
        QCOMPARE(f.google.tokenRequests.size(), 0);
    }

    // The configuration column tells whether the exception must be
    // GoogleIdentityConfigurationException. The error code matters here and not just the status:
    // of the two rows with 400, unauthorized_client is a configuration error and invalid_grant is
    // not.
    void tokenEndpointFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("configuration");
        QTest::newRow("client rejected") << 401 << "{\"error\":\"invalid_client\"}"_ba
                                         << u"Google rejected the sign-in client"_s << true;
        QTest::newRow("client unauthorised") << 400 << "{\"error\":\"unauthorized_client\"}"_ba
                                             << u"Google rejected the sign-in client"_s << true;
        QTest::newRow("bad grant") << 400 << "{\"error\":\"invalid_grant\"}"_ba
                                   << u"Google token exchange failed"_s << false;
        QTest::newRow("server error")
            << 500 << "oops"_ba << u"Google token exchange failed"_s << false;
        QTest::newRow("no identity token")
            << 200 << "{\"access_token\":\"a\"}"_ba << u"Missing Google ID token"_s << false;
        QTest::newRow("two parts")
            << 200 << "{\"id_token\":\"a.b\"}"_ba << u"Invalid Google ID token"_s << false;
        // This token is well formed and differs only in its nonce, so it gets past the shape check
        // that stops "a.b".
        QTest::newRow("wrong nonce")
            << 200 << "{\"id_token\":\"" + GoogleFixture::idTokenFor(u"other"_s).toLatin1() + "\"}"
            << u"Invalid Google nonce"_s << false;
    }
    void tokenEndpointFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        QFETCH(bool, configuration);
        GoogleFixture f;
        // The references stay valid because status and body are declared before the fixture and so
        // outlive it.
        f.google.tokenReply = [&](const QUrlQuery &) { return FakeGoogle::Reply{status, body}; };
        auto result = f.start();
        QTRY_VERIFY(result.isFinished());
        QCOMPARE(failureText(result), failure);
        bool wasConfigurationError = false;
        // The texts alone do not show the type, so result() is called once more to throw the same
        // exception again and catch it by class.
        try {
            result.result();
        } catch (const GoogleIdentityConfigurationException &) {
            wasConfigurationError = true;
        } catch (...) {
        }
        QCOMPARE(wasConfigurationError, configuration);
    }

    void missingClientIdFailsBeforeAnyListener()
    {
        GoogleFixture f;
        // A single blank is used rather than an empty string, so the check has to come after
        // trimming.
        f.configuration.insert(u"GOOGLE_DESKTOP_CLIENT_ID"_s, u" "_s);
        auto result = f.start();
        QTRY_VERIFY(result.isFinished());
        QCOMPARE(failureText(result), u"Google sign-in is not configured"_s);
        // The run stops before an address is built, and initialize() reports the same problem
        // without a run.
        QCOMPARE(f.browser.opened.size(), 0);
        bool threw = false;
        try {
            await(f.client->initialize());
        } catch (const GoogleIdentityConfigurationException &) {
            threw = true;
        }
        QCOMPARE(threw, true);
    }

    void failsWhenTheBrowserCannotBeOpened()
    {
        GoogleFixture f;
        f.browser.openResult = false;
        auto result = f.start();
        QTRY_VERIFY(result.isFinished());
        // A false from openUrl becomes an exception and not none, so callers can tell it from a
        // user who cancelled.
        QCOMPARE(failureText(result), u"Could not open the browser"_s);
    }

    void timesOutAfter180Seconds()
    {
        GoogleFixture f;
        f.browser.answer = nullptr;
        auto result = f.start();
        f.clock.advance(179s);
        // Gives anything that fired too early a chance to reach the future before it is checked.
        // 179 s must leave the run waiting, and one more second brings it to exactly 180.
        QCoreApplication::processEvents();
        QCOMPARE(result.isFinished(), false);
        f.clock.advance(1s);
        QTRY_VERIFY(result.isFinished());
        bool timedOut = false;
        try {
            result.result();
        } catch (const GoogleIdentityTimeoutException &) {
            timedOut = true;
        }
        QCOMPARE(timedOut, true);
    }

    void cancelEndsTheRunWithNone()
    {
        GoogleFixture f;
        f.browser.answer = nullptr;
        auto result = f.start();
        // Port and state are copied now, because authorization() will read the newer address once
        // the second run has opened one.
        const quint16 port = f.loopbackPort();
        const QString state = f.authorization().queryItemValue(u"state"_s);
        await(f.client->cancel());
        // There is no waiting here: by the time cancel() completes, the run itself must have
        // ended, with none rather than an exception.
        QVERIFY(result.isFinished());
        QCOMPARE(result.result(), std::nullopt);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        QCOMPARE(socket.waitForConnected(1000), false);
        // A new run can start afterwards.
        f.browser.answer = [](const QUrlQuery &a) { return BrowserStandIn::grant(a); };
        auto second = f.start();
        QTRY_VERIFY(second.isFinished());
        QVERIFY(second.result().has_value());
        // Each run needs a fresh state, or a late callback from the cancelled run would fit the
        // new one.
        QVERIFY(f.authorization().queryItemValue(u"state"_s) != state);
    }

    void concurrentCallersShareOneRun()
    {
        GoogleFixture f;
        // start() comes back as soon as the browser has been opened, so the second call meets a
        // run that is still out and joins it. Both callers get the same token from one browser
        // window and one exchange.
        auto first = f.start();
        auto second = f.start();
        QTRY_VERIFY(first.isFinished() && second.isFinished());
        QCOMPARE(first.result(), second.result());
        QCOMPARE(f.browser.opened.size(), 1);
        QCOMPARE(f.google.tokenRequests.size(), 1);
    }

    void diagnosticsNameNoSecretCodeOrToken()
    {
        // A Qt message handler is a plain function pointer, so the lambda cannot capture and the
        // list has to be static. It is cleared because it outlives the slot.
        static QStringList lines;
        lines.clear();
        QLoggingCategory::setFilterRules(u"melodeck.auth.google.debug=true"_s);
        const auto previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                      const QString &message) { lines.append(message); });
        {
            // The inner scope destroys the fixture while the handler is still installed, so lines
            // logged during its destruction are checked too.
            GoogleFixture f;
            auto result = f.start();
            QTRY_VERIFY(result.isFinished());
            // The second run fails with a description that speaks of client_secret; the log is
            // expected to reduce that to missing_client_secret=true.
            f.google.tokenReply = [](const QUrlQuery &) {
                return FakeGoogle::Reply{400, "{\"error\":\"invalid_request\",\"error_"
                                              "description\":\"client_secret is missing.\"}"};
            };
            auto failed = f.start();
            QTRY_VERIFY(failed.isFinished());
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(
            lines.contains(u"configuration client_id_present=true client_secret_present=true"_s));
        QVERIFY(lines.contains(u"token_exchange_response http=200"_s));
        QVERIFY(lines.contains(
            u"failure stage=token_exchange type=StateError http=400 oauth=invalid_request missing_client_secret=true"_s));
        const QString all = lines.join(u'\n');
        // These are the values used by the two runs above: the configured secret, the code from
        // the browser and the access token from the first exchange.
        QCOMPARE(all.contains(u"desktop-secret"_s), false);
        QCOMPARE(all.contains(u"auth-code"_s), false);
        QCOMPARE(all.contains(u"google-access"_s), false);
    }

    void signOutSendsNothingAndDisconnectRevokes()
    {
        GoogleFixture f;
        // Before any sign-in there is no access token to revoke, so no request goes out.
        await(f.client->disconnect());
        QCOMPARE(f.google.revokeRequests.size(), 0);

        auto result = f.start();
        QTRY_VERIFY(result.isFinished());
        // signOut() makes the client forget its access token without telling Google, so the
        // disconnect() after it has nothing left to revoke.
        await(f.client->signOut());
        await(f.client->disconnect());
        QCOMPARE(f.google.revokeRequests.size(), 0);

        auto again = f.start();
        QTRY_VERIFY(again.isFinished());
        await(f.client->disconnect());
        QCOMPARE(f.google.revokeRequests.size(), 1);
        QCOMPARE(f.google.revokeRequests.constFirst().queryItemValue(u"token"_s),
                 u"google-access"_s);
        // The token was given up with the first revocation, so a repeated call sends nothing more.
        await(f.client->disconnect());
        QCOMPARE(f.google.revokeRequests.size(), 1);
    }
};

} // namespace melodeck::test

// Runs the slots under a QCoreApplication, which gives the sockets and futures an event loop
// without needing a display.
QTEST_GUILESS_MAIN(melodeck::test::GoogleIdentityClientTest)
#include "test_google_identity_client.moc"
