/*
 * Opens the account workspace screen in windows of chosen sizes and checks which layout, pane or
 * page comes up. A test builds an AccountScreenFixture, pushes the screen with a request map, then
 * polls for items by object name, because panes and replies arrive after the push. Tests that need
 * organisation data register their fake replies before the push, and language tests set the locale
 * before the fixture exists. The translator and the list of QML warnings are shared by all tests,
 * so init() and cleanup() reset them around every test function and data row.
 */
#include "account_screen_fixture.h"
#include "features/auth/presentation/root_navigator.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "screen_test_case.h"

#include <QQmlProperty>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The keys are the screen's property names; tests that ask again later write the same names with
// setProperty. An id of -1 stands for none: the workspace's own target id goes back to -1 once an
// organisation is closed. The signal is a counter that tells a new request from one already
// handled.
QVariantMap request(const QString &section, int signal, qint64 organization = -1,
                    bool members = false, qint64 invitation = -1, bool standAlone = false)
{
    return {{u"section"_s, section},
            {u"sectionSignal"_s, signal},
            {u"active"_s, true},
            {u"organizationId"_s, organization},
            {u"openOrganizationMembers"_s, members},
            {u"invitationId"_s, invitation},
            {u"standAlone"_s, standAlone}};
}

// The organisation 7 ("Choir") the requests ask for.
void serveChoir(AccountScreenFixture &f)
{
    // Replies are matched by method and path, so the list has to offer id 7 for the member path
    // below to be the one asked for.
    f.service.on(u"GET"_s, u"/organization"_s,
                 FakeReply::json(200, envelope(Json::array({organizationJson(7, 7, u"Choir"_s)}))));
    f.service.on(u"GET"_s, u"/organization/7/members"_s,
                 FakeReply::json(200, envelope(Json::array({memberJson(7, 7, "OWNER")}))));
    // An empty list is still a proper answer, so the organisation pages get a reply to this
    // request as well.
    f.service.on(u"GET"_s, u"/venue"_s, FakeReply::json(200, envelope(Json::array())));
}

// The texts under `root` that cut themselves short with an ellipsis when too long.
QList<QQuickItem *> elidingTexts(QQuickItem *root)
{
    // Walks the item tree depth first. The root itself is not tested, and hidden children count as
    // well as visible ones.
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        // The check for "truncated" has to come first. An item without an "elide" property yields
        // an invalid value, which converts to 0, and 0 differs from Qt::ElideNone (3); without the
        // first check plain rectangles would be taken for eliding texts.
        if (child->metaObject()->indexOfProperty("truncated") >= 0 &&
            child->property("elide").toInt() != Qt::ElideNone)
            found.append(child);
        // Descends into matches too, so a text nested in another text is found.
        found += elidingTexts(child);
    }
    return found;
}

} // namespace

// The account workspace: its two layouts, its sections and the requests it adopts.
class AccountWorkspaceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once, before the first test function; cleanupTestCase() is its
    // counterpart after the last one.
    void initTestCase()
    {
        setUpScreenTests();
        registerAccountQmlHolders();
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    // Runs before every data row, so a warning left by one row is not blamed on the next.
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
        // The locale goes back to English before the comparison below, since a failing QCOMPARE
        // returns at once and would leave the next test in Polish or Hungarian.
        Translator::instance().setLocale(AppLocale::english());
        // One QML warning is enough to fail a test. The fixture is a local of the test function
        // and is gone by now, so warnings raised while the screen is torn down count too. Joining
        // them puts their text into the failure message.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // The two rows sit on either side of the boundary: 599 px still gets the compact layout, 600
    // px already the desktop one.
    void compactBelow600_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("599") << 599 << false;
        QTest::newRow("600") << 600 << true;
    }
    void compactBelow600()
    {
        QFETCH(int, width);
        QFETCH(bool, desktop);
        AccountScreenFixture f({width, 800});
        f.push(u"AccountWorkspaceScreen"_s, request(u"profile"_s, 0));
        QTRY_VERIFY(f.item(u"profileDisplayName"_s));
        // The two layouts exclude each other: the navigation column exists only on the desktop,
        // the quick links only on the compact profile. Checking both catches a window that shows
        // neither or both.
        QCOMPARE(bool(f.item(u"accountNavigation"_s)), desktop);
        QCOMPARE(bool(f.item(u"profileQuickLinks"_s)), !desktop);
        // Polled, because the item can exist before the profile's name has reached it. The list
        // must hold exactly one entry, so a second visible copy of the name fails as well.
        QTRY_COMPARE(texts(f.items(), u"profileDisplayName"_s), QStringList{u"Ana Lee"_s});
    }

    // Each desktop pane, kept alive while another one shows.
    void desktopPanes()
    {
        AccountScreenFixture f({1200, 820});
        f.push(u"AccountWorkspaceScreen"_s, request(u"profile"_s, 0));
        QTRY_VERIFY(f.item(u"accountNavigation"_s));
        QTRY_VERIFY(f.item(u"profileDisplayName"_s));
        f.shot(u"account_workspace_profile.png"_s);
        f.tap(u"accountNav-preferences"_s);
        QTRY_VERIFY(f.item(u"account-preferences"_s));
        f.shot(u"account_workspace_preferences.png"_s);
        f.tap(u"accountNav-notifications"_s);
        QTRY_VERIFY(f.item(u"account-notifications"_s));
        f.shot(u"account_workspace_notifications.png"_s);
        f.tap(u"accountNav-about"_s);
        QTRY_VERIFY(f.item(u"account-about"_s));
        f.shot(u"account_workspace_about.png"_s);
        // The about pane keeps its place while the preferences show.
        QQuickItem *about = f.item(u"aboutScroll"_s);
        // Any offset other than the starting 0 would do; it marks this instance, so that a pane
        // built anew would be told apart by its position.
        about->setProperty("contentY", 120);
        f.tap(u"accountNav-preferences"_s);
        QTRY_VERIFY(!f.item(u"account-about"_s));
        f.tap(u"accountNav-about"_s);
        QTRY_VERIFY(f.item(u"account-about"_s));
        // The same pointer means the pane was only hidden and shown again. A null from item()
        // above therefore means "not showing", not "destroyed".
        QCOMPARE(f.item(u"aboutScroll"_s), about);
        QCOMPARE(about->property("contentY").toReal(), 120.0);
    }

    // The desktop workspace makes only the pane it shows; another comes when first chosen.
    void desktopPanesMadeWhenShown()
    {
        AccountScreenFixture f({1200, 820});
        f.push(u"AccountWorkspaceScreen"_s, request(u"profile"_s, 0));
        QTRY_VERIFY(f.item(u"profileDisplayName"_s));
        // findItem() also finds panes that exist but are hidden, which item() does not, so a null
        // here means the pane has not been made at all.
        for (const QString &pane :
             {u"account-preferences"_s, u"account-notifications"_s, u"account-about"_s})
            QVERIFY2(!findItem(f.items(), pane), qPrintable(pane));
        f.tap(u"accountNav-about"_s);
        QTRY_VERIFY(f.item(u"account-about"_s));
        // The profile pane is hidden behind the about pane now but still exists, while the
        // preferences, not chosen so far, are still missing.
        QVERIFY(findItem(f.items(), u"account-profile"_s));
        QVERIFY(!findItem(f.items(), u"account-preferences"_s));
    }

    // Every navigation label reads whole in the 270 px column of a 1280 px window, plain and
    // in the selected tile's bolder weight.
    void navigationLabelsReadWhole()
    {
        AccountScreenFixture f({1280, 720});
        f.push(u"AccountWorkspaceScreen"_s, request(u"profile"_s, 0));
        QTRY_VERIFY(f.item(u"accountNavigation"_s));
        const QStringList sections{u"profile"_s, u"preferences"_s, u"notifications"_s, u"about"_s};
        // Four selections times four tiles: each label is measured once in the bold weight and
        // three times in the plain one.
        for (const QString &selected : sections) {
            f.tap(u"accountNav-"_s + selected);
            // The tile has to be selected before anything is measured, or the labels would be
            // checked in the weight of the previous round.
            QTRY_VERIFY(f.item(u"accountNav-"_s + selected)->property("selected").toBool());
            for (const QString &section : sections) {
                QQuickItem *tile = f.item(u"accountNav-"_s + section);
                const QList<QQuickItem *> labels = elidingTexts(tile);
                // Guards the check below against passing on nothing: a label that no longer elides
                // would drop out of the list, and "not truncated" would then say nothing about it.
                QCOMPARE(labels.size(), 1);
                QVERIFY2(!labels.constFirst()->property("truncated").toBool(),
                         qPrintable(section + u" with "_s + selected + u" selected: "_s +
                                    labels.constFirst()->property("text").toString()));
            }
        }
        f.shot(u"account_workspace_navigation_1280.png"_s);
    }

    // The push and inbox labels of every notification group read whole in the 218 px column
    // beside the group's title, in a 1280 px window, on a second line where the language's
    // words are longer ("Powiadomienia push").
    void notificationSwitchLabelsReadWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << u"en"_s;
        QTest::newRow("Polish") << u"pl"_s;
        QTest::newRow("Hungarian") << u"hu"_s;
    }
    void notificationSwitchLabelsReadWhole()
    {
        QFETCH(QString, language);
        // Set before the fixture is built, so the screen is created in this language.
        Translator::instance().setLocale(AppLocale::fromTag(language));
        AccountScreenFixture f({1280, 720});
        f.push(u"AccountWorkspaceScreen"_s, request(u"notifications"_s, 0));
        // Waits for all five groups; a loop over a list still being filled could pass without
        // having looked at the later tiles.
        QTRY_COMPARE(visibleItems(f.items(), u"notificationPreferenceTile"_s).size(), 5);
        for (QQuickItem *tile : visibleItems(f.items(), u"notificationPreferenceTile"_s)) {
            // The narrow label column exists only where the title stands beside the switches. In a
            // stacked layout the labels would have more room and the test would prove nothing.
            QVERIFY(tile->property("sideBySide").toBool());
            const QList<QQuickItem *> labels = elidingTexts(tile);
            // Exactly the push and the inbox label; a third eliding text, or a label that stopped
            // eliding, shows up here.
            QCOMPARE(labels.size(), 2);
            for (QQuickItem *label : labels)
                QVERIFY2(!label->property("truncated").toBool(),
                         qPrintable(label->property("text").toString()));
        }
        f.shot(u"account_workspace_notification_switches_1280_%1.png"_s.arg(language));
    }

    // The organisations row opens the organisations over the profile pane; its back action
    // returns to the profile.
    void organisationsPageAndBack()
    {
        AccountScreenFixture f({1200, 820});
        QObject *screen = f.push(u"AccountWorkspaceScreen"_s, request(u"profile"_s, 0));
        QTRY_VERIFY(f.item(u"profileOrganizationsRow"_s));
        f.tap(u"profileOrganizationsRow"_s);
        QTRY_VERIFY(f.item(u"account-organizations-pane"_s));
        // The workspace object holds the section actually shown, whereas the screen's own
        // "section" property carries the one asked for.
        auto *workspace = screen->property("workspace").value<QObject *>();
        QCOMPARE(workspace->property("section").toString(), u"organizations"_s);
        // The organisations have no tile of their own in the navigation, so the profile tile stays
        // selected while their page lies over it.
        QVERIFY(f.item(u"accountNav-profile"_s)->property("selected").toBool());
        f.shot(u"account_workspace_organizations.png"_s);
        // The button is looked up inside this pane, because the organisation screen has a back
        // button with the same object name.
        click(f.view,
              findVisibleItem(f.item(u"account-organizations-pane"_s), u"workspaceBackButton"_s));
        QTRY_VERIFY(!f.item(u"account-organizations-pane"_s));
        QCOMPARE(workspace->property("section").toString(), u"profile"_s);
    }

    // A request for the organisations (as a notification tap makes) shows their page over the
    // profile pane, whether it creates the workspace or reaches one already shown.
    void anOrganisationsRequestShowsTheirPage_data()
    {
        // The first row hands the request over in the push, the second changes the properties of a
        // screen that already shows its profile.
        QTest::addColumn<bool>("alreadyShown");
        QTest::newRow("first show") << false;
        QTest::newRow("already shown") << true;
    }
    void anOrganisationsRequestShowsTheirPage()
    {
        QFETCH(bool, alreadyShown);
        AccountScreenFixture f({1280, 720});
        serveChoir(f);
        QObject *screen = f.push(u"AccountWorkspaceScreen"_s,
                                 request(alreadyShown ? u"profile"_s : u"organizations"_s, 1));
        QTRY_VERIFY(f.item(u"accountNavigation"_s));
        if (alreadyShown) {
            QTRY_VERIFY(f.item(u"profileDisplayName"_s));
            // The section goes in before the counter, so the request is complete when the counter
            // moves from 1 to 2.
            screen->setProperty("section", u"organizations"_s);
            screen->setProperty("sectionSignal", 2);
        }
        QTRY_VERIFY(f.item(u"account-organizations-pane"_s));
        f.shot(alreadyShown ? u"account_workspace_organizations_requested.png"_s
                            : u"account_workspace_organizations_first.png"_s);
    }

    // A request for an organisation at its members shows it over the workspace; going back
    // clears it; the same request with a new counter shows it again, a stale one nothing.
    void aMembersRequestRepeatedWithANewCounter()
    {
        AccountScreenFixture f({1200, 820});
        serveChoir(f);
        QObject *screen = f.push(u"AccountWorkspaceScreen"_s, request(u"profile"_s, 0));
        QTRY_VERIFY(f.item(u"accountNavigation"_s));
        auto *workspace = screen->property("workspace").value<QObject *>();
        // Writes a whole request and the counter last, for the same reason as a notification tap
        // would: a new counter is what makes the workspace act.
        const auto ask = [&](int signal) {
            screen->setProperty("section", u"organizations"_s);
            screen->setProperty("organizationId", 7);
            screen->setProperty("openOrganizationMembers", true);
            screen->setProperty("sectionSignal", signal);
        };
        ask(1);
        QTRY_VERIFY(f.item(u"organizationScreen"_s));
        QCOMPARE(workspace->property("organizationTargetId").toLongLong(), 7);
        QCOMPARE(f.item(u"organizationScreen"_s)->property("section").toString(), u"members"_s);
        QQuickItem *stack = f.item(u"accountWorkspaceNavigator"_s);
        // Pops the workspace's own navigator, which lies inside the screen, and not the root
        // navigator that holds the screen.
        QMetaObject::invokeMethod(stack, "popPage");
        QTRY_VERIFY(!f.item(u"organizationScreen"_s));
        QCOMPARE(workspace->property("organizationTargetId").toLongLong(), -1);
        // The same counter as the request already handled, so this repeat counts as stale.
        ask(1);
        // An absence cannot be polled for, so the test lets some time pass and only then looks for
        // the screen.
        proveNothingHappensFor(50);
        QVERIFY(!f.item(u"organizationScreen"_s));
        ask(2);
        QTRY_VERIFY(f.item(u"organizationScreen"_s));
        // The workspace remembers the last counter it acted on; that is what separates the second
        // ask(1) from ask(2).
        QCOMPARE(workspace->property("lastHandledSelectionSignal").toInt(), 2);
    }

    // Two ways in, one way out: whether the user tapped a card or a request jumped to the members,
    // going back must end at the list.
    void anOrganisationInThePaneGoesBack_data()
    {
        QTest::addColumn<bool>("askedForMembers");
        QTest::newRow("opened from the list") << false;
        QTest::newRow("asked for at its members") << true;
    }
    // On a large window an organisation opened inside the account leads back to the
    // organisations it came from by its own back button.
    void anOrganisationInThePaneGoesBack()
    {
        QFETCH(bool, askedForMembers);
        AccountScreenFixture f({1280, 800});
        serveChoir(f);
        QObject *screen = f.push(u"AccountWorkspaceScreen"_s, request(u"organizations"_s, 1));
        QTRY_VERIFY(f.item(u"account-organizations-pane"_s));
        if (askedForMembers) {
            screen->setProperty("organizationId", 7);
            screen->setProperty("openOrganizationMembers", true);
            screen->setProperty("sectionSignal", 2);
        } else {
            QTRY_VERIFY(f.item(u"homeOrganizationCard"_s));
            // A tap aims at the card's current position, so it has to wait until the pane has
            // stopped moving.
            QVERIFY(waitUntilSettled(f.view));
            f.tap(u"homeOrganizationCard"_s);
        }
        QQuickItem *organization = nullptr;
        // The assignment sits inside the macro so that each poll looks the item up again and the
        // found one is kept. The doubled parentheses mark it as deliberate.
        QTRY_VERIFY((organization = f.item(u"organizationScreen"_s)));
        QQuickItem *back = nullptr;
        QTRY_VERIFY((back = findVisibleItem(organization, u"workspaceBackButton"_s)));
        if (!askedForMembers)
            f.shot(u"account_workspace_organization_back.png"_s);
        // The button arrives with the page's transition; a click sent while it moves could land
        // beside it.
        QVERIFY(waitUntilStill(back));
        click(f.view, back);
        QTRY_VERIFY(!f.item(u"organizationScreen"_s));
        // The card shows that the way back ended at the organisations and not at the profile
        // beneath them.
        QTRY_VERIFY(f.item(u"homeOrganizationCard"_s));
    }

    // On a compact window each section is a route of its own on the root navigator.
    void compactSections_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        // The row name is more than a label: the test builds the expected route from it,
        // "account/preferences" here, and also the screenshot's name. Renaming a row changes what
        // is checked. Preferences and notifications share one content item, so only title and
        // route tell them apart.
        QTest::newRow("preferences")
            << u"quickLinkPreferences"_s << u"Preferences"_s << u"settingsWorkspaceScreen"_s;
        QTest::newRow("notifications") << u"quickLinkNotifications"_s << u"Alerts and permissions"_s
                                       << u"settingsWorkspaceScreen"_s;
        QTest::newRow("about") << u"quickLinkAbout"_s << u"About"_s << u"aboutSettingsPanel"_s;
        QTest::newRow("organizations") << u"profileOrganizationsRow"_s << u"Organizations"_s
                                       << u"profileOrganizationsContent"_s;
    }
    void compactSections()
    {
        QFETCH(QString, link);
        QFETCH(QString, title);
        QFETCH(QString, content);
        AccountScreenFixture f({420, 820});
        f.push(u"AccountWorkspaceScreen"_s, request(u"profile"_s, 0));
        QTRY_VERIFY(f.item(link));
        if (link == u"profileOrganizationsRow"_s)
            f.shot(u"account_workspace_compact_profile.png"_s);
        f.tap(link);
        QTRY_VERIFY(f.item(u"mobileAccountSectionScreen"_s));
        QTRY_VERIFY(f.item(content));
        QCOMPARE(f.item(u"mobileAccountSectionScreen"_s)->property("title").toString(), title);
        // The workspace itself sits at depth 2, so one more page makes 3, and going back must
        // return to 2. A section opened inside the workspace would leave the depth unchanged.
        QCOMPARE(f.scene()->property("depth").toInt(), 3);
        // Named for its section, so that a widened window shows it on the account tab.
        QCOMPARE(RootNavigator::routeNameOf(f.scene()->property("currentItem").value<QObject *>()),
                 u"account/"_s + QString::fromLatin1(QTest::currentDataTag()));
        f.shot(u"account_workspace_compact_"_s + QString::fromLatin1(QTest::currentDataTag()) +
               u".png"_s);
        // Its back action pops it.
        QQuickItem *section = f.item(u"mobileAccountSectionScreen"_s);
        QMetaObject::invokeMethod(section, "goBack");
        QTRY_COMPARE(f.scene()->property("depth").toInt(), 2);
    }

    // A section's large title reads whole on a phone, on a second line where the language's
    // words are longer ("Powiadomienia i uprawnienia").
    void compactSectionTitlesReadWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << u"en"_s;
        QTest::newRow("Polish") << u"pl"_s;
        QTest::newRow("Hungarian") << u"hu"_s;
    }
    void compactSectionTitlesReadWhole()
    {
        QFETCH(QString, language);
        Translator::instance().setLocale(AppLocale::fromTag(language));
        AccountScreenFixture f({420, 820});
        f.push(u"AccountWorkspaceScreen"_s, request(u"profile"_s, 0));
        QTRY_VERIFY(f.item(u"quickLinkNotifications"_s));
        f.tap(u"quickLinkNotifications"_s);
        QTRY_VERIFY(f.item(u"settingsWorkspaceScreen"_s));
        QQuickItem *title =
            findVisibleItem(f.item(u"mobileAccountSectionScreen"_s), u"screenLargeTitle"_s);
        QVERIFY(title);
        // The expected text comes from the translator under the same locale, so no translation is
        // written into the test.
        QCOMPARE(title->property("text").toString(),
                 Translator::instance().text(u"profile_hub.device_permissions"_s));
        QVERIFY2(!title->property("truncated").toBool(), qPrintable(language));
        // A text can be untruncated and still run off the screen, so its edges are checked too: in
        // the 420 px window it must stay between 20 and 400, a margin of 20 px on both sides.
        const QRectF shown = title->mapRectToScene(title->boundingRect());
        QVERIFY(shown.left() >= 20 && shown.right() <= 400);
        f.shot(u"account_workspace_compact_title_%1.png"_s.arg(language));
    }
};

QTEST_MAIN(AccountWorkspaceTest)
#include "test_account_workspace.moc"
