/*
 * Drives the settings and account screens in a view and checks both what they show and what they
 * send out. A test builds an AccountScreenFixture, sometimes with the overrides from
 * scriptedPorts, pushes a screen by name, finds items by object name, clicks them, and then
 * compares the service's requests, the settings state or the PortScript. The script is shared
 * between the test and the port lambdas, so a test can change an answer while the screen is up and
 * read back what was asked. QTRY_ checks wait for results that arrive through the event loop;
 * plain checks follow once such a wait has succeeded.
 */
#include "account_screen_fixture.h"
#include "fake_microphone_permission.h"
#include "fake_microphone_recorder.h"
#include "features/account/ports/admin_port.h"
#include "features/account/ports/device_notifications_port.h"
#include "features/account/ports/notification_preferences_port.h"
#include "features/song_recordings/microphone/microphone_status_provider.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "screen_test_case.h"

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr QSize kLarge{1100, 820};
// Tall enough to show every card of the settings screen at once.
constexpr QSize kTall{1100, 2100};

// What the notification and microphone ports were asked, and how they answer.
struct PortScript
{
    // Holds only the groups the service is said to have sent; two entries here still give five
    // tiles on the screen.
    QList<NotificationPreferenceResponse> preferences;
    bool preferencesLoaded = true;
    // One entry per update call, in call order, such as "MESSAGES inbox off". A call that is then
    // refused is recorded too.
    QStringList updates;
    // Read at each call, so a test can turn it on halfway through.
    bool updatesFail = false;
    // Handed out only while microphoneKnown is true; otherwise the status stays loading and this
    // value is not read.
    MicrophonePermissionStatus microphone;
    bool microphoneKnown = false;
    int pushRefreshes = 0;
    // How often the microphone's status was computed.
    int statusBuilds = 0;
    // Becomes a recorder's answer to a permission request when the prepare hook runs.
    bool permissionGranted = false;
    // Shared with the provider override, so the counters a test reads are those of the object the
    // screen used.
    std::shared_ptr<FakeMicrophonePermission> permission =
        std::make_shared<FakeMicrophonePermission>();
    FakeMicrophoneRecorderFactory recorders;
};

// The lambdas hold the shared pointer, not a copy of the values, so each reads the script as it
// stands when it runs. Pass the result to the fixture's constructor, so that the overrides are in
// place before a screen is pushed.
std::vector<Override> scriptedPorts(const std::shared_ptr<PortScript> &script)
{
    NotificationPreferencesPort preferences;
    preferences.update = [script](ProviderContainer &, NotificationPreferenceGroup value,
                                  std::optional<bool> inbox,
                                  std::optional<bool> push) -> QCoro::Task<void> {
        const QString group = notificationPreferenceGroupApiValue(value);
        // A switch that was not changed arrives as an empty optional and adds nothing: MESSAGES
        // with inbox false and no push value gives "MESSAGES inbox off".
        script->updates.append(group +
                               (inbox ? (*inbox ? u" inbox on"_s : u" inbox off"_s) : QString()) +
                               (push ? (*push ? u" push on"_s : u" push off"_s) : QString()));
        // Comes after the append, so a refused change still shows in updates. The throw is inside
        // the coroutine, so the caller meets it when it awaits the task, not at the call.
        if (script->updatesFail)
            throw std::runtime_error("refused");
        // Makes the lambda a coroutine: with no co_ keyword in its body, it would have to build
        // and return a Task itself.
        co_return;
    };
    DeviceNotificationsPort device;
    device.refreshPushPermissionAfterResume = [script](ProviderContainer &) {
        ++script->pushRefreshes;
    };
    script->recorders.prepare = [script](FakeMicrophoneRecorder &recorder) {
        recorder.requestAnswer = script->permissionGranted;
    };
    return {
        notificationPreferencesPortProvider.overrideWithValue(preferences),
        notificationPreferencesListProvider.overrideWith([script](Ref &) {
            using List = QList<NotificationPreferenceResponse>;
            // Gives a finished value or a loading one at once, without a request to the fake
            // service.
            return script->preferencesLoaded ? AsyncValue<List>::data(script->preferences)
                                             : AsyncValue<List>::loading();
        }),
        deviceNotificationsPortProvider.overrideWithValue(device),
        microphonePermissionProvider.overrideWithValue(
            std::static_pointer_cast<MicrophonePermission>(script->permission)),
        microphoneRecorderFactoryProvider.overrideWithValue(script->recorders.factory()),
        // The recordings' status as the script says; an unknown one never settles.
        microphonePermissionStatusProvider.overrideWith([script](Ref &ref) {
            // The inner function runs anew each time the status is computed, which is what lets
            // statusBuilds count recomputations.
            return std::make_unique<FutureNotifier<MicrophonePermissionStatus>>(
                ref, [script](Ref &ref) -> QCoro::Task<MicrophonePermissionStatus> {
                    // Counted before the wait below, so a computation that stays in loading counts
                    // as well. resumeRefreshesThePermissions relies on this, as it leaves
                    // microphoneKnown false.
                    ++script->statusBuilds;
                    Clock &clock = ref.clock();
                    // The sleep runs on the ref's clock, not on real time, so the loading state
                    // holds until that clock has moved a whole day.
                    if (!script->microphoneKnown)
                        co_await clock.sleep(std::chrono::hours(24));
                    co_return MicrophonePermissionStatus(script->microphone);
                });
        }),
    };
}

} // namespace

// The account's screens, headless against the fake service.
class AccountScreensTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test, so the shared setup and the QML registration are done
    // before any screen is pushed.
    void initTestCase()
    {
        setUpScreenTests();
        registerAccountQmlHolders();
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    // Empties the list so that a test answers only for the warnings raised since its own start.
    void init() { qmlWarnings().clear(); }
    // Runs after every test and every data row, also after a failed one. The language goes back to
    // English first because a failing QCOMPARE returns at once, and the next test would then start
    // in the wrong language.
    void cleanup()
    {
        Translator::instance().setLocale(AppLocale::english());
        // Comparing the joined text with an empty string, instead of checking a count, prints the
        // warnings themselves on failure.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // Until the notification area lands: five default groups with their switches disabled and
    // push unsupported; the microphone is the recordings' own (a granted fake one here).
    void theSettingsScreenBeforeItsNeighboursLand()
    {
        // No overrides are passed, so the screen runs on the ports the fixture itself provides.
        AccountScreenFixture f(kLarge);
        f.push(u"SettingsScreen"_s);
        QTRY_VERIFY(f.item(u"settingsScreen"_s));
        QTRY_COMPARE(visibleItems(f.items(), u"notificationPreferenceTile"_s).size(), 5);
        QCOMPARE(texts(f.items(), u"notificationPreferenceTitle"_s).first(),
                 u"Imports and exports"_s);
        QVERIFY(
            !findVisibleItem(f.item(u"notificationPreferenceTile"_s), u"notificationPushSwitch"_s)
                 ->isEnabled());
        QVERIFY(texts(f.items(), u"settingsCardDescription"_s)
                    .contains(u"Your notification preferences could not be loaded."_s));
        QVERIFY(
            texts(f.items(), u"permissionTileTitle"_s).contains(u"No push notifications here"_s));
        QTRY_VERIFY(texts(f.items(), u"permissionTileTitle"_s).contains(u"Microphone allowed"_s));
        // With the microphone allowed there is nothing left to ask for, so the tile must have no
        // button.
        QVERIFY(!f.item(u"microphoneAction"_s));
        QCOMPARE(texts(f.item(u"microphoneSourceRow"_s), u"settingsTileDescription"_s),
                 QStringList{u"System default"_s});
        // Neither of the admin overrides used in anAdministratorGetsTheAdminEntry is given here,
        // so the entry must be missing.
        QVERIFY(!f.item(u"settings-admin-button"_s));
        f.shot(u"account_settings_screen.png"_s);
    }

    // A language picked while the screen is shown rewrites the notification card's description
    // and the permission tiles at once, not at their next status change.
    void theCardsFollowALanguageSwitch()
    {
        auto script = std::make_shared<PortScript>();
        // The status has to be settled before the switch. If it were still loading, a later status
        // change could rewrite the tile and hide a missing reaction to the language.
        script->microphoneKnown = true;
        script->microphone.state = MicrophonePermissionState::enabled;
        AccountScreenFixture f(kTall, scriptedPorts(script));
        f.push(u"SettingsScreen"_s);
        QTRY_VERIFY(texts(f.items(), u"permissionTileTitle"_s).contains(u"Microphone allowed"_s));
        QVERIFY(texts(f.items(), u"settingsCardDescription"_s)
                    .contains(Tr::t(u"account_workspace.notifications_desc"_s)));

        Translator::instance().setLocale(AppLocale::fromTag(u"es"_s));
        // Looked up after setLocale, so both texts are the Spanish ones. The same keys looked up
        // earlier would give English.
        const QStringList spanish{Tr::t(u"account_workspace.notifications_desc"_s),
                                  Tr::t(u"permission_preferences.microphone_enabled_title"_s)};
        // Guards the test itself: if the Spanish title were the same as the English one, the
        // checks below could pass with nothing changed on screen.
        QVERIFY(!spanish.contains(u"Microphone allowed"_s));
        // Only the first text is waited for. The tile title and the source row are then checked
        // without a wait, so they must change together with the card's description.
        QTRY_VERIFY(texts(f.items(), u"settingsCardDescription"_s).contains(spanish.first()));
        QVERIFY(texts(f.items(), u"permissionTileTitle"_s).contains(spanish.last()));
        QCOMPARE(texts(f.item(u"microphoneSourceRow"_s), u"settingsTileDescription"_s),
                 QStringList{Tr::t(u"permission_preferences.microphone_source_default"_s)});
    }

    // An administrator gets the admin console's entry: compact on the settings screen, the
    // desktop presentation from the workspace.
    void anAdministratorGetsTheAdminEntry()
    {
        // Keeps the desktop flag of each call in order: false from the settings screen, true from
        // the workspace.
        auto opened = std::make_shared<QList<bool>>();
        AdminEntryPort admin;
        admin.openDashboard = [opened](ProviderContainer &, bool desktop) {
            opened->append(desktop);
        };
        // Both overrides belong together here: the port to call and a user id for the admin
        // interface.
        AccountScreenFixture f(
            kLarge, {adminEntryPortProvider.overrideWithValue(admin),
                     adminUiUserIdPortProvider.overrideWithValue(std::optional<qint64>(7))});
        f.push(u"SettingsScreen"_s);
        QTRY_VERIFY(f.item(u"settings-admin-button"_s));
        f.tap(u"settings-admin-button"_s);
        QCOMPARE(*opened, QList<bool>{false});
        // The method is looked up by name at run time, so renaming popRoute breaks this call
        // without a compile error.
        QMetaObject::invokeMethod(f.scene(), "popRoute");
        f.push(u"AccountWorkspaceScreen"_s,
               {{u"section"_s, u"profile"_s}, {u"sectionSignal"_s, 0}, {u"active"_s, true}});
        QTRY_VERIFY(f.item(u"account-admin-button"_s));
        f.tap(u"account-admin-button"_s);
        // The extra parentheses are needed because the comma inside the braces would otherwise
        // split the macro's arguments. The single-element list above does without them.
        QCOMPARE(*opened, (QList<bool>{false, true}));
    }

    // A tap on the row (not the switch) toggles; the switch sets what it reports.
    void aRowTapTogglesTheSwitch()
    {
        AccountScreenFixture f(kLarge);
        f.push(u"SettingsScreen"_s);
        QTRY_VERIFY(f.item(u"unifiedScopeTile"_s));
        QCOMPARE(f.settings().state().useUnifiedWorkspaceScope, false);
        QQuickItem *row = f.item(u"unifiedScopeTile"_s);
        // Clicks halfway across the row and 12 below its top edge, a spot meant to miss the
        // switch: a row 800 wide is hit at (400, 12). The point is mapped to the scene because the
        // click is given in the view's coordinates.
        QTest::mouseClick(&f.view, Qt::LeftButton, {},
                          row->mapToScene(QPointF(row->width() / 2, 12)).toPoint());
        QTRY_COMPARE(f.settings().state().useUnifiedWorkspaceScope, true);
        f.tap(u"inlineAutocompleteSwitch"_s);
        QTRY_COMPARE(f.settings().state().inlineChordAutocomplete, false);
        // Moves the clock by hand past any delay before saving, so the test does not have to wait
        // in real time.
        f.registry.clock.advance(700ms);
        QTRY_COMPARE(f.service.count(u"PATCH"_s, u"/user/me/app-settings"_s), 1);
        // Two settings were changed but the body names only the autocomplete one, so the workspace
        // scope must not be sent with it.
        QCOMPARE(dumped(f.service.requests(u"PATCH"_s, u"/user/me/app-settings"_s).first().json()),
                 uR"({"inline_chord_autocomplete":false})"_s);
    }

    // The service sent two groups: five tiles; switching an inbox off asks first.
    void turningAnInboxOffIsConfirmed()
    {
        // The tile positions used below are 0 for ASYNC_RESULTS, 3 for MESSAGES and 4 for
        // MARKETING, as the recorded updates show. They follow the screen's order, not the order
        // of this list.
        auto script = std::make_shared<PortScript>();
        script->preferences = {
            NotificationPreferenceResponse({NotificationPreferenceGroup::messages, true, true}),
            NotificationPreferenceResponse({NotificationPreferenceGroup::marketing, false, false})};
        AccountScreenFixture f(kTall, scriptedPorts(script));
        f.push(u"SettingsScreen"_s);
        QTRY_COMPARE(visibleItems(f.items(), u"notificationPreferenceTile"_s).size(), 5);
        // These pointers are used until the end of the test, so the tiles must not be created anew
        // when a preference changes.
        const auto tiles = visibleItems(f.items(), u"notificationPreferenceTile"_s);
        QVERIFY(
            texts(f.items(), u"settingsCardDescription"_s)
                .contains(u"Choose what reaches your inbox and your devices, group by group."_s));
        // Messages: inbox on; cancelling sends nothing.
        click(f.view, findVisibleItem(tiles.at(3), u"notificationInboxSwitch"_s));
        QTRY_VERIFY(f.item(u"dialogCloseButton"_s));
        // Lets the dialog finish opening, so that the tap meets the button at its final place.
        f.letTransitionsRun();
        f.tap(u"dialogCloseButton"_s);
        f.letTransitionsRun();
        // No update may be recorded at this point: neither the first click nor closing the dialog
        // counts as a choice.
        QCOMPARE(script->updates, QStringList());
        // Also shows that cancelling left the inbox on. Had it stayed off, this click would turn
        // it on, and no dialog would come up.
        click(f.view, findVisibleItem(tiles.at(3), u"notificationInboxSwitch"_s));
        QTRY_VERIFY(f.item(u"dialogPrimaryButton"_s));
        f.letTransitionsRun();
        f.pressPrimary();
        QTRY_COMPARE(script->updates, QStringList{u"MESSAGES inbox off"_s});
        // Marketing: turning the inbox on, or any push change, asks nothing.
        f.letTransitionsRun();
        // This inbox starts off, so the click turns it on. The second update has to arrive without
        // any dialog button being pressed.
        click(f.view, findVisibleItem(tiles.at(4), u"notificationInboxSwitch"_s));
        QTRY_COMPARE(script->updates.size(), 2);
        QCOMPARE(script->updates.last(), u"MARKETING inbox on"_s);
        script->updatesFail = true;
        // The script sent nothing for this group. The recorded "push off" therefore shows that a
        // group left out starts with push on.
        click(f.view, findVisibleItem(tiles.at(0), u"notificationPushSwitch"_s));
        QTRY_COMPARE(f.toastText(), u"The preference could not be changed. Please try again."_s);
        QCOMPARE(script->updates.last(), u"ASYNC_RESULTS push off"_s);
    }

    // Checks that a choice goes out as a PUT and that the locale follows it. One reply naming "de"
    // is registered, while the first request asks for "en" and the locale check after it still
    // expects English.
    void theLanguageGoesToTheServiceFirst()
    {
        AccountScreenFixture f(kLarge);
        f.service.on(u"PUT"_s, u"/user/me"_s,
                     FakeReply::json(200, envelope(userJson(u"Ana"_s, u"Lee"_s, u"de"_s))));
        f.push(u"SettingsScreen"_s);
        QTRY_VERIFY(f.item(u"languageTile"_s));
        // The language in use is sent again, and stays.
        f.tap(u"languageTile"_s);
        // The request bodies below fix the positions in the list: the first option is "en" and the
        // one at index 2 is "de".
        QTRY_COMPARE(visibleItems(f.items(), u"languageOption"_s).size(), 21);
        f.letTransitionsRun();
        f.shot(u"account_language_dialog.png"_s);
        click(f.view, visibleItems(f.items(), u"languageOption"_s).first());
        QTRY_COMPARE(f.service.count(u"PUT"_s, u"/user/me"_s), 1);
        QCOMPARE(dumped(f.service.requests(u"PUT"_s, u"/user/me"_s).first().json()),
                 uR"({"language_code":"en"})"_s);
        QCOMPARE(Translator::instance().locale(), AppLocale::english());
        // The first dialog has to be gone before the tile is tapped again, or the tap and the next
        // count of options could meet the old one.
        f.letTransitionsRun();
        // Another language switches once the service took it.
        f.tap(u"languageTile"_s);
        QTRY_COMPARE(visibleItems(f.items(), u"languageOption"_s).size(), 21);
        f.letTransitionsRun();
        click(f.view, visibleItems(f.items(), u"languageOption"_s).at(2));
        QTRY_COMPARE(f.service.count(u"PUT"_s, u"/user/me"_s), 2);
        QCOMPARE(dumped(f.service.requests(u"PUT"_s, u"/user/me"_s).last().json()),
                 uR"({"language_code":"de"})"_s);
        // Waits, because the request is counted before its reply has been handled.
        QTRY_COMPARE(Translator::instance().locale(), AppLocale(u"de"_s));
    }

    // The locale is compared only after the toast. The toast proves the refusal was handled, while
    // an earlier check would pass simply because no answer had come yet.
    void aRefusedLanguageKeepsTheLanguage()
    {
        AccountScreenFixture f(kLarge);
        f.service.on(u"PUT"_s, u"/user/me"_s, FakeReply::json(500, Json{{"detail", "down"}}));
        f.push(u"SettingsScreen"_s);
        QTRY_VERIFY(f.item(u"languageTile"_s));
        f.tap(u"languageTile"_s);
        QTRY_COMPARE(visibleItems(f.items(), u"languageOption"_s).size(), 21);
        f.letTransitionsRun();
        click(f.view, visibleItems(f.items(), u"languageOption"_s).at(2));
        QTRY_COMPARE(f.toastText(), u"Something went wrong on our side. Please try again later."_s);
        QCOMPARE(Translator::instance().locale(), AppLocale::english());
    }

    // The refreshes column serves two counters, the push refreshes and the microphone status
    // computations. Both the section and the isActive flag matter: notifications that are not
    // active expect 0, and so do active preferences.
    void resumeRefreshesThePermissions_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("settings screen") << u"SettingsScreen"_s << QVariantMap() << 1;
        QTest::newRow("active notifications")
            << u"SettingsWorkspaceScreen"_s
            << QVariantMap{{u"section"_s, u"notifications"_s}, {u"isActive"_s, true}} << 1;
        QTest::newRow("inactive notifications")
            << u"SettingsWorkspaceScreen"_s
            << QVariantMap{{u"section"_s, u"notifications"_s}, {u"isActive"_s, false}} << 0;
        QTest::newRow("preferences")
            << u"SettingsWorkspaceScreen"_s
            << QVariantMap{{u"section"_s, u"preferences"_s}, {u"isActive"_s, true}} << 0;
    }
    void resumeRefreshesThePermissions()
    {
        QFETCH(QString, screen);
        QFETCH(QVariantMap, properties);
        QFETCH(int, refreshes);
        auto script = std::make_shared<PortScript>();
        AccountScreenFixture f(kLarge, scriptedPorts(script));
        f.push(screen, properties);
        QTRY_VERIFY(f.item(u"settingsContent"_s));
        // Lets the computations caused by opening the screen finish, so that they fall into the
        // builds baseline.
        f.registry.settle();
        const int builds = script->statusBuilds;
        // Goes through Hidden first, so that Resumed is a real change of state.
        f.lifecycle->moveTo(AppLifecycle::State::Hidden);
        f.lifecycle->moveTo(AppLifecycle::State::Resumed);
        f.registry.settle();
        // Compared without a baseline: merely opening the screen must not refresh the push
        // permission.
        QCOMPARE(script->pushRefreshes, refreshes);
        // Only the increase counts: with 1 computation on opening and 2 after the resume, the
        // difference is 1.
        QCOMPARE(script->statusBuilds - builds, refreshes);
    }

    // An empty action means that the tile shows no button. The source row is expected only when
    // the microphone is enabled.
    void microphoneTiles_data()
    {
        QTest::addColumn<int>("state"); // -1: still loading
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("source");
        using S = MicrophonePermissionState;
        QTest::newRow("checking") << -1 << u"Checking the microphone"_s << QString() << false;
        QTest::newRow("not decided") << int(S::notDetermined) << u"Microphone not allowed"_s
                                     << u"Allow microphone"_s << false;
        QTest::newRow("restricted")
            << int(S::restricted) << u"Microphone restricted"_s << u"Open settings"_s << false;
        QTest::newRow("enabled") << int(S::enabled) << u"Microphone allowed"_s << QString() << true;
    }
    void microphoneTiles()
    {
        QFETCH(int, state);
        QFETCH(QString, title);
        QFETCH(QString, action);
        QFETCH(bool, source);
        auto script = std::make_shared<PortScript>();
        script->microphoneKnown = state >= 0;
        // For the "checking" row, max(-1, 0) gives 0, which keeps the cast within the enum. The
        // value is not read there, as microphoneKnown is false.
        script->microphone.state = MicrophonePermissionState(std::max(state, 0));
        // Set for every row of data, so the rows that expect no source row prove that it is hidden
        // by the state and not by a missing device.
        script->microphone.selectedDeviceId = u"usb-9"_s;
        script->microphone.selectedDeviceLabel =
            u"A very long name of a USB microphone that does not fit on one line of the row"_s;
        // The narrow window, together with the long label above, forces the text to be cut off.
        AccountScreenFixture f({620, 1500}, scriptedPorts(script));
        f.push(u"SettingsWorkspaceScreen"_s, {{u"section"_s, u"notifications"_s}});
        QTRY_VERIFY(f.item(u"microphoneCard"_s));
        QQuickItem *card = f.item(u"microphonePermissionTile"_s);
        QCOMPARE(texts(card, u"permissionTileTitle"_s), QStringList{title});
        QQuickItem *button = findVisibleItem(card, u"microphoneAction"_s);
        // A missing button counts as an empty label, so this one comparison covers both whether
        // the button is there and what it says.
        QCOMPARE(button ? button->property("label").toString() : QString(), action);
        QQuickItem *row = findVisibleItem(card, u"microphoneSourceRow"_s);
        QCOMPARE(bool(row), source);
        if (row) {
            QQuickItem *label = findVisibleItem(row, u"settingsTileDescription"_s);
            // The long label must stay on one line and be shortened, not wrap and make the row
            // taller.
            QCOMPARE(label->property("lineCount").toInt(), 1);
            QVERIFY(label->property("truncated").toBool());
        }
        // Its actions: a refusal and a settings page that did not open say so.
        if (action == u"Allow microphone"_s) {
            // permissionGranted keeps its default of false, so the request has to end in the
            // refusal message.
            click(f.view, button);
            QTRY_COMPARE(f.toastText(), u"Melodeck may not use the microphone."_s);
            QCOMPARE(script->permission->requests, 1);
        } else if (!action.isEmpty()) {
            // Reached by the "restricted" row. The counter shows that opening the settings was
            // really tried before the failure was reported.
            click(f.view, button);
            QTRY_COMPARE(f.toastText(), u"The system settings could not be opened."_s);
            QCOMPARE(script->permission->settingsOpenings, 1);
        }
        const QImage shot = f.view.grabWindow();
        const QRectF box = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        // Cuts the card out of the picture of the whole window. toAlignedRect rounds outwards, so
        // a left edge at 10.4 becomes 10 and no partly covered pixel is lost. The "not decided"
        // row is saved as account_microphone_tile_not_decided.png.
        saveScreenshot(shot.copy(box.toAlignedRect()),
                       u"account_microphone_tile_"_s +
                           QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') +
                           u".png"_s);
    }

    // The input dialog offers the system default and every input found; a choice is stored
    // with its label and the status is read again.
    void choosingTheMicrophoneInput()
    {
        auto script = std::make_shared<PortScript>();
        script->microphoneKnown = true;
        script->microphone.state = MicrophonePermissionState::enabled;
        // Two inputs give three options, as the dialog puts the system default before them. Index
        // 2 is therefore "Line in".
        script->microphone.inputDevices = {{u"usb-1"_s, u"USB mic"_s}, {u"hw-2"_s, u"Line in"_s}};
        AccountScreenFixture f({620, 1500}, scriptedPorts(script));
        f.push(u"SettingsWorkspaceScreen"_s, {{u"section"_s, u"notifications"_s}});
        QTRY_VERIFY(f.item(u"microphoneSourceRow"_s));
        QCOMPARE(texts(f.item(u"microphoneSourceRow"_s), u"settingsTileDescription"_s),
                 QStringList{u"System default"_s});
        f.tap(u"microphoneSourceRow"_s);
        QTRY_VERIFY(f.item(u"inputDeviceDialog"_s));
        f.letTransitionsRun();
        QStringList options;
        for (QQuickItem *option : visibleItems(f.items(), u"checklistOption"_s))
            options.append(option->property("title").toString());
        QCOMPARE(options, (QStringList{u"System default"_s, u"USB mic"_s, u"Line in"_s}));
        f.shot(u"account_microphone_input_dialog.png"_s);
        f.registry.settle();
        // The scripted status does not read the settings, so a rise above this number means that a
        // new computation was asked for from outside it.
        const int builds = script->statusBuilds;
        click(f.view, visibleItems(f.items(), u"checklistOption"_s).at(2));
        QTRY_COMPARE(f.settings().state().selectedMicrophoneInputDeviceId, u"hw-2"_s);
        // Compared without a wait: the label has to be stored together with the id.
        QCOMPARE(f.settings().state().selectedMicrophoneInputDeviceLabel, u"Line in"_s);
        // The status is computed again for the new choice.
        QTRY_VERIFY(script->statusBuilds > builds);
        // The system default removes the choice.
        f.letTransitionsRun();
        f.tap(u"microphoneSourceRow"_s);
        QTRY_VERIFY(f.item(u"inputDeviceDialog"_s));
        f.letTransitionsRun();
        click(f.view, visibleItems(f.items(), u"checklistOption"_s).first());
        QTRY_COMPARE(f.settings().state().selectedMicrophoneInputDeviceId, std::nullopt);
        // The stored key itself must be gone; an empty value left under it would not do.
        QVERIFY(!f.registry.preferences->containsKey(u"microphone_input_device_id"_s));
    }

    // Each workspace section's groups and gaps.
    void workspaceSections_data()
    {
        QTest::addColumn<QString>("section");
        // The order matters: workspaceSections takes the last name as the lowest item on the
        // screen when it measures the height.
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("preferences")
            << u"preferences"_s << QStringList{u"languageTile"_s,      u"accentTile"_s,
                                               u"unifiedScopeTile"_s,  u"inlineAutocompleteTile"_s,
                                               u"notationStyleTile"_s, u"notationSystemTile"_s};
        QTest::newRow("notifications")
            << u"notifications"_s
            << QStringList{u"notificationPreferencesCard"_s, u"microphoneCard"_s};
        QTest::newRow("language") << u"language"_s << QStringList{u"languageTile"_s};
        QTest::newRow("appearance") << u"appearance"_s << QStringList{u"accentTile"_s};
        QTest::newRow("notation") << u"notation"_s
                                  << QStringList{u"notationStyleTile"_s, u"notationSystemTile"_s};
    }
    void workspaceSections()
    {
        QFETCH(QString, section);
        QFETCH(QStringList, shown);
        AccountScreenFixture f(kLarge);
        f.push(u"SettingsWorkspaceScreen"_s, {{u"section"_s, section}});
        QTRY_VERIFY(f.item(u"settingsContent"_s));
        // Every name is checked both ways, so a group that should not be there fails as well. For
        // "language", languageTile must be visible and the other seven must not.
        const QStringList all{u"languageTile"_s,
                              u"accentTile"_s,
                              u"unifiedScopeTile"_s,
                              u"inlineAutocompleteTile"_s,
                              u"notationStyleTile"_s,
                              u"notationSystemTile"_s,
                              u"notificationPreferencesCard"_s,
                              u"microphoneCard"_s};
        for (const QString &name : all)
            QVERIFY2(bool(f.item(name)) == shown.contains(name), qPrintable(name));
        // The content is as tall as what it shows: nothing follows the last group.
        QQuickItem *content = f.item(u"settingsContent"_s);
        QQuickItem *last = f.item(shown.last());
        // The lower edge of the last item, measured in the content's own coordinates.
        const qreal lastBottom = last->mapToItem(content, QPointF(0, last->height())).y();
        // A tile sits inside a card that adds 16 below it, while a card is itself the outermost
        // item. With a tile ending at 120 the content must be 136 high; with a card ending at 120,
        // exactly 120.
        const qreal cardPadding = shown.last().endsWith(u"Card"_s) ? 0 : 16;
        QCOMPARE(content->height(), lastBottom + cardPadding);
        f.shot(u"account_settings_workspace_"_s + section + u".png"_s);
    }
};

// Supplies main() with an application object that can show windows. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AccountScreensTest)
#include "test_account_screens.moc"
