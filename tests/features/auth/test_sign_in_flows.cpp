#include "auth_fixture.h"
#include "browser_stand_in.h"
#include "core/api_client_error.h"
#include "core/api_client_provider.h"
#include "core/api_error_message.h"
#include "fake_google.h"
#include "features/auth/application/account_deletion.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/auth_overrides.h"
#include "features/auth/application/google_login_notifier.h"
#include "features/auth/application/login_notifier.h"
#include "features/auth/application/otp_notifier.h"
#include "features/auth/data/google_identity_errors.h"
#include "features/auth/domain/google_login_error_key.h"
#include "features/auth/domain/melodeck_token_email.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "platform_providers.h"

#include <QLoggingCategory>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Lets these types travel through QVariant, which is how data rows hand values to QFETCH. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(melodeck::test::FakeReply)
Q_DECLARE_METATYPE(melodeck::GoogleLoginState)

namespace melodeck::test {
namespace {

// exp is the JWT expiry in seconds since 1970, set far ahead so that the token does not count as
// expired while the tests run.
QString accessTokenFor(const char *email)
{
    return fakeIdToken(Json{{"email", email}, {"exp", 4102444800}}.dump().c_str());
}

FakeReply tokenReply(const char *email = "Ana@Example.com")
{
    return FakeReply::json(200, envelope({{"access_token", accessTokenFor(email).toStdString()},
                                          {"refresh_token", "refresh-1"}}));
}

// Errors carry code, detail and params at the top level, while successful replies are wrapped by
// envelope().
FakeReply errorReply(int status, const char *code, Json params = Json::object())
{
    return FakeReply::json(status, Json{{"code", code}, {"detail", "refused"}, {"params", params}});
}

// Only a BadResponse gets the response attached. For any other kind no answer came from the
// service, so status and body are dropped, as with clientError(0, nullptr, ConnectionTimeout).
std::exception_ptr clientError(int status, Json body, ApiErrorKind kind = ApiErrorKind::BadResponse)
{
    ApiResponse response;
    response.status = status;
    response.data = std::move(body);
    return std::make_exception_ptr(
        ApiClientError(kind, ApiRequest{},
                       kind == ApiErrorKind::BadResponse ? std::optional(response) : std::nullopt));
}

// A sign-in session that has loaded (signed out).
struct FlowFixture : AuthFixture
{
    // Waits for the session to load before a test acts on it; session() relies on this, since it
    // takes the loaded value straight away.
    FlowFixture() { await(registry.container->notifier(authProvider).future()); }

    LoginNotifier &login() { return registry.container->notifier(loginNotifierProvider); }
    OtpNotifier &otp() { return registry.container->notifier(otpNotifierProvider); }
    GoogleLoginNotifier &googleLogin() { return registry.container->notifier(googleLoginProvider); }
    AuthState session() { return registry.container->read(authProvider).value(); }
};

} // namespace

class SignInFlowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void invalidAddressSendsNothing()
    {
        FlowFixture f;
        f.login().validateEmail(u"ana@example"_s);
        QCOMPARE(await(f.login().requestOtp(u"ana@example"_s)), false);
        // The domain has no dot, so the address is refused. The state stays at its defaults, which
        // means that no error message is shown either.
        QCOMPARE(f.login().state(), LoginState{});
        QCOMPARE(f.service.requests().size(), 0);
    }

    void requestsACodeForTheNormalisedAddress()
    {
        FlowFixture f;
        f.service.on(u"POST"_s, u"/auth/otp"_s, FakeReply::json(200, envelope(nullptr)));
        f.login().validateEmail(u" Ana@Example.COM "_s);
        QCOMPARE(f.login().isEmailValid(), true);
        QCOMPARE(await(f.login().requestOtp(u" Ana@Example.COM "_s)), true);
        QCOMPARE(f.login().state(), (LoginState{true, false, std::nullopt}));
        const RecordedRequest request = f.service.requests().constFirst();
        // The blanks and capitals typed above are gone from the body. Json is the ordered type
        // here, so comparing dumps also fixes the order of the keys where there are several.
        QCOMPARE(request.json().dump(), Json({{"email", "ana@example.com"}}).dump());
        // This flow sends no language, unlike the Google flow, which passes one along with its
        // code request.
        QCOMPARE(request.hasHeader("lang"), false);
    }

    // The rows separate a page put in front of the service from an answer of the service itself.
    // HTML or plain text gives the general message, while a JSON body with a known code gives its
    // own message even when the challenge header is present.
    void failedCodeRequests_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("expectedKey");
        // The line break and blanks before the doctype check that a page is recognised without
        // starting at the first byte.
        QTest::newRow("HTML doctype page")
            << FakeReply::text(403, "\n  <!DOCTYPE html><html><body>Checking</body></html>",
                               "text/html")
            << u"auth.request_otp_failed"_s;
        QTest::newRow("challenge header with a text body")
            << FakeReply::text(403, "Just a moment", "text/plain")
                   .withHeader("cf-mitigated", "challenge")
            << u"auth.request_otp_failed"_s;
        QTest::newRow("challenge header with a JSON body")
            << errorReply(429, "RATE_LIMITED").withHeader("cf-mitigated", "challenge")
            << u"api_errors.too_many_requests"_s;
    }
    void failedCodeRequests()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, expectedKey);
        FlowFixture f;
        f.service.on(u"POST"_s, u"/auth/otp"_s, reply);
        f.login().validateEmail(u"ana@example.com"_s);
        QCOMPARE(await(f.login().requestOtp(u"ana@example.com"_s)), false);
        // The comparison after this one looks the key up through Tr::t(), so it cannot show by
        // itself that the key has an English text.
        QVERIFY(Translator::instance().englishTable().contains(expectedKey));
        QCOMPARE(f.login().state(), (LoginState{true, false, Tr::t(expectedKey)}));
        // A later change that names no message clears it.
        f.login().validateEmail(u"nope"_s);
        QCOMPARE(f.login().state().errorMessage, std::nullopt);
    }

    // Five and seven characters stand on either side of the one accepted length, six.
    void codesOfAnotherLengthSendNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("five") << u"12345"_s;
        QTest::newRow("seven") << u"1234567"_s;
    }
    void codesOfAnotherLengthSendNothing()
    {
        QFETCH(QString, code);
        FlowFixture f;
        QCOMPARE(await(f.otp().confirmOtp(u"ana@example.com"_s, code)), false);
        // The message is set without asking the service, and the error flag is raised together
        // with it.
        QCOMPARE(f.otp().state(),
                 (OtpState{false, true, u"That code is not valid. Check it and try again."_s}));
        QCOMPARE(f.service.requests().size(), 0);
    }

    void aConfirmedCodeSignsIn()
    {
        FlowFixture f;
        f.service.on(u"POST"_s, u"/auth/token"_s, tokenReply());
        // Six characters that are not all digits still go to the service.
        QCOMPARE(await(f.otp().confirmOtp(u" Ana@Example.com"_s, u"12a456"_s)), true);
        QCOMPARE(f.service.requests().constFirst().json().dump(),
                 Json({{"email", "ana@example.com"}, {"one_time_password", "12a456"}}).dump());
        QCOMPARE(f.otp().state(), OtpState{});
        QCOMPARE(f.session().isAuthenticated, true);
        QCOMPARE(f.session().email, std::optional(u"ana@example.com"_s));
        // Signing in also stores the refresh token, so the session can outlast the access token.
        QCOMPARE(f.registry.secureStorage->values.value(u"refresh_token"_s), u"refresh-1"_s);
    }

    void aRejectedCodeShowsTheServiceMessageUntilEdited()
    {
        FlowFixture f;
        f.service.on(u"POST"_s, u"/auth/token"_s, errorReply(400, "AUTH_INVALID_OTP"));
        QCOMPARE(await(f.otp().confirmOtp(u"ana@example.com"_s, u"123456"_s)), false);
        QCOMPARE(f.otp().state().hasError, true);
        QCOMPARE(f.otp().state().isLoading, false);
        // The wording belongs to the translations, so the test asks only that there is some text.
        QVERIFY(f.otp().state().errorMessage && !f.otp().state().errorMessage->isEmpty());
        QCOMPARE(f.session().isAuthenticated, false);
        // Clearing the flag takes the message with it, because the whole state must equal a fresh
        // one.
        f.otp().setError(false);
        QCOMPARE(f.otp().state(), OtpState{});
    }

    // The user signs out while a token refresh is out: the pair the service then sends
    // belongs to the ended session, and storing it would sign them in at the next start.
    void aRefreshAnsweredAfterSignOutStoresNothing()
    {
        // FlowFixture would load the session in its constructor; here the tokens have to be stored
        // first, so that the load finds the user signed in.
        AuthFixture f(true, authProviderOverrides());
        f.storeSession();
        AuthNotifier &session = f.registry.container->notifier(authProvider);
        QCOMPARE(await(session.future()).isAuthenticated, true);
        // Only the refreshed token would be accepted.
        f.service.on(u"GET"_s, u"/song"_s, [](const RecordedRequest &request) {
            return request.header("token") == "access-2"
                       ? FakeReply::json(200, envelope(Json::array()))
                       : errorReply(401, "AUTH_TOKEN_EXPIRED");
        });
        bool signedOut = false;
        // Signing out from inside the reply handler puts the logout exactly between the refresh
        // request and its answer, with no timing involved.
        f.service.on(u"POST"_s, u"/auth/refresh-token"_s, [&](const RecordedRequest &) {
            // The coroutine may outlast this temporary lambda, so it takes references as
            // parameters instead of capturing. Both point to locals of the test, which waits for
            // signedOut before it returns.
            [](AuthNotifier &notifier, bool &done) -> QCoro::Task<> {
                co_await notifier.logout();
                done = true;
            }(session, signedOut);
            return FakeReply::json(
                200, envelope({{"access_token", "access-2"}, {"refresh_token", "refresh-2"}}));
        });

        std::optional<int> status;
        try {
            await(f.registry.container->read(apiClientProvider)->get(u"/song"_s));
        } catch (const ApiClientError &error) {
            status = error.status();
        }
        QTRY_VERIFY(signedOut);
        // An empty store shows both that the old pair was removed and that the new one was not
        // written after it.
        QCOMPARE(f.registry.secureStorage->values, (QHash<QString, QString>()));
        // With the refresh result thrown away, the caller gets the first 401 back as its error.
        QCOMPARE(status, std::optional(401));
        QCOMPARE(f.service.count(u"POST"_s, u"/auth/refresh-token"_s), 1);
        QCOMPARE(session.isAuthenticated(), false);
    }

    void googleSignsIn()
    {
        FlowFixture f;
        f.service.on(u"POST"_s, u"/auth/google"_s, tokenReply());
        await(f.googleLogin().signIn(u"hr"_s));
        const RecordedRequest request = f.service.requests().constFirst();
        // The language passed to signIn() travels as a header and is not part of the body.
        QCOMPARE(request.header("lang"), "hr"_ba);
        QCOMPARE(request.json().dump(), Json({{"id_token", "google-id-token"}}).dump());
        QCOMPARE(f.googleLogin().state(), GoogleLoginState{});
        QCOMPARE(f.session().email, std::optional(u"ana@example.com"_s));
    }

    // A sign-in tried again after the service failed sends the same identity token.
    void googleSignsInAgainAfterAFailure()
    {
        FlowFixture f;
        // The first call gets the 503 and the second one the tokens, so the two sign-ins differ
        // only in the service's answer.
        f.service.onSequence(u"POST"_s, u"/auth/google"_s,
                             {errorReply(503, "SERVICE_UNAVAILABLE"), tokenReply()});
        await(f.googleLogin().signIn(u"en"_s));
        QCOMPARE(f.session().isAuthenticated, false);
        await(f.googleLogin().signIn(u"en"_s));
        const QList<RecordedRequest> requests = f.service.requests(u"POST"_s, u"/auth/google"_s);
        QCOMPARE(requests.size(), 2);
        // The retry must carry the identity token again, so a failed call may not leave the flow
        // without one.
        QCOMPARE(requests.at(1).json().dump(), Json({{"id_token", "google-id-token"}}).dump());
        QCOMPARE(f.session().isAuthenticated, true);
    }

    void googleCancelledOrRepeated()
    {
        FlowFixture f;
        // Holds the identity client inside authenticate(), which keeps the first sign-in loading
        // until release() is called.
        f.google->holdAuthenticate = true;
        auto first = f.googleLogin().signIn(u"en"_s);
        QCOMPARE(f.googleLogin().state().isLoading, true);
        // Returns at once because a sign-in is already loading; a second authenticate() would show
        // in the call count.
        await(f.googleLogin().signIn(u"en"_s));
        QCOMPARE(f.google->calls.count(u"authenticate"_s), 1);
        // The browser was closed: back to idle with no key, nothing sent.
        f.google->release(std::nullopt);
        // The held task is finished before the state is read, so the check sees the end of the
        // flow and not its middle.
        await(std::move(first));
        QCOMPARE(f.googleLogin().state(), GoogleLoginState{});
        QCOMPARE(f.service.requests().size(), 0);
    }

    void googleConfirmationStep()
    {
        FlowFixture f;
        // One route plays both steps: a body without one_time_password gets 409 and the address to
        // confirm, and a body with it gets the tokens.
        f.service.on(u"POST"_s, u"/auth/google"_s, [](const RecordedRequest &request) {
            return request.json().contains("one_time_password")
                       ? tokenReply()
                       : errorReply(409, "AUTH_PROVIDER_EMAIL_CONFIRMATION_REQUIRED",
                                    {{"email", " Ana@Example.com "}});
        });
        f.service.on(u"POST"_s, u"/auth/otp"_s, FakeReply::json(200, envelope(nullptr)));
        await(f.googleLogin().signIn(u"de"_s));
        QCOMPARE(f.googleLogin().state(),
                 (GoogleLoginState{false, std::nullopt, u"ana@example.com"_s}));
        // signIn() asked for the code by itself as soon as the 409 arrived, in the language of the
        // sign-in.
        const RecordedRequest codeRequest =
            f.service.requests(u"POST"_s, u"/auth/otp"_s).constFirst();
        QCOMPARE(codeRequest.header("lang"), "de"_ba);

        // While the step is open a new sign-in is ignored.
        await(f.googleLogin().signIn(u"de"_s));
        QCOMPARE(f.google->calls.count(u"authenticate"_s), 1);

        // Too short, a letter, and six digits with a line break after them. The last would pass a
        // pattern ending in "$", which also matches just before a final line break. This step is
        // stricter than the e-mail flow, which lets 12a456 through to the service.
        for (const QString &bad : {u"12345"_s, u"12345a"_s, u"123456\n"_s}) {
            await(f.googleLogin().confirmEmail(bad));
            QCOMPARE(f.googleLogin().state(),
                     (GoogleLoginState{false, u"otp_invalid_error"_s, u"ana@example.com"_s}));
        }
        // Still the one request from signIn(): bad codes are stopped before the service sees them.
        QCOMPARE(f.service.count(u"POST"_s, u"/auth/google"_s), 1);

        await(f.googleLogin().confirmEmail(u"654321"_s));
        const RecordedRequest confirmation =
            f.service.requests(u"POST"_s, u"/auth/google"_s).constLast();
        // The identity token from the first step is sent again beside the code, so the user does
        // not go back to the browser.
        QCOMPARE(confirmation.json().dump(),
                 Json({{"id_token", "google-id-token"}, {"one_time_password", "654321"}}).dump());
        // confirmEmail() takes no language, so the one given to signIn() has to be remembered.
        QCOMPARE(confirmation.header("lang"), "de"_ba);
        QCOMPARE(f.googleLogin().state(), GoogleLoginState{});
        QCOMPARE(f.session().isAuthenticated, true);
    }

    // The outcome turns on whether the identity token is still good. After a wrong code the
    // address stays, so the user can try another; after a refused token no code could help, so the
    // address is cleared and the step closes.
    void googleConfirmationFailures_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<GoogleLoginState>("expected");
        QTest::newRow("wrong code keeps the step open")
            << u"AUTH_INVALID_OTP"_s
            << GoogleLoginState{false, u"otp_invalid_or_expired"_s, u"a@b.co"_s};
        QTest::newRow("expired identity token closes it")
            << u"AUTH_INVALID_PROVIDER_TOKEN"_s
            << GoogleLoginState{false, u"provider_confirmation_expired"_s, std::nullopt};
    }
    void googleConfirmationFailures()
    {
        QFETCH(QString, code);
        QFETCH(GoogleLoginState, expected);
        FlowFixture f;
        // The first answer opens the confirmation step, and the second, with the row's code, is
        // what confirmEmail() meets.
        f.service.onSequence(
            u"POST"_s, u"/auth/google"_s,
            {errorReply(409, "AUTH_PROVIDER_EMAIL_CONFIRMATION_REQUIRED", {{"email", "a@b.co"}}),
             errorReply(400, code.toLatin1().constData())});
        f.service.on(u"POST"_s, u"/auth/otp"_s, FakeReply::json(200, envelope(nullptr)));
        await(f.googleLogin().signIn(u"en"_s));
        await(f.googleLogin().confirmEmail(u"111111"_s));
        QCOMPARE(f.googleLogin().state(), expected);
        QCOMPARE(f.session().isAuthenticated, false);
    }

    // None of these rows leaves a confirmation step open, so the expected state has a key and no
    // address.
    void googleSignInFailures_data()
    {
        QTest::addColumn<FakeReply>("googleReply");
        QTest::addColumn<FakeReply>("codeReply");
        QTest::addColumn<QString>("key");
        // Answers the code route in rows that are not expected to reach it.
        const FakeReply unused = FakeReply::json(200, envelope(nullptr));
        // An address made only of blanks counts as missing, so no code is asked for.
        QTest::newRow("confirmation without an address")
            << errorReply(409, "AUTH_PROVIDER_EMAIL_CONFIRMATION_REQUIRED", {{"email", "  "}})
            << unused << u"provider_sign_in_failed"_s;
        // The service named an address but the code could not be mailed, so opening the step would
        // leave the user waiting for a code that does not come.
        QTest::newRow("confirmation whose code cannot be mailed")
            << errorReply(409, "AUTH_PROVIDER_EMAIL_CONFIRMATION_REQUIRED", {{"email", "a@b.co"}})
            << errorReply(502, "EMAIL_DELIVERY_FAILED") << u"request_otp_failed"_s;
        // The service answers 200, yet the sign-in fails: the session needs an address, and this
        // access token has none.
        QTest::newRow("access token without e-mail")
            << FakeReply::json(
                   200, envelope({{"access_token", fakeIdToken("{\"sub\":\"1\"}").toStdString()},
                                  {"refresh_token", "r"}}))
            << unused << u"provider_sign_in_failed"_s;
        QTest::newRow("unverified address") << errorReply(403, "AUTH_PROVIDER_EMAIL_UNVERIFIED")
                                            << unused << u"provider_email_unverified"_s;
    }
    void googleSignInFailures()
    {
        QFETCH(FakeReply, googleReply);
        QFETCH(FakeReply, codeReply);
        QFETCH(QString, key);
        FlowFixture f;
        f.service.on(u"POST"_s, u"/auth/google"_s, googleReply);
        f.service.on(u"POST"_s, u"/auth/otp"_s, codeReply);
        await(f.googleLogin().signIn(u"en"_s));
        QCOMPARE(f.googleLogin().state(), (GoogleLoginState{false, key, std::nullopt}));
        QCOMPARE(f.session().isAuthenticated, false);
        // clearError() brings the state back to its defaults, so the screen can offer a new
        // sign-in.
        f.googleLogin().clearError();
        QCOMPARE(f.googleLogin().state(), GoogleLoginState{});
    }

    void aReplyAfterCancelNeverSignsIn()
    {
        FlowFixture f;
        // The delay leaves room to cancel after the service has the request and before it answers.
        f.service.on(u"POST"_s, u"/auth/google"_s, tokenReply().after(300ms));
        auto running = f.googleLogin().signIn(u"en"_s);
        // Without this wait the cancel could come before the request was sent, and the late reply
        // would not be tested.
        QVERIFY(f.service.waitForRequests(1));
        await(f.googleLogin().cancelDesktopSignIn());
        QCOMPARE(f.google->calls.contains(u"cancel"_s), true);
        // The state is idle as soon as the cancel completes, without waiting for the reply that is
        // still on its way.
        QCOMPARE(f.googleLogin().state(), GoogleLoginState{});
        await(std::move(running));
        // Gives late work time to show itself before the session and the store are checked.
        proveNothingHappensFor(50);
        QCOMPARE(f.session().isAuthenticated, false);
        QCOMPARE(f.registry.secureStorage->values.contains(u"access_token"_s), false);
        QCOMPARE(f.googleLogin().state(), GoogleLoginState{});
    }

    void googleSignInThroughTheSystemBrowserEndToEnd()
    {
        // Google's endpoints and the service are both the fake service; the browser is a
        // stand-in behind urlOpenerProvider that goes back to the loopback address.
        FakeService service;
        auto browser = std::make_shared<BrowserStandIn>();
        struct StandInOpener final : UrlOpener
        {
            std::shared_ptr<BrowserStandIn> browser;
            bool open(const QUrl &url) override { return browser->open(url); }
        };
        auto opener = std::make_shared<StandInOpener>();
        opener->browser = browser;
        const QString base = service.baseUrl().toString();
        // The API and both Google addresses lead to the same server, so the paths alone tell them
        // apart: /token is Google's exchange and /auth/google the app's own service.
        TestRegistry registry({appConfigProvider.overrideWithValue(AppConfig({
                                   {u"API_BASE_URL"_s, base},
                                   {u"GOOGLE_DESKTOP_CLIENT_ID"_s, u"desktop-client"_s},
                                   {u"GOOGLE_AUTHORIZATION_BASE_URL"_s, base},
                                   {u"GOOGLE_TOKEN_BASE_URL"_s, base},
                               })),
                               urlOpenerProvider.overrideWithValue(opener)});
        // The nonce is read when the exchange arrives, because each run makes a new one and the
        // client refuses a token that does not repeat it.
        service.on(u"POST"_s, u"/token"_s, [browser](const RecordedRequest &) {
            const QString nonce = QUrlQuery(browser->opened.constLast()).queryItemValue(u"nonce"_s);
            const QString idToken =
                fakeIdToken(Json{{"nonce", nonce.toStdString()}}.dump().c_str());
            return FakeReply::json(
                200, Json{{"id_token", idToken.toStdString()}, {"access_token", "g"}});
        });
        service.on(u"POST"_s, u"/auth/google"_s, tokenReply());
        await(registry.container->notifier(authProvider).future());

        await(registry.container->notifier(googleLoginProvider).signIn(u"en"_s));

        QCOMPARE(browser->opened.size(), 1);
        QCOMPARE(browser->opened.constFirst().path(), u"/o/oauth2/v2/auth"_s);
        QTRY_COMPARE(browser->pages.size(), 1);
        QCOMPARE(browser->pages.constFirst().status, 200);
        const RecordedRequest exchange = service.requests(u"POST"_s, u"/token"_s).constFirst();
        // The app's own session and device headers must stay out of a request that goes to Google.
        QCOMPARE(exchange.hasHeader("token"), false);
        QCOMPARE(exchange.hasHeader("device-id"), false);
        const RecordedRequest signIn = service.requests(u"POST"_s, u"/auth/google"_s).constFirst();
        QVERIFY(signIn.json().value("id_token", std::string()).size() > 0);
        QCOMPARE(registry.container->notifier(googleLoginProvider).state(), GoogleLoginState{});
        // The identity token above holds only a nonce, so this address can come from nowhere but
        // the service's access token.
        QCOMPARE(registry.container->read(authProvider).value().email,
                 std::optional(u"ana@example.com"_s));
    }

    // The number is an index into the array in the test below, so both lists must keep the same
    // order and a new case goes at the end of each.
    void googleErrorKeys_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("key");
        QTest::newRow("time-out") << 0 << u"provider_sign_in_timeout"_s;
        QTest::newRow("not configured") << 1 << u"provider_not_configured"_s;
        QTest::newRow("not an HTTP error") << 2 << u"provider_sign_in_failed"_s;
        QTest::newRow("invalid code") << 3 << u"otp_invalid_or_expired"_s;
        QTest::newRow("provider unavailable code") << 4 << u"provider_unavailable"_s;
        QTest::newRow("offline") << 5 << u"provider_network_error"_s;
        QTest::newRow("401") << 6 << u"provider_invalid_token"_s;
        QTest::newRow("503") << 7 << u"provider_unavailable"_s;
        QTest::newRow("other status") << 8 << u"provider_sign_in_failed"_s;
        QTest::newRow("e-mail not delivered") << 9 << u"request_otp_failed"_s;
        QTest::newRow("invalid provider token") << 10 << u"provider_invalid_token"_s;
        QTest::newRow("e-mail missing") << 11 << u"provider_email_missing"_s;
        QTest::newRow("e-mail unverified") << 12 << u"provider_email_unverified"_s;
        QTest::newRow("provider not configured") << 13 << u"provider_not_configured"_s;
    }
    void googleErrorKeys()
    {
        QFETCH(int, failure);
        QFETCH(QString, key);
        // Entries 3, 4 and 10 share status 400 and still lead to three different keys, so the code
        // in the body decides there. Entries 6 and 7 have no code and are judged by their status,
        // and an unknown code with another status ends in the general key.
        const std::exception_ptr failures[] = {
            std::make_exception_ptr(GoogleIdentityTimeoutException("t")),
            std::make_exception_ptr(GoogleIdentityConfigurationException("c")),
            std::make_exception_ptr(std::runtime_error("x")),
            clientError(400, Json{{"code", "AUTH_INVALID_OTP"}}),
            clientError(400, Json{{"code", "AUTH_PROVIDER_UNAVAILABLE"}}),
            clientError(0, nullptr, ApiErrorKind::ConnectionTimeout),
            clientError(401, Json::object()),
            clientError(503, "down"),
            clientError(418, Json{{"code", "SOMETHING_ELSE"}}),
            clientError(502, Json{{"code", "EMAIL_DELIVERY_FAILED"}}),
            clientError(400, Json{{"code", "AUTH_INVALID_PROVIDER_TOKEN"}}),
            clientError(400, Json{{"code", "AUTH_PROVIDER_EMAIL_MISSING"}}),
            clientError(400, Json{{"code", "AUTH_PROVIDER_EMAIL_UNVERIFIED"}}),
            clientError(400, Json{{"code", "AUTH_PROVIDER_NOT_CONFIGURED"}}),
        };
        QCOMPARE(googleLoginErrorKey(failures[failure]), key);
        // The screens show "auth." and the key.
        QVERIFY(Translator::instance().englishTable().contains(u"auth."_s + key));
    }

    void readsTheAddressFromTheAccessToken()
    {
        QCOMPARE(melodeckTokenEmail(accessTokenFor(" Ana@Example.COM ")), u"ana@example.com"_s);
        // An empty string means that nothing was thrown. Only the format error is caught, so any
        // other type escapes and fails the test.
        const auto failureOf = [](const QString &token) {
            try {
                melodeckTokenEmail(token);
            } catch (const GoogleIdentityFormatError &error) {
                return QString::fromUtf8(error.what());
            }
            return QString();
        };
        // A token needs three parts divided by dots, and "a.b" has two. In the next case the token
        // can be read, but its address is only blanks and counts as missing.
        QCOMPARE(failureOf(u"a.b"_s), u"Invalid Melodeck token"_s);
        QCOMPARE(failureOf(accessTokenFor("  ")), u"Missing Melodeck email"_s);
    }

    void accountDeletionWaitsAtMostFiveSecondsForRevocation()
    {
        FakeClock clock;
        auto google = std::make_shared<FakeGoogleIdentityClient>();
        // Stands for a revocation that does not come back, so only the time limit can end the
        // wait.
        google->disconnectHangs = true;
        QStringList lines;
        // The handler cannot capture, so it reaches the local list through this static pointer.
        // The handler is put back before the test ends and the list goes away.
        static QStringList *captured = nullptr;
        captured = &lines;
        QLoggingCategory::setFilterRules(u"melodeck.auth.debug=true"_s);
        const auto previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                      const QString &message) { captured->append(message); });
        bool finished = false;
        std::function<QCoro::Task<void>()> deleteAccount = []() -> QCoro::Task<void> { co_return; };
        std::function<QCoro::Task<void>()> revoke = [google] { return google->disconnect(); };
        // Captures are fine in this coroutine because the lambda has a name and lives until the
        // end of the test.
        auto deleteAndNote = [&]() -> QCoro::Task<> {
            co_await deleteAccountWithGoogleCleanup(clock, deleteAccount, revoke);
            finished = true;
        };
        // The task runs at once up to the point where it waits for the revocation, so the deletion
        // itself is already done here.
        auto deletion = deleteAndNote();
        QCOMPARE(finished, false);
        // 4999 ms must not be enough, and one more makes the full 5000. No events are processed in
        // between, so the deletion has to resume from within advance().
        clock.advance(4999ms);
        QCOMPARE(finished, false);
        clock.advance(1ms);
        QCOMPARE(finished, true);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // Running out of time does not count as a failure of the deletion: the task completes
        // normally and the log alone tells of it.
        QVERIFY(lines.contains(u"[auth] Account deleted; Google revocation did not complete."_s));
    }

    void failedAccountDeletionRevokesNothing()
    {
        FakeClock clock;
        bool revoked = false;
        bool failed = false;
        // The co_return is not reached, but it makes this lambda a coroutine, so the exception
        // comes out when the task is awaited and not when the function is called.
        const std::function<QCoro::Task<void>()> refuse = []() -> QCoro::Task<void> {
            throw std::runtime_error("refused");
            co_return;
        };
        const std::function<QCoro::Task<void>()> revoke = [&]() -> QCoro::Task<void> {
            revoked = true;
            co_return;
        };
        try {
            await(deleteAccountWithGoogleCleanup(clock, refuse, revoke));
        } catch (const std::runtime_error &) {
            failed = true;
        }
        QCOMPARE(failed, true);
        // Revoking comes strictly after a successful deletion; otherwise a refused deletion would
        // leave an account whose Google link was already cut.
        QCOMPARE(revoked, false);
    }
};

} // namespace melodeck::test

// Q_OBJECT is used in a source file here, so the generated moc code has to be included after the
// class for the slots to be found.
QTEST_GUILESS_MAIN(melodeck::test::SignInFlowsTest)
#include "test_sign_in_flows.moc"
