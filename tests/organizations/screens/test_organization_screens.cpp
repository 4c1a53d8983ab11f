#include "core/date_formatting.h"
#include "features/auth/application/user_invitations_notifier.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "screen_fixture.h"
#include "theme/app_fonts.h"
#include "theme/theme_holders.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Melodeck_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_CorePlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_OrganizationsPlugin)

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr QSize kCompact{420, 820};
constexpr QSize kLarge{1200, 820};

Json invitationJson(qint64 id, qint64 organizationId, const char *name, const char *status,
                    const char *joinedAt = nullptr)
{
    Json invitation{
        {"id", id},     {"organization_id", organizationId}, {"organization_name", name},
        {"user_id", 7}, {"email", "ana@example.com"},        {"status", status}};
    if (joinedAt)
        invitation["joined_at"] = joinedAt;
    return invitation;
}

// Screen properties, made before Q_ARG sees their commas.
QVariant props(std::initializer_list<std::pair<QString, QVariant>> values)
{
    QVariantMap map;
    for (const auto &[key, value] : values)
        map.insert(key, value);
    return map;
}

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
    Json choir = organizationJson(3, 7, u"Choir"_s);
    choir["member_count"] = 12;
    f.service.on(u"GET"_s, u"/organization"_s,
                 FakeReply::json(200, envelope(Json::array({choir}))));
    f.service.on(u"GET"_s, u"/organization/3/members"_s, FakeReply::json(200, envelope(members)));
    f.service.on(u"GET"_s, u"/venue"_s, FakeReply::json(200, envelope(Json::array())));
}

} // namespace

// The organisation screens against the fake service, headless.
class TestOrganizationScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        registerAppFonts();
        registerThemeHolders();
        installQmlWarningCollector();
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    void init() { qmlWarnings().clear(); }
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    // Decline: the card turns declined, dated today, with clear; clearing sends nothing.
    void declineThenClear()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        f.loadOrganizations({});
        f.service.on(
            u"GET"_s, u"/user/me/invitations"_s,
            FakeReply::json(
                200,
                page(Json::array(
                    {invitationJson(31, 8, "Riverside Band", "PENDING", "2024-03-01T10:00:00Z"),
                     invitationJson(32, 9, "Old Choir", "CANCELED", "2024-02-01T10:00:00Z")}))));
        f.service.on(u"PUT"_s, u"/organization/8/members/7"_s,
                     FakeReply::json(200, envelope(memberJson(8, 7, "MEMBER", "DECLINED"))));
        QMetaObject::invokeMethod(f.scene(), "pushOrganizations");
        QTRY_COMPARE(visibleItems(f.items(), u"invitationCard"_s).size(), 2);
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organizations_screen_large.png"_s);
        click(f.view, findVisibleItem(f.items(), u"invitationDecline"_s));
        QTRY_VERIFY(findVisibleItem(f.items(), u"dialogPrimaryButton"_s));
        f.letTransitionsRun();
        f.pressPrimary();
        const QString today = toFormattedShortDate(f.registry.clock.now().toLocalTime(),
                                                   Translator::instance().intlLocaleName());
        QTRY_COMPARE(texts(f.items(), u"invitationStatusLabel"_s),
                     (QStringList{u"DECLINED"_s, u"CANCELED"_s}));
        QVERIFY(texts(f.items(), u"invitationMetadata"_s).contains(u"Declined "_s + today));
        QTRY_COMPARE(f.service.count(u"PUT"_s, u"/organization/8/members/7"_s), 1);
        QCOMPARE(
            dumped(f.service.requests(u"PUT"_s, u"/organization/8/members/7"_s).first().json()),
            dumped((Json{{"status", "DECLINED"}})));
        QTRY_COMPARE(visibleItems(f.items(), u"invitation-clear-action"_s).size(), 2);
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_invitations_settled.png"_s);
        const int requests = int(f.service.requests().size());
        click(f.view, visibleItems(f.items(), u"invitation-clear-action"_s).first());
        f.letTransitionsRun();
        QTRY_COMPARE(visibleItems(f.items(), u"invitationCard"_s).size(), 1);
        QCOMPARE(int(f.service.requests().size()), requests);
    }

    // A refused decline puts the invitation back where it was, pending, with its buttons.
    void failedDeclineReturnsToItsPlace()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kCompact);
        f.loadOrganizations({});
        f.service.on(
            u"GET"_s, u"/user/me/invitations"_s,
            FakeReply::json(200, page(Json::array({invitationJson(31, 8, "First", "PENDING"),
                                                   invitationJson(32, 9, "Second", "PENDING")}))));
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
        QTRY_COMPARE(f.toastText(), u"Something went wrong on our side. Please try again later."_s);
        auto &invitations = f.container().notifier(userInvitationsProvider);
        QTRY_COMPARE(invitations.state().valueOrNull()->first().id(), qint64(31));
        QCOMPARE(invitations.state().valueOrNull()->first().status(), MemberStatus::pending);
        QTRY_VERIFY(visibleItems(f.items(), u"invitationDecline"_s).first()->isEnabled());
    }

    // The owner's view of the members: sorted, a cancelled invitation turns canceled before
    // the reload, an ended row is cleared without a question.
    void membersSection()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        serveChoir(f, Json::array({namedMember(4, "Carl", "MEMBER", "ACCEPTED"),
                                   namedMember(3, "bob", "MEMBER", "PENDING"),
                                   namedMember(7, "Anna", "OWNER", "ACCEPTED"),
                                   namedMember(5, "Zed", "MEMBER", "LEFT")}));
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
        f.service.on(u"GET"_s, u"/organization/3/members"_s, FakeReply::noAnswer());
        openMenuOf(f, u"bob"_s);
        QTRY_VERIFY(findVisibleWith(f.items(), "text", u"Cancel invitation"_s));
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_member_menu.png"_s);
        click(f.view, findVisibleWith(f.items(), "text", u"Cancel invitation"_s));
        QTRY_VERIFY(findVisibleItem(f.items(), u"dialogPrimaryButton"_s));
        f.letTransitionsRun();
        f.pressPrimary();
        QTRY_COMPARE(texts(f.items(), u"memberStatus"_s).value(0), u"CANCELED"_s);

        // Zed left: clearing asks nothing.
        f.service.on(u"DELETE"_s, u"/organization/3/members/5"_s,
                     FakeReply::json(200, envelope(Json::object())));
        f.letTransitionsRun();
        openMenuOf(f, u"Zed"_s);
        QTRY_VERIFY(findVisibleWith(f.items(), "text", u"Remove from list"_s));
        f.letTransitionsRun();
        click(f.view, findVisibleWith(f.items(), "text", u"Remove from list"_s));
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
        f.service.on(u"PUT"_s, u"/organization/3/members/4"_s,
                     FakeReply::json(200, envelope(namedMember(4, "Carl", "MEMBER", "REMOVED"))));
        f.service.on(u"DELETE"_s, u"/organization/3/members/4"_s,
                     FakeReply::json(500, Json::object()));
        QMetaObject::invokeMethod(
            f.scene(), "pushOrganization",
            Q_ARG(QVariant, props({{u"organizationId"_s, 3}, {u"section"_s, u"members"_s}})));
        QTRY_COMPARE(texts(f.items(), u"memberName"_s), (QStringList{u"Anna"_s, u"Carl"_s}));
        const int loads = f.service.count(u"GET"_s, u"/organization/3/members"_s);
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
        auto *stack = f.scene();
        QMetaObject::invokeMethod(stack, "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        QTRY_VERIFY(findVisibleItem(stack, u"overview-members:3"_s));
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_overview_compact.png"_s);
        click(f.view, findVisibleItem(stack, u"overview-members:3"_s));
        QTRY_COMPARE(stack->property("depth").toInt(), 3);
        QTRY_COMPARE(texts(stack, u"memberName"_s), QStringList{u"Anna"_s});
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_members_compact.png"_s);
        f.container().notifier(organizationExitNavigationProvider).request(3);
        f.registry.settle();
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        // Another organisation's request changes nothing.
        QMetaObject::invokeMethod(stack, "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        f.container().notifier(organizationExitNavigationProvider).request(99);
        f.registry.settle();
        QTest::qWait(50);
        QCOMPARE(stack->property("depth").toInt(), 2);
    }

    // The first route of its navigator never pops itself; the screen still freezes.
    void firstRouteNeverPopsItself()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kLarge);
        serveChoir(f, Json::array({namedMember(7, "Anna", "OWNER", "ACCEPTED")}));
        QVERIFY(settle(f.organizations().future()).value);
        auto *stack = f.scene();
        QMetaObject::invokeMethod(stack, "clear");
        QMetaObject::invokeMethod(stack, "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QTRY_VERIFY(findVisibleItem(stack, u"overview-members:3"_s));
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_overview_large.png"_s);
        f.service.on(u"PUT"_s, u"/organization/3/members/7"_s, FakeReply::noAnswer());
        f.container().notifier(organizationExitNavigationProvider).request(3);
        f.organizations().removeCachedOrganization(3);
        f.registry.settle();
        QTest::qWait(50);
        QCOMPARE(stack->property("depth").toInt(), 1);
        // Frozen: still the organisation, not "no organisation found".
        QVERIFY(findVisibleItem(stack, u"overview-members:3"_s));
        QVERIFY(!findVisibleItem(stack, u"organizationScreenError"_s));
    }

    // While busy, section choices, back and close requests do nothing.
    void busyScreenIgnoresEverything()
    {
        ScreenFixture f(u"OrganizationScreensHarness.qml"_s, kCompact);
        serveChoir(f, Json::array({namedMember(7, "Anna", "OWNER", "ACCEPTED")}));
        QVERIFY(settle(f.organizations().future()).value);
        auto *stack = f.scene();
        QMetaObject::invokeMethod(stack, "pushOrganization",
                                  Q_ARG(QVariant, props({{u"organizationId"_s, 3}})));
        QTRY_VERIFY(findVisibleItem(stack, u"overview-members:3"_s));
        QObject *state = nullptr;
        for (QObject *child : findVisibleItem(stack, u"organizationScreen"_s)->children()) {
            if (QByteArray(child->metaObject()->className()).contains("OrganizationScreenState"))
                state = child;
        }
        QVERIFY(state);
        state->setProperty("presentationBusy", true);
        f.letTransitionsRun();
        click(f.view, findVisibleItem(stack, u"overview-members:3"_s));
        QTest::qWait(100);
        QCOMPARE(stack->property("depth").toInt(), 2);
        QString outcome;
        QMetaObject::invokeMethod(state, "back", Q_RETURN_ARG(QString, outcome), Q_ARG(bool, true),
                                  Q_ARG(bool, true));
        QCOMPARE(outcome, u"none"_s);
        QMetaObject::invokeMethod(state, "select", Q_RETURN_ARG(QString, outcome),
                                  Q_ARG(QString, u"locations"_s), Q_ARG(bool, false));
        QCOMPARE(outcome, u"none"_s);
        QCOMPARE(state->property("section").toString(), u"overview"_s);
    }

    void sectionsOnLargeLayouts_data()
    {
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
        const QString shown =
            section == u"locations"_s ? u"emptyLocationsPlaceholder"_s : u"presentationComing"_s;
        QTRY_VERIFY(findVisibleItem(f.items(), shown));
        f.letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_"_s + section + u"_large.png"_s);
    }

private:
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

QTEST_MAIN(TestOrganizationScreens)
#include "test_organization_screens.moc"
