/*
 * Drives the sign-in screens in a real Quick window with mouse and key events, against a scripted
 * fake service and a clock the test moves by hand. Each test builds a ScreensFixture, scripts the
 * service's replies, calls show() and then follows the screens by object name, checking what they
 * display and which requests the service received. Waiting checks are used where a reply, a focus
 * change or a page transition has to come first; plain ones where the state must already hold.
 */
#include "auth_fixture.h"
#include "components/app_toast_notifier.h"
#include "core/api_client_provider.h"
#include "core/offline_error.h"
#include "features/auth/application/auth_overrides.h"
#include "features/auth/application/interface_locale_sync.h"
#include "features/auth/application/notification_device_registration.h"
#include "features/auth/presentation/root_navigator.h"
#include "localization/translator.h"
#include "models/api/user_response.h"
#include "screen_view.h"

#include "idle_frames.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace melodeck::test {
namespace {

// Counts device registrations for notifications.
class CountingRegistration final : public NotificationDeviceRegistration
{
public:
    QCoro::Task<void> registerAfterAuthentication() override
    {
        ++calls;
        co_return;
    }
    int calls = 0;
};

// Made before the registry that uses it.
struct RegistrationCounter
{
    // Held in a base class because bases are constructed in the order they are listed, before the
    // members of ScreensFixture: the pointer is set by the time extraOverrides() copies it into
    // the list for AuthFixture.
    std::shared_ptr<CountingRegistration> registration = std::make_shared<CountingRegistration>();
};

// The program's screens in an offscreen window over a fake service.
struct ScreensFixture : RegistrationCounter, AuthFixture
{
    explicit ScreensFixture(bool reachable = true)
        : AuthFixture(reachable, extraOverrides(), offlineAwareRetryPolicy)
    {
        // The translator is one object shared by all tests in the process, so the locale is set
        // here and again on destruction to keep one test's language out of the next.
        Translator::instance().setLocale(AppLocale::english());
    }
    ~ScreensFixture()
    {
        // The window goes first, so no screen is left to react to the locale change or to the
        // registry's destruction in the base class.
        view.reset();
        Translator::instance().setLocale(AppLocale::english());
    }

    // Extends the list from authProviderOverrides() with the counting registration and a system
    // language list holding just English; AuthFixture::overridesFor then appends its own entries.
    std::vector<Override> extraOverrides()
    {
        auto overrides = authProviderOverrides();
        overrides.push_back(notificationDeviceRegistrationProvider.overrideWithValue(registration));
        overrides.push_back(
            platformPreferredLocalesProvider.overrideWithValue({AppLocale::english()}));
        return overrides;
    }

    // Script the replies and store any session before calling this: loading the root starts the
    // session check, which may send GET /user/me. A failing QVERIFY in here leaves this helper and
    // not the test, which runs on with the failure recorded.
    void show()
    {
        view = std::make_unique<ScreenView>();
        // The toast layer reaches the registry's toast slot through a call that would hand
        // it to the QML engine to delete; the registry owns it.
        QQmlEngine::setObjectOwnership(&registry.container->notifier(appToastProvider),
                                       QQmlEngine::CppOwnership);
        QVERIFY(showScreen(*view, *registry.container,
                           QUrl::fromLocalFile(QStringLiteral(
                               MELODECK_SOURCE_DIR "/tests/features/auth/AuthTestRoot.qml"))));
    }

    QQuickItem *find(const QString &objectName) const
    {
        return findVisibleItem(view->rootObject(), objectName);
    }
    // The item once it is shown and no page transition runs.
    QQuickItem *waitFor(const QString &objectName, int timeout = 5000) const
    {
        (void)QTest::qWaitFor(
            [&] {
                // The navigator is looked up only once the wanted item has been found, so the wait
                // can begin before either is there.
                return find(objectName) != nullptr &&
                       !find(u"rootNavigator"_s)->property("busy").toBool();
            },
            timeout);
        // The outcome of the wait is dropped and the item looked up again: after a time-out the
        // result is null if the item is missing, but still the item if just the transition has not
        // ended.
        return find(objectName);
    }
    // The depth of the navigator's stack; 1 means the current screen has nothing to go back to.
    int routes() const { return find(u"rootNavigator"_s)->property("depth").toInt(); }

    void click(QQuickItem *item)
    {
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(item));
    }
    void typeInto(QQuickItem *field, const QString &text)
    {
        // Composite fields expose their inner editor as `input`, and that has to have the focus
        // for key events to arrive; an item without this property takes the focus itself.
        auto *input = field->property("input").value<QQuickItem *>();
        (input ? input : field)->forceActiveFocus();
        typeText(text);
    }
    void typeText(const QString &text)
    {
        // Keys go to the window and so to whatever has the focus. A character outside Latin-1
        // becomes 0 here, so the text has to stay within that set.
        for (const QChar c : text)
            QTest::keyClick(view.get(), c.toLatin1());
    }
    // From the login screen: an address, a code, Enter.
    void signInWithCode()
    {
        // Needs a scripted reply for POST /auth/otp, or the code screen does not come. It returns
        // right after Enter, with the token request possibly still on its way, so callers wait for
        // the next screen or error themselves.
        typeInto(waitFor(u"emailField"_s), u"ana@example.com"_s);
        QTRY_VERIFY(find(u"sendCodeButton"_s)->isEnabled());
        click(find(u"sendCodeButton"_s));
        QVERIFY(waitFor(u"otpBoxes"_s));
        QTRY_VERIFY(find(u"otpHiddenField"_s)->hasActiveFocus());
        typeText(u"123456"_s);
        QTest::keyClick(view.get(), Qt::Key_Return);
    }
    void screenshot(const QString &name)
    {
        // The wait comes before the directory check, so a run that saves no pictures goes through
        // the same pauses as one that does.
        QVERIFY(waitUntilSettled(*view)); // transitions settle
        const QString directory = qEnvironmentVariable("MELODECK_SCREENSHOT_DIR");
        if (directory.isEmpty())
            return;
        QDir().mkpath(directory);
        QVERIFY(view->grabWindow().save(QDir(directory).filePath(name)));
    }

    std::unique_ptr<QQuickView> view;
};

// Dialogs, menus and page layers open in the window.
int openPopups(QQuickWindow *window)
{
    int open = 0;
    for (QQuickItem *layer : window->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem *item : layer->childItems()) {
            // The test is on the QObject parent, not the visual one: a popup's own item belongs to
            // its QQuickPopup, which leaves out other children of the overlay, such as a dimming
            // background.
            if (item->parent() && item->parent()->inherits("QQuickPopup") && item->isVisible())
                ++open;
        }
    }
    return open;
}

FakeReply userReply(const QString &first, const QString &last, const QString &language = u"en"_s)
{
    return FakeReply::json(200, envelope(userJson(first, last, language)));
}

// The service's answer to an accepted code. The middle part of the access token is a payload
// naming the address, and the refresh token is the plain text "r", which the end-to-end test looks
// for in the credential store.
FakeReply tokenReply()
{
    const auto encode = [](const QByteArray &bytes) {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QByteArray access =
        encode("{}") + '.' + encode("{\"email\":\"ana@example.com\"}") + ".c2ln";
    return FakeReply::json(
        200, envelope({{"access_token", access.toStdString()}, {"refresh_token", "r"}}));
}

} // namespace

// Every test also fails on unexpected QML warnings: init() empties the collected list and
// cleanup() compares it with an empty text. As a test's fixture is a local variable, it is gone
// before cleanup() runs, so warnings raised while the window closes count too.
class AuthScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setUpScreenTests({u"/Melodeck/Auth/"_s, u"AuthTestRoot"_s});
        registerAuthQmlHolders();
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    void init() { qmlWarnings().clear(); }
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    void signsInWithAnEmailCodeEndToEnd()
    {
        ScreensFixture f;
        f.service.on(u"POST"_s, u"/auth/otp"_s, FakeReply::json(200, envelope(nullptr)));
        f.service.on(u"POST"_s, u"/auth/token"_s, tokenReply());
        f.service.on(u"GET"_s, u"/user/me"_s, userReply(u"Ana"_s, u"Horvat"_s));
        f.show();

        QQuickItem *email = f.waitFor(u"emailField"_s);
        QVERIFY(email);
        QQuickItem *send = f.find(u"sendCodeButton"_s);
        QVERIFY(send);
        QCOMPARE(send->isEnabled(), false);
        // The address takes typing at once.
        QTRY_VERIFY(email->property("input").value<QQuickItem *>()->hasActiveFocus());
        f.typeText(u"Ana@Example.com"_s);
        QTRY_COMPARE(send->isEnabled(), true);
        f.screenshot(u"auth_login.png"_s);
        f.click(send);

        QQuickItem *boxes = f.waitFor(u"otpBoxes"_s);
        QVERIFY(boxes);
        QCOMPARE(f.service.requests().constFirst().json().dump(),
                 Json({{"email", "ana@example.com"}}).dump());
        QTRY_VERIFY(f.find(u"otpHiddenField"_s)->hasActiveFocus());
        f.typeText(u"123"_s);
        QCOMPARE(boxes->property("code").toString(), u"123"_s);
        f.screenshot(u"auth_code.png"_s);
        f.typeText(u"4567"_s);
        // A seventh digit is not taken; the Confirm button gets the focus, nothing is sent yet.
        QCOMPARE(boxes->property("code").toString(), u"123456"_s);
        QTRY_VERIFY(f.find(u"confirmButton"_s)->hasActiveFocus());
        QCOMPARE(f.service.count(u"POST"_s, u"/auth/token"_s), 0);
        // Return acts on the Confirm button because the sixth digit moved the focus there; this
        // key press is what sends the code.
        QTest::keyClick(f.view.get(), Qt::Key_Return);

        QQuickItem *name = f.waitFor(u"signedInName"_s);
        QVERIFY(name);
        QTRY_COMPARE(name->property("text").toString(), u"Ana Horvat"_s);
        QTRY_COMPARE(f.routes(), 1);
        QCOMPARE(f.service.requests(u"POST"_s, u"/auth/token"_s).constFirst().json().dump(),
                 Json({{"email", "ana@example.com"}, {"one_time_password", "123456"}}).dump());
        QCOMPARE(f.registry.secureStorage->values.value(u"refresh_token"_s), u"r"_s);
        // Both sign-in screens watch the session; the main screen still comes once.
        proveNothingHappensFor(300);
        // Counted after the quiet period, so that a late second hand-over would show up as a 2.
        QCOMPARE(f.registration->calls, 1);
        QCOMPARE(f.service.count(u"GET"_s, u"/user/me"_s), 1);

        // Sign-out leads back to the login screen as the only route.
        f.click(f.find(u"signOutButton"_s));
        QVERIFY(f.waitFor(u"loginScreen"_s));
        QTRY_COMPARE(f.routes(), 1);
        QTRY_VERIFY(
            f.find(u"emailField"_s)->property("input").value<QQuickItem *>()->hasActiveFocus());
        // Signing out has to remove both the access and the refresh token.
        QCOMPARE(f.registry.secureStorage->values.isEmpty(), true);
    }

    // A good code, then the current user cannot be loaded: the code screen says so and its
    // button tries the hand-over again, which then reaches the main screen once.
    void signedInButUserNotLoadedOffersARetry()
    {
        ScreensFixture f;
        f.service.on(u"POST"_s, u"/auth/otp"_s, FakeReply::json(200, envelope(nullptr)));
        f.service.on(u"POST"_s, u"/auth/token"_s, tokenReply());
        // The first load of the user fails and the second succeeds, so reaching the main screen
        // proves that a second request was made.
        f.service.onSequence(u"GET"_s, u"/user/me"_s,
                             {FakeReply::json(500, {{"code", "INTERNAL_SERVER_ERROR"}}),
                              userReply(u"Ana"_s, u"Horvat"_s)});
        f.show();
        f.signInWithCode();

        QQuickItem *error = f.waitFor(u"otpError"_s);
        QVERIFY(error);
        QTRY_COMPARE(error->property("text").toString(),
                     u"Something went wrong on our side. Please try again later."_s);
        QQuickItem *retry = f.find(u"confirmButton"_s);
        QTRY_COMPARE(retry->property("label").toString(), u"Try again"_s);
        QTRY_VERIFY(retry->isEnabled());
        QCOMPARE(f.find(u"mainScreen"_s), nullptr);
        f.screenshot(u"auth_code_hand_over_failed.png"_s);

        f.click(retry);
        QVERIFY(f.waitFor(u"mainScreen"_s));
        QTRY_COMPARE(f.routes(), 1);
        proveNothingHappensFor(300);
        QCOMPARE(f.registration->calls, 1);
        QCOMPARE(f.service.count(u"GET"_s, u"/user/me"_s), 2);
        // Two loads of the user but one token request: the retry continues with the session
        // already obtained instead of sending the one-time code again.
        QCOMPARE(f.service.count(u"POST"_s, u"/auth/token"_s), 1);
    }

    // Right after sign-in the add-name screen takes typing at once, words capitalised.
    void addNameHasTheFocusAfterSignIn()
    {
        ScreensFixture f;
        f.service.on(u"POST"_s, u"/auth/otp"_s, FakeReply::json(200, envelope(nullptr)));
        f.service.on(u"POST"_s, u"/auth/token"_s, tokenReply());
        // Empty names are what sends the user to the add-name screen instead of the main one.
        f.service.on(u"GET"_s, u"/user/me"_s, userReply(u""_s, u""_s));
        f.show();
        f.signInWithCode();

        QQuickItem *first = f.waitFor(u"firstNameField"_s);
        QVERIFY(first);
        QTRY_VERIFY(first->property("input").value<QQuickItem *>()->hasActiveFocus());
        f.typeText(u"ana marija"_s);
        QTRY_COMPARE(first->property("text").toString(), u"Ana Marija"_s);
        QTRY_COMPARE(f.routes(), 1);
        // The device is not registered while the name is missing, in line with the first row of
        // startRouting_data.
        QCOMPARE(f.registration->calls, 0);
    }

    // Covers the code screen by itself: cleaning of pasted text, the 60-second pause between
    // resends, and the end of that pause's timer when the screen is left.
    void codeBoxesCleanPastedTextAndLimitResends()
    {
        ScreensFixture f;
        f.service.on(u"POST"_s, u"/auth/otp"_s, FakeReply::json(200, envelope(nullptr)));
        f.show();
        QVERIFY(f.waitFor(u"loginScreen"_s));
        // Opening the code screen directly skips the login screen's own request for a code, so the
        // count of POST /auth/otp below comes from the resend button alone, and no cooldown is
        // running yet.
        RootNavigator().push(f.find(u"rootNavigator"_s),
                             QUrl(u"qrc:/Melodeck/Auth/OtpScreen.qml"_s),
                             {{u"email"_s, u"ana@example.com"_s}});
        QQuickItem *boxes = f.waitFor(u"otpBoxes"_s);
        QVERIFY(boxes);
        QQuickItem *hidden = f.find(u"otpHiddenField"_s);
        // Setting the text in one go acts like a paste. Everything but digits is dropped and the
        // rest cut to six: "123 - 456 789" becomes 123456789 and then 123456.
        hidden->setProperty("text", u"123 - 456 789"_s);
        QCOMPARE(boxes->property("code").toString(), u"123456"_s);
        QTRY_VERIFY(f.find(u"confirmButton"_s)->hasActiveFocus());
        QCOMPARE(f.service.count(u"POST"_s, u"/auth/token"_s), 0);

        QQuickItem *resend = f.find(u"resendButton"_s);
        f.click(resend);
        // The second click comes before the first request has been answered and must not send
        // another one.
        f.click(resend);
        QTRY_COMPARE(f.service.count(u"POST"_s, u"/auth/otp"_s), 1);
        QTRY_COMPARE(resend->property("label").toString(), u"New code in 60 s"_s);
        QCOMPARE(boxes->property("code").toString(), QString());
        QCOMPARE(resend->isEnabled(), false);
        // The countdown runs on the registry's clock, so no real time passes: 59 s in, the label
        // shows 1 s, and one more second enables the button. The labels are compared without
        // waiting because they have to change within advance() itself.
        f.registry.clock.advance(59s);
        QCOMPARE(resend->property("label").toString(), u"New code in 1 s"_s);
        f.registry.clock.advance(1s);
        QCOMPARE(resend->property("label").toString(), u"Send a new code"_s);
        QCOMPARE(resend->isEnabled(), true);

        // Leaving during a cooldown leaves no timer behind.
        f.click(resend);
        QTRY_COMPARE(resend->property("label").toString(), u"New code in 60 s"_s);
        // Other timers may be pending as well, so the check is on the difference: leaving the
        // screen has to take away exactly one, the cooldown's.
        const int timers = f.registry.clock.pendingTimers();
        f.click(f.find(u"otpBackButton"_s));
        QTRY_VERIFY(f.find(u"otpScreen"_s) == nullptr);
        QTRY_COMPARE(f.registry.clock.pendingTimers(), timers - 1);
    }

    // A wrong code empties the boxes, which keep the focus: the next digits go in at once.
    // A click on the boxes puts the caret at the end, so Backspace takes the last digit.
    void wrongCodeEmptiesTheBoxesThatKeepTheFocus()
    {
        ScreensFixture f;
        f.service.on(u"POST"_s, u"/auth/otp"_s, FakeReply::json(200, envelope(nullptr)));
        f.service.on(u"POST"_s, u"/auth/token"_s,
                     FakeReply::json(400, {{"code", "AUTH_INVALID_OTP"}, {"detail", "wrong"}}));
        f.show();
        f.signInWithCode();
        QQuickItem *boxes = f.waitFor(u"otpBoxes"_s);
        QVERIFY(boxes);
        QTRY_VERIFY(f.find(u"otpError"_s));
        // Compared without waiting: by the time the error is visible the refused digits must
        // already be gone.
        QCOMPARE(boxes->property("code").toString(), QString());
        QQuickItem *hidden = f.find(u"otpHiddenField"_s);
        QTRY_VERIFY(hidden->hasActiveFocus());
        f.screenshot(u"auth_code_refused.png"_s);

        f.typeText(u"4829"_s);
        QCOMPARE(boxes->property("code").toString(), u"4829"_s);
        // The error goes with the first new digit.
        QVERIFY(!f.find(u"otpError"_s));
        // A click on the second box, then Backspace and two digits.
        QTest::mouseClick(
            f.view.get(), Qt::LeftButton, {},
            boxes->mapToScene(QPointF(boxes->width() / 4, boxes->height() / 2)).toPoint());
        QTest::keyClick(f.view.get(), Qt::Key_Backspace);
        f.typeText(u"00"_s);
        // The click lands a quarter of the way across, in the second of six boxes. With the caret
        // at the end, Backspace turns 4829 into 482 and the two zeros make 48200; a caret left
        // after the first digit would have given 00829.
        QCOMPARE(boxes->property("code").toString(), u"48200"_s);
        QVERIFY(hidden->hasActiveFocus());
    }

    // The service ends the session while dialogs and a page over them are open and several
    // requests are out: the login screen comes once, alone, says why and has the address.
    void sessionEndLeadsToTheLoginScreenOnce()
    {
        ScreensFixture f;
        f.service.on(u"POST"_s, u"/auth/otp"_s, FakeReply::json(200, envelope(nullptr)));
        f.service.on(u"POST"_s, u"/auth/token"_s, tokenReply());
        f.service.on(u"GET"_s, u"/user/me"_s, userReply(u"Ana"_s, u"Horvat"_s));
        f.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                     FakeReply::json(401, {{"code", "AUTH_INVALID_TOKEN"}}));
        // The delay keeps all three song requests in flight together, so each is refused although
        // none was sent after the session had ended.
        const FakeReply rejected =
            FakeReply::json(401, {{"code", "AUTH_TOKEN_EXPIRED"}}).after(100ms);
        for (int id = 1; id <= 3; ++id)
            f.service.on(u"GET"_s, u"/song/%1"_s.arg(id), rejected);
        f.show();
        f.signInWithCode();
        QVERIFY(f.waitFor(u"signedInName"_s));
        QTRY_COMPARE(f.routes(), 1);

        QQmlComponent opener(f.view->engine());
        // The dialog is opened from QML through AppDialogs, as soon as this small object is
        // complete; the screen pushed next has to lie above it, which makes two open popups.
        opener.setData(
            "import QtQuick\nimport Melodeck.Components\nQtObject {\n"
            "  Component.onCompleted: AppDialogs.showAppDialog(\"qrc:/Melodeck/"
            "Components/ConfirmationDialog.qml\", { title: \"Keep?\", message: \"\" })\n}",
            QUrl());
        std::unique_ptr<QObject> dialog(opener.create());
        QVERIFY(dialog);
        RootNavigator().pushAboveDialogs(f.find(u"rootNavigator"_s),
                                         QUrl(u"qrc:/Melodeck/Auth/OtpScreen.qml"_s),
                                         {{u"email"_s, u"ana@example.com"_s}});
        QTRY_COMPARE(openPopups(f.view.get()), 2);

        auto client = f.registry.container->read(apiClientProvider);
        auto ended = std::make_shared<int>(0);
        // The coroutine takes its arguments by value, so they live in its frame while it is
        // suspended; references to the caller's temporaries would dangle after the first co_await.
        const auto send = [](std::shared_ptr<ApiClient> api, QString path,
                             std::shared_ptr<int> done) -> QCoro::Task<> {
            try {
                co_await api->get(path);
            } catch (...) {
            }
            // Reached after success and failure alike, since the request is expected to throw;
            // `ended` therefore counts finished requests.
            ++*done;
        };
        // The returned task is discarded on purpose: a QCoro task starts running when called and
        // goes on without its handle, so the three requests overlap.
        for (int id = 1; id <= 3; ++id)
            send(client, u"/song/%1"_s.arg(id), ended);
        QTRY_COMPARE(*ended, 3);

        QVERIFY(f.waitFor(u"loginScreen"_s));
        QTRY_COMPARE(f.routes(), 1);
        QTRY_COMPARE(openPopups(f.view.get()), 0);
        // Three refused requests have to share a single refresh attempt, whose own 401 ends the
        // session.
        QCOMPARE(f.service.count(u"POST"_s, u"/auth/refresh-token"_s), 1);
        QQuickItem *notice = f.find(u"sessionEndedNotice"_s);
        QVERIFY(notice);
        QCOMPARE(notice->property("text").toString(),
                 u"Your session has ended. Please sign in again."_s);
        QTRY_COMPARE(f.find(u"emailField"_s)->property("text").toString(), u"ana@example.com"_s);
        // The address is already filled in, so a code can be requested without typing.
        QTRY_VERIFY(f.find(u"sendCodeButton"_s)->isEnabled());
        f.screenshot(u"auth_session_ended.png"_s);
    }

    // A first name made only of spaces counts as missing and leads to the add-name screen with no
    // registration; with both names present the device is registered once.
    void startRouting_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("registrations");
        QTest::newRow("first name of spaces") << u"   "_s << u"addNameScreen"_s << 0;
        QTest::newRow("both names") << u"Ana"_s << u"mainScreen"_s << 1;
    }
    void startRouting()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, screen);
        QFETCH(int, registrations);
        ScreensFixture f;
        f.storeSession();
        f.service.on(u"GET"_s, u"/user/me"_s, userReply(firstName, u"Horvat"_s, u"hr"_s));
        f.show();
        QVERIFY(f.waitFor(screen));
        QCOMPARE(f.registration->calls, registrations);
        // The language comes from the user record: the fixture starts in English and the reply
        // says "hr".
        QCOMPARE(Translator::instance().locale(), AppLocale::fromTag(u"hr"_s));
    }

    void startWithoutSessionShowsLoginInTheSystemLanguage()
    {
        ScreensFixture f;
        // Set to German after the fixture chose English, so the check below passes only if the
        // start itself applies the system language, here the overridden list with English.
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        f.show();
        QVERIFY(f.waitFor(u"loginScreen"_s));
        QCOMPARE(Translator::instance().locale(), AppLocale::english());
        // With no stored session there is nothing to check, so the service must not be contacted
        // at all.
        QCOMPARE(f.service.requests().size(), 0);
    }

    void offlineStartOffersARetryThatWorks()
    {
        ScreensFixture f;
        f.storeSession();
        f.service.on(u"GET"_s, u"/user/me"_s, FakeReply::noAnswer());
        f.show();
        // The request has to be out before the clock moves; otherwise its time-out would not yet
        // be running and the advance would have no effect on it.
        QVERIFY(f.service.waitForRequests(1));
        f.registry.clock.advance(31s); // the receive time-out
        QQuickItem *title = f.waitFor(u"startErrorTitle"_s);
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), u"You're offline"_s);

        // Replaces the silent reply, so the request sent by the retry button is answered.
        f.service.on(u"GET"_s, u"/user/me"_s, userReply(u"Ana"_s, u"Horvat"_s));
        f.click(f.find(u"tryAgainButton"_s));
        QQuickItem *name = f.waitFor(u"signedInName"_s);
        QVERIFY(name);
        QTRY_COMPARE(name->property("text").toString(), u"Ana Horvat"_s);
        f.service.releaseHeld();
    }

    void offlineStartShowsTheCachedUser()
    {
        // The base URL points at the port held by ClosedPort, so connecting is refused at once and
        // no time-out has to be played through.
        ScreensFixture f(false);
        f.storeSession();
        // Passing the record through UserResponse gives the cache entry the text form of that
        // type's own toJson(). The surname "Cached" appears nowhere else, so seeing it proves
        // where the name came from.
        const UserResponse cached = UserResponse::fromJson(userJson(u"Ana"_s, u"Cached"_s));
        f.registry.preferences->setString(f.cacheKey(),
                                          QString::fromStdString(cached.toJson().dump()));
        f.show();
        QQuickItem *name = f.waitFor(u"signedInName"_s);
        QVERIFY(name);
        QTRY_COMPARE(name->property("text").toString(), u"Ana Cached"_s);
    }

    void serviceErrorShowsTheSessionCheckFailure()
    {
        ScreensFixture f;
        f.storeSession();
        f.service.on(u"GET"_s, u"/user/me"_s,
                     FakeReply::json(500, Json{{"code", "INTERNAL_SERVER_ERROR"}}));
        f.show();
        QQuickItem *title = f.waitFor(u"startErrorTitle"_s);
        QVERIFY(title);
        // An error status is still an answer from the service, so the title must differ from the
        // offline one.
        QCOMPARE(title->property("text").toString(), u"We couldn't check your session"_s);
    }

    void addNameSavesTrimmedNames()
    {
        ScreensFixture f;
        f.storeSession();
        f.service.on(u"GET"_s, u"/user/me"_s, userReply(u""_s, u""_s));
        f.service.on(u"PUT"_s, u"/user/me"_s, userReply(u"Ana"_s, u"Horvat"_s));
        f.show();
        QQuickItem *first = f.waitFor(u"firstNameField"_s);
        QVERIFY(first);
        QQuickItem *button = f.find(u"letMeInButton"_s);
        f.typeInto(first, u"   "_s);
        f.typeInto(f.find(u"lastNameField"_s), u"  "_s);
        QCOMPARE(button->isEnabled(), false);
        // The disabled button must not be bypassed from the keyboard: Return in a field with only
        // spaces sends nothing.
        QTest::keyClick(f.view.get(), Qt::Key_Return);
        f.screenshot(u"auth_add_name.png"_s);
        QCOMPARE(f.service.count(u"PUT"_s, u"/user/me"_s), 0);

        // The fields are not cleared in between, so the names follow the spaces typed earlier and
        // "Ana " ends in another one; the request below must hold "Ana" and "Horvat" without them.
        f.typeInto(first, u"Ana "_s);
        f.typeInto(f.find(u"lastNameField"_s), u"Horvat"_s);
        QTRY_COMPARE(button->isEnabled(), true);
        f.click(button);
        // A second click while the first save is under way must not send another PUT.
        f.click(button);
        QVERIFY(f.waitFor(u"mainScreen"_s));
        QCOMPARE(f.service.count(u"PUT"_s, u"/user/me"_s), 1);
        QCOMPARE(f.service.requests(u"PUT"_s, u"/user/me"_s).constFirst().json().dump(),
                 Json({{"first_name", "Ana"}, {"last_name", "Horvat"}}).dump());
        QTRY_COMPARE(f.routes(), 1);
    }
};

} // namespace melodeck::test

// The test class has Q_OBJECT inside a .cpp, so its generated moc code is included below, where
// the class is already defined.
QTEST_MAIN(melodeck::test::AuthScreensTest)
#include "test_auth_screens.moc"
