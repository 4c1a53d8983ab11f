/*
 * Drives the organisation screens in a QML window against a fake service and checks what the user
 * sees, which requests go out and how deep the navigation stack is. A test builds a fixture from
 * the harness, registers answers, pushes a route and then clicks items found by object name or
 * text. Many tests register a new answer for a path midway, so the order of registering, waiting
 * and clicking matters. State changes are awaited with the QTRY macros, and transitions are run to
 * their end before clicks and screenshots that need items at rest. QML warnings are gathered per
 * test and fail it in cleanup().
 */
#include "core/date_formatting.h"
#include "features/auth/application/user_invitations_notifier.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "registry/ref.h"
#include "screen_fixture.h"
#include "screen_test_case.h"

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The width picks the layout. At 420 a click on an overview card pushes a further route, while at
// 1200 the sections are chosen through the organizationSection_ items.
constexpr QSize kCompact{420, 820};
constexpr QSize kLarge{1200, 820};

// The invited user is fixed to 7, which is why answering an invitation to organisation 8 is
// expected at /organization/8/members/7.
Json invitationJson(qint64 id, qint64 organizationId, const char *name, const char *status,
                    const char *joinedAt = nullptr)
{
    Json invitation{
        {"id", id},     {"organization_id", organizationId}, {"organization_name", name},
        {"user_id", 7}, {"email", "ana@example.com"},        {"status", status}};
    // Without a date the key is left out altogether instead of being sent as null.
    if (joinedAt)
        invitation["joined_at"] = joinedAt;
    return invitation;
}

// Screen properties, made before Q_ARG sees their commas.
QVariant props(std::initializer_list<std::pair<QString, QVariant>> values)
{
    // A key given twice keeps its last value, as the map replaces on insert.
    QVariantMap map;
    for (const auto &[key, value] : values)
        map.insert(key, value);
    return map;
}

// The invitations answer uses this wrapper with a content list, while the other successful answers
// go through envelope().
Json page(Json content)
{
    return Json{{"content", std::move(content)}};
}

Json namedMember(qint64 userId, const char *first, const char *role, const char *status)
{
    Json member = memberJson(3, userId, role, status);
    member["first_name"] = first;
    member["email"] = QString(u"%1@example.com"_s).arg(userId).toStdString();
    return member;
}

// Reads the text of the visible items at the moment of the call, so hidden items are left out.
// Called inside a QTRY macro, it is evaluated again on each poll.
QStringList texts(QQuickItem *root, const QString &objectName)
{
    QStringList list;
    for (QQuickItem *item : visibleItems(root, objectName))
        list.append(item->property("text").toString());
    return list;
}

// An owner (7) of organisation 3 "Choir" with Zed as legacy owner row, Anna (self), bob and
// Carl; the list the service answers next can be changed by the test.
void serveChoir(ScreenFixture &f, Json members)
{
    // User 7 owns the organisation, which gives the tests built on it the owner's menus and
    // actions.
    Json choir = organizationJson(3, 7, u"Choir"_s);
    // This number is independent of the members passed in, so it need not match the length of that
    // list.
    choir["member_count"] = 12;
    f.service.on(u"GET"_s, u"/organization"_s,
                 FakeReply::json(200, envelope(Json::array({choir}))));
    f.service.on(u"GET"_s, u"/organization/3/members"_s, FakeReply::json(200, envelope(members)));
    // No venues by default. A test that needs some registers its own answer after this call, since
    // the later one takes over.
    f.service.on(u"GET"_s, u"/venue"_s, FakeReply::json(200, envelope(Json::array())));
}

// What the media area would report as busy, set by the tests.
class MediaBusyNotifier : public Notifier<bool>
{
public:
    // Starts idle, so a test has to set busy itself.
    explicit MediaBusyNotifier(Ref &ref) : Notifier(ref, false) {}
    // Makes the state writable from a test; whoever watches the provider is then updated.
    void set(bool busy) { setState(busy); }
};
// Reaches the screens through the mediaBusy port that busyScreenIgnoresEverything() overrides.
const NotifierProvider<MediaBusyNotifier> mediaBusyProvider{u"testMediaBusyProvider"_s};

} // namespace

// The organisation screens against the fake service, headless.
class TestOrganizationScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    // Runs before each data row too, so a warning from one row does not fail the next.
    void init() { qmlWarnings().clear(); }
    // Comparing the joined text instead of a count puts the warnings themselves into the failure
    // message.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    // Decline: the card turns declined, dated today, with clear; clearing sends nothing.
    void declineThenClear()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        // The account starts without organisations, so the cards on the screen come from the
        // invitations alone.
        f.loadOrganizations({});
        f.service.on(
            u"GET"_s, u"/user/me/invitations"_s,
            FakeReply::json(
                200,
                page(Json::array(
                    {invitationJson(31, 8, "Riverside Band", "PENDING", "2024-03-01T10:00:00Z"),
                     invitationJson(32, 9, "Old Choir", "CANCELED", "2024-02-01T10:00:00Z")}))));
        // Registered before the click, as the request goes out once the dialog is confirmed. The
        // path joins organisation 8 of the first invitation with user 7.
        f.service.on(u"PUT"_s, u"/organization/8/members/7"_s,
                     FakeReply::json(200, envelope(memberJson(8, 7, "MEMBER", "DECLINED"))));
        QMetaObject::invokeMethod(f.scene(), "pushOrganizations");
        QTRY_COMPARE(visibleItems(f.items(), u"invitationCard"_s).size(), 2);
        // The cards should be at rest here, since the click and the screenshot depend on where
        // they are drawn.
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organizations_screen_large.png"_s);
        click(f.view, findVisibleItem(f.items(), u"invitationDecline"_s));
        QTRY_VERIFY(findVisibleItem(f.items(), u"dialogPrimaryButton"_s));
        f.letTransitionsRun();
        f.pressPrimary();
        // Built from the fixture's clock and the translator's locale, not from the system date, so
        // the expected text follows the same sources as the app.
        const QString today = toFormattedShortDate(f.registry.clock.now().toLocalTime(),
                                                   Translator::instance().intlLocaleName());
        // The declined card keeps its first place instead of moving behind the one that was
        // cancelled before.
        QTRY_COMPARE(texts(f.items(), u"invitationStatusLabel"_s),
                     (QStringList{u"DECLINED"_s, u"CANCELED"_s}));
        QVERIFY(texts(f.items(), u"invitationMetadata"_s).contains(u"Declined "_s + today));
        // Waiting for the count also guards the next step: first() needs at least one recorded
        // request.
        QTRY_COMPARE(f.service.count(u"PUT"_s, u"/organization/8/members/7"_s), 1);
        QCOMPARE(
            dumped(f.service.requests(u"PUT"_s, u"/organization/8/members/7"_s).first().json()),
            dumped((Json{{"status", "DECLINED"}})));
        // Both cards have ended now, one declined and one cancelled, so both offer the clear
        // action.
        QTRY_COMPARE(visibleItems(f.items(), u"invitation-clear-action"_s).size(), 2);
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_invitations_settled.png"_s);
        // Counts the requests of every method and path, so clearing a card could not send
        // something unexpected unnoticed.
        const int requests = int(f.service.requests().size());
        click(f.view, visibleItems(f.items(), u"invitation-clear-action"_s).first());
        f.letTransitionsRun();
        QTRY_COMPARE(visibleItems(f.items(), u"invitationCard"_s).size(), 1);
        QCOMPARE(int(f.service.requests().size()), requests);
    }

    // Accepting holds the organisation back until the card has left the list; a leave that
    // cannot run (reduced motion, hidden content, content gone) does not hold the flow.
    void acceptWaitsForTheCardToLeave_data()
    {
        // Names the way in which the wait for the card ends. The test branches on this string, so
        // a new row needs its own branch or falls into the last one.
        QTest::addColumn<QString>("release");
        QTest::newRow("leave animation") << u"animation"_s;
        QTest::newRow("reduced motion") << u"reducedMotion"_s;
        QTest::newRow("hidden content") << u"hidden"_s;
        QTest::newRow("content gone") << u"gone"_s;
    }
    void acceptWaitsForTheCardToLeave()
    {
        QFETCH(QString, release);
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        // Set and settled before the route is pushed, so the screen is built with the setting
        // already in force.
        if (release == u"reducedMotion"_s) {
            f.registry.desktopAccessibility->set({true, 1.0});
            f.registry.settle();
        }
        f.loadOrganizations({});
        f.service.on(u"GET"_s, u"/user/me/invitations"_s,
                     FakeReply::json(200, page(Json::array({invitationJson(31, 8, "Riverside Band",
                                                                           "PENDING")}))));
        QMetaObject::invokeMethod(f.scene(), "pushOrganizations");
        QTRY_COMPARE(visibleItems(f.items(), u"invitationCard"_s).size(), 1);
        f.letTransitionsRun();
        // Both answers are in place before Accept is clicked, and the list already contains
        // organisation 8. A delay in showing it therefore comes from the screen waiting for the
        // card, not from the service.
        f.service.on(u"PUT"_s, u"/organization/8/members/7"_s,
                     FakeReply::json(200, envelope(memberJson(8, 7, "MEMBER", "ACCEPTED"))));
        f.service.on(u"GET"_s, u"/organization"_s,
                     FakeReply::json(200, envelope(Json::array(
                                              {organizationJson(8, 1, u"Riverside Band"_s)}))));
        // Looked up while it is visible and kept, because the hidden row has to show this same
        // item again later.
        auto *screen = findVisibleItem(f.items(), u"organizationsScreen"_s);
        QVERIFY(screen);
        click(f.view, findVisibleItem(f.items(), u"invitationAccept"_s));
        // Hidden directly after the click, so the leave has to be settled without the card being
        // on show.
        if (release == u"hidden"_s)
            screen->setVisible(false);
        // The invitation leaves the state first and the organisation appears afterwards. The
        // pointer has a value here because a card was already shown from the loaded list.
        QTRY_VERIFY(
            f.container().notifier(userInvitationsProvider).state().valueOrNull()->isEmpty());
        QCOMPARE(
            dumped(f.service.requests(u"PUT"_s, u"/organization/8/members/7"_s).first().json()),
            dumped((Json{{"status", "ACCEPTED"}})));
        // A lambda, so that each poll of QTRY_COMPARE reads the names again instead of comparing a
        // stored list.
        const auto listed = [&f] { return texts(f.items(), u"homeOrganizationName"_s); };
        if (release == u"animation"_s) {
            // The card is still on its way out: the organisation waits.
            proveNothingHappensFor(50);
            // A plain comparison after a fixed wait: a polling one would succeed at its first look
            // and prove nothing about the time after it.
            QCOMPARE(listed(), QStringList());
            saveScreenshot(f.view.grabWindow(), u"organization_invitation_leaving.png"_s);
            f.letTransitionsRun();
            QTRY_COMPARE(listed(), QStringList{u"Riverside Band"_s});
        } else if (release == u"gone"_s) {
            // Popping the route takes the list away with the screen, so this row checks that the
            // route is gone and, at the end, that no error was shown.
            QMetaObject::invokeMethod(f.scene(), "popRoute");
            QTRY_VERIFY(!findVisibleItem(f.items(), u"organizationsScreen"_s));
        } else if (release == u"hidden"_s) {
            // texts() reads visible items alone, so the screen has to show again before the
            // organisation can be found.
            screen->setVisible(true);
            QTRY_COMPARE(listed(), QStringList{u"Riverside Band"_s});
        } else {
            QTRY_COMPARE(listed(), QStringList{u"Riverside Band"_s});
        }
        // Holds for all four ways out: none of them may end in an error message.
        QCOMPARE(f.toastText(), QString());
    }

    // A refused decline puts the invitation back where it was, pending, with its buttons.
    void failedDeclineReturnsToItsPlace()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kCompact);
        f.loadOrganizations({});
        // Two pending invitations are needed to tell "back in its place" from "added at the end".
        f.service.on(
            u"GET"_s, u"/user/me/invitations"_s,
            FakeReply::json(200, page(Json::array({invitationJson(31, 8, "First", "PENDING"),
                                                   invitationJson(32, 9, "Second", "PENDING")}))));
        // The refusal is a plain server error, which the toast below reports in general words.
        f.service.on(u"PUT"_s, u"/organization/8/members/7"_s,
                     FakeReply::json(500, Json::object()));
        QMetaObject::invokeMethod(f.scene(), "pushOrganizations");
        QTRY_COMPARE(visibleItems(f.items(), u"invitationCard"_s).size(), 2);
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organizations_screen_compact.png"_s);
        click(f.view, visibleItems(f.items(), u"invitationDecline"_s).first());
        QTRY_VERIFY(findVisibleItem(f.items(), u"dialogPrimaryButton"_s));
        f.letTransitionsRun();
        f.pressPrimary();
        // The toast marks the point at which the failure has been handled; the state is looked at
        // after it.
        QTRY_COMPARE(f.toastText(), u"Something went wrong on our side. Please try again later."_s);
        auto &invitations = f.container().notifier(userInvitationsProvider);
        // Id 31 in front of 32 shows that the order was restored. The second invitation is never
        // answered, so first() has an element while this polls.
        QTRY_COMPARE(invitations.state().valueOrNull()->first().id(), qint64(31));
        QCOMPARE(invitations.state().valueOrNull()->first().status(), MemberStatus::pending);
        // The buttons may be held while the request runs, so this waits until the first card can
        // be answered again.
        QTRY_VERIFY(visibleItems(f.items(), u"invitationDecline"_s).first()->isEnabled());
    }

    // The owner's view of the members: sorted, a cancelled invitation turns canceled before
    // the reload, an ended row is cleared without a question.
    void membersSection()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        // Served out of order on purpose of the check: Carl, bob, Anna, Zed must come out as Anna,
        // bob, Carl, Zed. Comparing raw character codes would put the lower-case bob last.
        serveChoir(f, Json::array({namedMember(4, "Carl", "MEMBER", "ACCEPTED"),
                                   namedMember(3, "bob", "MEMBER", "PENDING"),
                                   namedMember(7, "Anna", "OWNER", "ACCEPTED"),
                                   namedMember(5, "Zed", "MEMBER", "LEFT")}));
        // The organisations are loaded before the push, so the screen finds organisation 3 from
        // the start.
        QVERIFY(settle(f.organizations().future()).value);
        QMetaObject::invokeMethod(f.scene(), "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3},
                                                         {u"section"_s, u"members"_s},
                                                         {u"closesOnAccessLoss"_s, true}})));
        QTRY_COMPARE(texts(f.items(), u"memberName"_s),
                     (QStringList{u"Anna"_s, u"bob"_s, u"Carl"_s, u"Zed"_s}));
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_members_large.png"_s);

        // Cancel bob's invitation: canceled at once, while the reload is held.
        f.service.on(u"PUT"_s, u"/organization/3/members/3"_s,
                     FakeReply::json(200, envelope(namedMember(3, "bob", "MEMBER", "CANCELED"))));
        // The reload gets no answer from here on. The canceled status can then come only from the
        // change made locally after the PUT, not from a fresh list.
        f.service.on(u"GET"_s, u"/organization/3/members"_s, FakeReply::noAnswer());
        openMenuOf(f, u"bob"_s);
        // Menu entries are found by their English text, so a changed translation breaks these
        // lookups.
        QTRY_VERIFY(findVisibleWith(f.items(), "text", u"Cancel invitation"_s));
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_member_menu.png"_s);
        click(f.view, findVisibleWith(f.items(), "text", u"Cancel invitation"_s));
        QTRY_VERIFY(findVisibleItem(f.items(), u"dialogPrimaryButton"_s));
        f.letTransitionsRun();
        f.pressPrimary();
        // value(0) gives an empty string while no status is shown, so polling can start before the
        // label exists.
        QTRY_COMPARE(texts(f.items(), u"memberStatus"_s).value(0), u"CANCELED"_s);

        // Zed left: clearing asks nothing.
        f.service.on(u"DELETE"_s, u"/organization/3/members/5"_s,
                     FakeReply::json(200, envelope(Json::object())));
        // Lets the confirmation dialog finish closing first; it would otherwise still be there for
        // the next click and for the check at the end.
        f.letTransitionsRun();
        openMenuOf(f, u"Zed"_s);
        QTRY_VERIFY(findVisibleWith(f.items(), "text", u"Remove from list"_s));
        f.letTransitionsRun();
        click(f.view, findVisibleWith(f.items(), "text", u"Remove from list"_s));
        // The request goes out straight from the menu click. Once it is counted, the missing
        // dialog button below shows that nothing was asked.
        QTRY_COMPARE(f.service.count(u"DELETE"_s, u"/organization/3/members/5"_s), 1);
        QVERIFY(!findVisibleItem(f.items(), u"dialogPrimaryButton"_s));
    }

    // The member's status is stored as removed but the row's deletion fails: the list is
    // loaded again so that it does not keep showing the member as accepted.
    void failedDeletionAfterRemovalReloadsTheMembers()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        serveChoir(f, Json::array({namedMember(7, "Anna", "OWNER", "ACCEPTED"),
                                   namedMember(4, "Carl", "MEMBER", "ACCEPTED")}));
        QVERIFY(settle(f.organizations().future()).value);
        // Removing takes two requests: the PUT that stores REMOVED succeeds, then the DELETE fails
        // with 500.
        f.service.on(u"PUT"_s, u"/organization/3/members/4"_s,
                     FakeReply::json(200, envelope(namedMember(4, "Carl", "MEMBER", "REMOVED"))));
        f.service.on(u"DELETE"_s, u"/organization/3/members/4"_s,
                     FakeReply::json(500, Json::object()));
        QMetaObject::invokeMethod(
            f.scene(), "pushOrganization",
            Q_ARG(QVariant, props({{u"organizationId"_s, 3}, {u"section"_s, u"members"_s}})));
        QTRY_COMPARE(texts(f.items(), u"memberName"_s), (QStringList{u"Anna"_s, u"Carl"_s}));
        // Taken after the first list is on screen and before the removal. If that took one load,
        // the check below waits for the second.
        const int loads = f.service.count(u"GET"_s, u"/organization/3/members"_s);
        // Replaced only now, so the first list still shows Carl as accepted and his removed status
        // has to come from the server's later answer.
        f.service.on(u"GET"_s, u"/organization/3/members"_s,
                     FakeReply::json(200, envelope(Json::array(
                                              {namedMember(7, "Anna", "OWNER", "ACCEPTED"),
                                               namedMember(4, "Carl", "MEMBER", "REMOVED")}))));
        f.letTransitionsRun();
        openMenuOf(f, u"Carl"_s);
        QTRY_VERIFY(findVisibleWith(f.items(), "text", u"Remove member"_s));
        f.letTransitionsRun();
        click(f.view, findVisibleWith(f.items(), "text", u"Remove member"_s));
        QTRY_VERIFY(findVisibleItem(f.items(), u"dialogPrimaryButton"_s));
        f.letTransitionsRun();
        f.pressPrimary();
        // The failed deletion is awaited first, as it is what sets off the reload counted next.
        QTRY_COMPARE(f.service.count(u"DELETE"_s, u"/organization/3/members/4"_s), 1);
        QTRY_COMPARE(f.service.count(u"GET"_s, u"/organization/3/members"_s), loads + 1);
        QTRY_COMPARE(texts(f.items(), u"memberStatus"_s).value(0), u"REMOVED"_s);
    }

    // An exit request while a compact section route is open above the organisation: both
    // freeze, the owner pops the section route and then its own.
    void exitRequestClosesOwnedRoutes()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kCompact);
        serveChoir(f, Json::array({namedMember(7, "Anna", "OWNER", "ACCEPTED")}));
        QVERIFY(settle(f.organizations().future()).value);
        // The scene is the navigation stack itself. Its depth counts the harness's first page as
        // 1, the organisation as 2 and a section route above it as 3.
        auto *stack = f.scene();
        QMetaObject::invokeMethod(stack, "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        QTRY_VERIFY(findVisibleItem(stack, u"overview-members:3"_s));
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_overview_compact.png"_s);
        // In the compact layout this opens the members as a route of their own, which gives the
        // two stacked routes the exit has to close.
        click(f.view, findVisibleItem(stack, u"overview-members:3"_s));
        QTRY_COMPARE(stack->property("depth").toInt(), 3);
        QTRY_COMPARE(texts(stack, u"memberName"_s), QStringList{u"Anna"_s});
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_members_compact.png"_s);
        // The request names organisation 3, and both of its routes go: the depth falls from 3 to
        // 1, leaving the first page.
        f.container().notifier(organizationExitNavigationProvider).request(3);
        f.registry.settle();
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        // Another organisation's request changes nothing.
        QMetaObject::invokeMethod(stack, "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        // The earlier request for 3 is used up: a route opened for the same organisation
        // afterwards stays.
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        f.container().notifier(organizationExitNavigationProvider).request(99);
        f.registry.settle();
        // The depth is 2 already, so the test has to let time pass before the comparison means
        // that nothing was closed.
        proveNothingHappensFor(50);
        QCOMPARE(stack->property("depth").toInt(), 2);
    }

    // The first route of its navigator never pops itself; the screen still freezes.
    void firstRouteNeverPopsItself()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        serveChoir(f, Json::array({namedMember(7, "Anna", "OWNER", "ACCEPTED")}));
        QVERIFY(settle(f.organizations().future()).value);
        auto *stack = f.scene();
        // Empties the stack, so that the organisation becomes its first route at depth 1 instead
        // of lying on the harness page.
        QMetaObject::invokeMethod(stack, "clear");
        QMetaObject::invokeMethod(stack, "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QTRY_VERIFY(findVisibleItem(stack, u"overview-members:3"_s));
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_overview_large.png"_s);
        f.service.on(u"PUT"_s, u"/organization/3/members/7"_s, FakeReply::noAnswer());
        // The request comes before the organisation is dropped from the cache, because it is what
        // freezes the screen. In the other order the screen could already have turned to its
        // error.
        f.container().notifier(organizationExitNavigationProvider).request(3);
        f.organizations().removeCachedOrganization(3);
        f.registry.settle();
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        // Frozen: still the organisation, not "no organisation found".
        QVERIFY(findVisibleItem(stack, u"overview-members:3"_s));
        // The overview and the error would exclude each other; checking both shows that the frozen
        // content is still the one on display.
        QVERIFY(!findVisibleItem(stack, u"organizationScreenError"_s));
    }

    // The system back on a compact layout: a section route leaves at once; an organisation
    // route showing a section (the window shrank) returns to the overview first.
    void systemBackOnCompactLayouts_data()
    {
        QTest::addColumn<bool>("isSectionRoute");
        // Lists the section seen after each Escape that leaves the route open. A section route
        // closes on the first press and so yields none.
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("section route") << true << QStringList{};
        QTest::newRow("own route") << false << QStringList{u"overview"_s};
    }
    void systemBackOnCompactLayouts()
    {
        QFETCH(bool, isSectionRoute);
        QFETCH(QStringList, sections);
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kCompact);
        serveChoir(f, Json::array({namedMember(7, "Anna", "OWNER", "ACCEPTED")}));
        QVERIFY(settle(f.organizations().future()).value);
        auto *stack = f.scene();
        // Both rows open on the members section; they differ in whether the route belongs to the
        // section or to the organisation, and access loss is handled by the latter.
        QMetaObject::invokeMethod(
            stack, "pushOrganization",
            Q_ARG(QVariant, props({{u"organizationId"_s, 3},
                                   {u"section"_s, u"members"_s},
                                   {u"isSectionRoute"_s, isSectionRoute},
                                   {u"closesOnAccessLoss"_s, !isSectionRoute}})));
        QTRY_COMPARE(texts(stack, u"memberName"_s), QStringList{u"Anna"_s});
        auto *screen = findVisibleItem(stack, u"organizationScreen"_s);
        // Key events go to the item with focus, so an Escape sent before this would miss the
        // screen.
        QTRY_VERIFY(screen->hasActiveFocus());
        QStringList shown;
        // For the organisation's own route the first Escape leaves depth 2 and records "overview",
        // and the second brings the depth to 1 and ends the loop. The limit of three turns a back
        // that never leaves into a failed comparison instead of an endless loop.
        while (stack->property("depth").toInt() == 2 && shown.size() < 3) {
            QTest::keyClick(&f.view, Qt::Key_Escape);
            // Read right after the key with no wait, so a route counts as closed only if its pop
            // has already changed the depth.
            if (stack->property("depth").toInt() == 2)
                shown.append(screenStateOf(screen)->property("section").toString());
        }
        QCOMPARE(shown, sections);
        QCOMPARE(stack->property("depth").toInt(), 1);
    }

    // While busy (the presentation panel at work, or the organisation's media as the media
    // area reports it), section choices and back do nothing; once idle they work again. Both
    // in one turn is what an upload from the panel does: the screen's busy binding then reads
    // a media state that changed in the same turn.
    void busyScreenIgnoresEverything_data()
    {
        // Two independent sources of busy. The last row switches both on, which is the case where
        // one changes while the other is being read.
        QTest::addColumn<bool>("fromPanel");
        QTest::addColumn<bool>("fromMedia");
        QTest::newRow("presentation panel") << true << false;
        QTest::newRow("presentation media") << false << true;
        QTest::newRow("both in one turn") << true << true;
    }
    void busyScreenIgnoresEverything()
    {
        QFETCH(bool, fromPanel);
        QFETCH(bool, fromMedia);
        OrganizationNeighboursPort port;
        // Watching, rather than reading once, makes the screen follow later changes. For another
        // organisation the left side is already false and the provider is not watched at all.
        port.mediaBusy = [](Ref &ref, qint64 organizationId) {
            return organizationId == 3 && ref.watch(mediaBusyProvider);
        };
        // The override goes in with the fixture's construction, so the port is in place before any
        // screen asks for it.
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kCompact,
                        {organizationNeighboursPortProvider.overrideWithValue(port)});
        serveChoir(f, Json::array({namedMember(7, "Anna", "OWNER", "ACCEPTED")}));
        QVERIFY(settle(f.organizations().future()).value);
        auto *stack = f.scene();
        QMetaObject::invokeMethod(stack, "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        QTRY_VERIFY(findVisibleItem(stack, u"overview-members:3"_s));
        // The test talks to the screen's state object directly, as back and select report an
        // outcome that cannot be seen on screen.
        QObject *state = screenStateOf(findVisibleItem(stack, u"organizationScreen"_s));
        QVERIFY(state);
        // Media first, then the panel, with no event loop turn between them. That makes the last
        // row a change of both in one turn.
        const auto setBusy = [&](bool busy) {
            if (fromMedia)
                f.container().notifier(mediaBusyProvider).set(busy);
            if (fromPanel)
                state->setProperty("presentationBusy", busy);
        };
        setBusy(true);
        // The combined flag has to be up before the click; otherwise the click could still be
        // accepted.
        QTRY_VERIFY(state->property("busy").toBool());
        f.letTransitionsRun();
        click(f.view, findVisibleItem(stack, u"overview-members:3"_s));
        // A push would show up only later, so the depth is compared after a wait.
        proveNothingHappensFor(100);
        QCOMPARE(stack->property("depth").toInt(), 2);
        QString outcome;
        // A call that did not go through would leave outcome empty here, which also differs from
        // "none".
        QMetaObject::invokeMethod(state, "back", Q_RETURN_ARG(QString, outcome), Q_ARG(bool, true),
                                  Q_ARG(bool, true));
        QCOMPARE(outcome, u"none"_s);
        QMetaObject::invokeMethod(state, "select", Q_RETURN_ARG(QString, outcome),
                                  Q_ARG(QString, u"locations"_s), Q_ARG(bool, false));
        QCOMPARE(outcome, u"none"_s);
        // Confirms that the refused choice changed no state besides reporting "none".
        QCOMPARE(state->property("section").toString(), u"overview"_s);
        setBusy(false);
        QTRY_VERIFY(!state->property("busy").toBool());
        // The same click as before now opens the section. This shows that the first one was
        // ignored for being busy and did not simply miss the card.
        click(f.view, findVisibleItem(stack, u"overview-members:3"_s));
        QTRY_COMPARE(stack->property("depth").toInt(), 3);
    }

    // Side by side, the members card (with its invite action) and the locations card
    // (without one) take the same height.
    void overviewCardsInOneRowShareTheirHeight()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        serveChoir(f, Json::array({namedMember(7, "Anna", "OWNER", "ACCEPTED")}));
        QVERIFY(settle(f.organizations().future()).value);
        QMetaObject::invokeMethod(f.scene(), "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        // The invite action belongs to what makes the members card taller, so heights are compared
        // once it is there.
        QTRY_VERIFY(findVisibleItem(f.items(), u"overviewCardAction"_s));
        f.letTransitionsRun();
        auto *members = findVisibleItem(f.items(), u"overview-members:3"_s);
        auto *locations = findVisibleItem(f.items(), u"overview-locations:3"_s);
        // Equal y shows that the cards really lie in one row; equal heights alone would also pass
        // for cards below each other.
        QCOMPARE(members->y(), locations->y());
        QCOMPARE(members->height(), locations->height());
    }

    // A member leaves from the overview the account shows (a screen that is no route of its
    // own, so it stays, frozen, while the membership goes): the status is sent as left, the
    // organisation leaves the list, and nothing fails on the way.
    void memberLeavesFromTheAccountOverview()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        // Owned by user 1, so the signed-in user 7 is an ordinary member who may leave.
        Json band = organizationJson(3, 1, u"Band"_s);
        f.service.on(u"GET"_s, u"/organization"_s,
                     FakeReply::json(200, envelope(Json::array({band}))));
        f.service.on(u"GET"_s, u"/organization/3/members"_s,
                     FakeReply::json(200, envelope(Json::array(
                                              {namedMember(1, "Otto", "OWNER", "ACCEPTED"),
                                               namedMember(7, "Anna", "MEMBER", "ACCEPTED")}))));
        f.service.on(u"GET"_s, u"/venue"_s, FakeReply::json(200, envelope(Json::array())));
        QVERIFY(settle(f.organizations().future()).value);
        // pushSection shows the overview inside the account section, not as an organisation route,
        // so no route closes when the membership ends.
        QMetaObject::invokeMethod(f.scene(), "pushSection",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        QTRY_VERIFY(findVisibleItem(f.items(), u"overview-exit-organization"_s));
        // Waits until the overview is filled from the first answers, because those are replaced
        // next.
        QTRY_VERIFY(findVisibleItem(f.items(), u"overview-my-permissions"_s));
        f.letTransitionsRun();
        f.service.on(u"PUT"_s, u"/organization/3/members/7"_s,
                     FakeReply::json(200, envelope(namedMember(7, "Anna", "MEMBER", "LEFT"))));
        // After leaving, the organisation is no longer listed and its members answer 403. A late
        // request for them must not surface as an error, which the empty toast text checks.
        f.service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, envelope(Json::array())));
        f.service.on(u"GET"_s, u"/organization/3/members"_s, FakeReply::json(403, Json::object()));
        click(f.view, findVisibleItem(f.items(), u"overview-exit-organization"_s));
        QTRY_VERIFY(findVisibleItem(f.items(), u"dialogPrimaryButton"_s));
        f.letTransitionsRun();
        f.pressPrimary();
        QTRY_COMPARE(f.service.count(u"PUT"_s, u"/organization/3/members/7"_s), 1);
        QCOMPARE(
            dumped(f.service.requests(u"PUT"_s, u"/organization/3/members/7"_s).first().json()),
            dumped((Json{{"status", "LEFT"}})));
        // The list drops the organisation after the stored status, so this is awaited and the
        // toast is looked at afterwards.
        QTRY_VERIFY(f.listedIds().isEmpty());
        f.letTransitionsRun();
        f.registry.settle();
        QCOMPARE(f.toastText(), QString());
        // The name is still on display although the list is empty: the overview keeps its last
        // content while frozen.
        QCOMPARE(texts(f.items(), u"overviewName"_s), QStringList{u"Band"_s});
    }

    // The invitation the user came for is scrolled into view, 5 % below the top; in hidden
    // content nothing moves until it shows again.
    void invitationTargetScrollsIntoView_data()
    {
        QTest::addColumn<bool>("hiddenFirst");
        QTest::newRow("shown") << false;
        QTest::newRow("hidden first") << true;
    }
    void invitationTargetScrollsIntoView()
    {
        QFETCH(bool, hiddenFirst);
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kCompact);
        f.loadOrganizations({});
        Json invitations = Json::array();
        // Eight cards with ids 31 to 38 and organisations 11 to 18. The wanted one, 34, is the
        // fourth, so there are cards before it to scroll past and cards after it to fill the view.
        for (qint64 id = 31; id <= 38; ++id)
            invitations.push_back(invitationJson(id, id - 20, "Band", "PENDING"));
        f.service.on(u"GET"_s, u"/user/me/invitations"_s, FakeReply::json(200, page(invitations)));
        // Loaded before the section is pushed, so the target is already known when the section
        // looks for it.
        QVERIFY(settle(f.container().notifier(userInvitationsProvider).future()).value);
        QMetaObject::invokeMethod(f.scene(), "pushSection",
                                  Q_ARG(QVariant, props({{u"invitationId"_s, 34}})));
        auto *section = findVisibleItem(f.items(), u"accountOrganizationsSection"_s);
        QVERIFY(section);
        auto *content = findItem(section, u"profileOrganizationsContent"_s);
        QVERIFY(content);
        if (hiddenFirst) {
            // Hidden before the transitions get to run. The position must still be 0 afterwards,
            // and the scroll has to follow once the section shows again.
            section->setVisible(false);
            f.letTransitionsRun();
            QCOMPARE(content->property("contentY").toReal(), 0.0);
            section->setVisible(true);
        }
        QTRY_COMPARE(visibleItems(section, u"invitationCard"_s).size(), 8);
        f.letTransitionsRun();
        QQuickItem *target = nullptr;
        // All cards carry the same organisation name, so the target is told apart by the id of its
        // invitation.
        for (QQuickItem *card : visibleItems(content, u"invitationCard"_s)) {
            if (card->property("invitation").toMap().value(u"id"_s).toLongLong() == 34)
                target = card;
        }
        QVERIFY(target);
        // Shows that a scroll took place, as the position check alone could pass for a card that
        // lay there from the start.
        QTRY_VERIFY(content->property("contentY").toReal() > 0);
        // The position is measured against the view, not the scrolled content. For a view 700 high
        // the card's top belongs at 35. Both sides are rounded, since positions may fall between
        // whole pixels.
        QTRY_COMPARE(qRound(target->mapToItem(content, QPointF()).y()),
                     qRound(0.05 * content->height()));
        saveScreenshot(f.view.grabWindow(), u"organization_invitation_target_compact.png"_s);
    }

    void sectionsOnLargeLayouts_data()
    {
        // The value becomes part of the navigation item's object name and of the screenshot's file
        // name, so it has to match the name used in QML.
        QTest::addColumn<QString>("section");
        QTest::newRow("locations") << u"locations"_s;
        QTest::newRow("presentation") << u"presentation"_s;
    }
    void sectionsOnLargeLayouts()
    {
        QFETCH(QString, section);
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        serveChoir(f, Json::array({namedMember(7, "Anna", "OWNER", "ACCEPTED")}));
        QVERIFY(settle(f.organizations().future()).value);
        QMetaObject::invokeMethod(f.scene(), "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        QTRY_VERIFY(findVisibleItem(f.items(), u"organizationSection_"_s + section));
        click(f.view, findVisibleItem(f.items(), u"organizationSection_"_s + section));
        // Each section is recognised by what it shows here: the locations are empty because
        // serveChoir() answers with no venues.
        const QString shown =
            section == u"locations"_s ? u"emptyLocationsPlaceholder"_s : u"presentationComing"_s;
        QTRY_VERIFY(findVisibleItem(f.items(), shown));
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_"_s + section + u"_large.png"_s);
    }

    // Each venue is a card across the section with its name and address.
    void locationsShowTheirVenues()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        serveChoir(f, Json::array({namedMember(7, "Anna", "OWNER", "ACCEPTED")}));
        // A null address leaves the key out, as for the second venue, so a card without an address
        // is covered too.
        const auto venue = [](qint64 id, const char *name, const char *address) {
            Json json{{"id", id},
                      {"name", name},
                      {"organization_id", 3},
                      {"created_at", "2024-01-01T00:00:00Z"},
                      {"updated_at", "2024-01-01T00:00:00Z"}};
            if (address)
                json["address"] = address;
            return json;
        };
        // Has to follow serveChoir(), which registers an empty venue list for the same path.
        f.service.on(u"GET"_s, u"/venue"_s,
                     FakeReply::json(
                         200, envelope(Json::array({venue(1, "St. Columba Church", "12 Abbey Lane"),
                                                    venue(2, "Parish Hall", nullptr)}))));
        QVERIFY(settle(f.organizations().future()).value);
        QMetaObject::invokeMethod(f.scene(), "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        QTRY_VERIFY(findVisibleItem(f.items(), u"organizationSection_locations"_s));
        click(f.view, findVisibleItem(f.items(), u"organizationSection_locations"_s));
        QTRY_COMPARE(visibleItems(f.items(), u"organizationVenueCard"_s).size(), 2);
        f.letTransitionsRun();
        const QList<QQuickItem *> cards = visibleItems(f.items(), u"organizationVenueCard"_s);
        // The limits are lower bounds for a card that spans the section of a 1200 wide window; the
        // measured size is printed when one fails.
        for (QQuickItem *card : cards) {
            QVERIFY2(card->width() > 400, qPrintable(QString::number(card->width())));
            QVERIFY2(card->height() >= 64, qPrintable(QString::number(card->height())));
        }
        QStringList shown;
        // Gathers the texts drawn inside the first card. Items without a text property read as
        // empty and drop out, and so does a label squeezed to zero width.
        visitItems(cards.first(), [&shown](QQuickItem *item) {
            if (item->isVisible() && item->width() > 0 &&
                !item->property("text").toString().isEmpty())
                shown.append(item->property("text").toString());
        });
        // Looks for the expected texts among all of them, so further labels on the card do no
        // harm. On failure the message lists what was found.
        QVERIFY2(shown.contains(u"St. Columba Church"_s), qPrintable(shown.join(u'|')));
        QVERIFY2(shown.contains(u"12 Abbey Lane"_s), qPrintable(shown.join(u'|')));
        saveScreenshot(f.view.grabWindow(), u"organization_venues_large.png"_s);
    }

private:
    // Searches the direct QObject children, since the state is no visual item. The screen must not
    // be null; the result is null when no child matches.
    static QObject *screenStateOf(QQuickItem *screen)
    {
        for (QObject *child : screen->children()) {
            // The name is searched for inside the class name because the QML engine adds a suffix
            // of its own to types written in QML.
            if (QByteArray(child->metaObject()->className()).contains("OrganizationScreenState"))
                return child;
        }
        return nullptr;
    }
    // Clicks the actions button of the first visible row with exactly this name. The button is
    // looked up inside the row, as every row may have one; callers then wait for the menu entry
    // they need.
    void openMenuOf(ScreenFixture &f, const QString &name)
    {
        for (QQuickItem *row : visibleItems(f.items(), u"organizationMemberRow"_s)) {
            if (findVisibleItem(row, u"memberName"_s)->property("text").toString() == name) {
                click(f.view, findVisibleItem(row, u"memberActionsButton"_s));
                return;
            }
        }
        QFAIL("no such member row");
    }
};

// Unlike the filter test this needs a GUI application, as the fixtures open a real Qt Quick
// window.
QTEST_MAIN(TestOrganizationScreens)
#include "test_organization_screens.moc"
