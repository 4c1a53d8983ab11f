#include "../../tools/standin/standin_registry.h"
#include "components/app_toast_notifier.h"
#include "features/auth/application/user_invitations_notifier.h"
#include "idle_frames.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "screen_test_support.h"
#include "screen_view.h"
#include "settle.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace melodeck::standin::test;
using namespace Qt::StringLiterals;

namespace {

const QString kMara = u"mara@melodeck.test"_s;
const QString kAda = u"ada@melodeck.test"_s;

// One user's running program: a registry signed in at the stand-in and a window of one page.
struct Program
{
    Program(StandinClient &service, const QString &email, const QString &page, QSize size)
        : registry(signedInRegistry(service, email))
    {
        registry->preferences->setString(u"auth_email"_s, email);
        registry->container->notifier(appToastProvider).attachHost();
        showScreen(view, *registry->container, QUrl(page), size);
    }

    QQuickItem *scene() { return view.rootObject(); }
    QQuickItem *items() { return view.contentItem(); }
    QQuickItem *item(const QString &name) { return findVisibleItem(items(), name); }
    void letTransitionsRun() { QVERIFY(melodeck::test::letTransitionsRun(*registry)); }

    std::unique_ptr<TestRegistry> registry;
    ScreenView view;
};

const QString kOrganizationScreens =
    u"qrc:/Melodeck/Organizations/OrganizationScreensHarness.qml"_s;
const QString kSetlistScreens = u"qrc:/Melodeck/Setlists/SetlistsGallery.qml"_s;

// The six rights of a member, all `granted` but set-list editing, which is `setlists`.
Json withRights(Json body, bool granted, bool setlists = false)
{
    for (const char *key : {"can_edit_organization", "can_edit_songs", "can_edit_songbooks",
                            "can_invite_members", "can_copy_out_of_organization"})
        body[key] = granted;
    body["can_edit_setlists"] = setlists;
    return body;
}

// The texts of the visible items named `objectName`, in tree order.
QStringList texts(QQuickItem *root, const QString &objectName)
{
    QStringList list;
    for (QQuickItem *item : visibleItems(root, objectName))
        list.append(item->property("text").toString());
    return list;
}

// The member rows on show, by name: their status line.
QMap<QString, QString> memberStatuses(QQuickItem *root)
{
    QMap<QString, QString> statuses;
    for (QQuickItem *row : visibleItems(root, u"organizationMemberRow"_s)) {
        const QVariantMap member = row->property("member").toMap();
        statuses.insert(member.value(u"displayName"_s).toString(),
                        member.value(u"statusText"_s).toString());
    }
    return statuses;
}

// The libraries the new set list dialog offers in its picker, once the dialog knows at least
// `known` of them (it opens on what the program holds and takes in what comes meanwhile);
// the picker and the dialog are closed again.
QStringList offeredOwners(Program &ada, int known)
{
    QMetaObject::invokeMethod(ada.scene(), "openForm", Q_ARG(QVariant, QVariantMap()));
    QQuickItem *dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = ada.item(u"createEditSetlistDialog"_s)); }))
        return {u"no dialog"_s};
    auto *form = dialog->property("formState").value<QObject *>();
    QTest::qWaitFor([&] {
        return !form->property("organizationsLoading").toBool() &&
               form->property("ownerOptions").toList().size() >= known;
    });
    ada.letTransitionsRun();
    click(ada.view, ada.item(u"setlistOwnerSelector"_s));
    QStringList titles;
    QTest::qWaitFor([&] {
        titles.clear();
        for (QQuickItem *option : visibleItems(ada.items(), u"setlistOwnerOption"_s))
            titles.append(option->property("title").toString());
        return !titles.isEmpty();
    });
    ada.letTransitionsRun();
    saveScreenshot(ada.view.grabWindow(), u"membership_owner_choices_%1.png"_s.arg(titles.size()));
    QTest::keyClick(&ada.view, Qt::Key_Escape);
    QTest::qWaitFor([&] { return !ada.item(u"setlistOwnerPicker"_s); });
    ada.letTransitionsRun();
    QTest::keyClick(&ada.view, Qt::Key_Escape);
    QTest::qWaitFor([&] { return !ada.item(u"createEditSetlistDialog"_s); });
    ada.letTransitionsRun();
    return titles;
}

} // namespace

// Two users of one stand-in, each in a program of their own: what one of them changes in an
// organisation reaches the other's running program, at the latest when the screen showing it
// opens again.
class TestMembershipChanges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
        m_service.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // Ada's organisations show the invitation Mara sent while Ada's program ran, and Mara's
    // member list shows Ada's acceptance, each once its page opens again.
    void anAcceptedInvitationReachesTheMemberList()
    {
        setUp();
        Program ada(*m_service, kAda, kOrganizationScreens, {1200, 820});
        QMetaObject::invokeMethod(ada.scene(), "pushOrganizations");
        QTRY_VERIFY(ada.item(u"emptyOrganizationCard"_s));
        QVERIFY(!ada.item(u"invitationCard"_s));
        QMetaObject::invokeMethod(ada.scene(), "popRoute");
        invite();

        Program mara(*m_service, kMara, kOrganizationScreens, {1200, 820});
        const QVariantMap members{{u"organizationId"_s, m_choir},
                                  {u"section"_s, u"members"_s},
                                  {u"closesOnAccessLoss"_s, true}};
        const auto openMembers = [&] {
            QMetaObject::invokeMethod(mara.scene(), "pushOrganization", Q_ARG(QVariant, members));
        };
        openMembers();
        QTRY_COMPARE(memberStatuses(mara.items()).value(u"Ada Quist"_s), u"INVITED"_s);

        // Ada accepts in her program.
        QMetaObject::invokeMethod(ada.scene(), "pushOrganizations");
        QTRY_VERIFY(ada.item(u"invitationAccept"_s));
        ada.letTransitionsRun();
        click(ada.view, ada.item(u"invitationAccept"_s));
        // The card leaves (its animation runs on the program's clock), the choir comes in.
        QTRY_VERIFY(ada.registry->container->notifier(userInvitationsProvider)
                        .state()
                        .valueOrNull()
                        ->isEmpty());
        ada.letTransitionsRun();
        QTRY_COMPARE(texts(ada.items(), u"homeOrganizationName"_s),
                     QStringList{u"St. Columba Choir"_s});

        // Mara, still on the choir's page, looks at its overview and its members again.
        mara.letTransitionsRun();
        click(mara.view, mara.item(u"organizationSection_overview"_s));
        QTRY_VERIFY(!mara.item(u"organizationMemberRow"_s));
        mara.letTransitionsRun();
        click(mara.view, mara.item(u"organizationSection_members"_s));
        QTRY_VERIFY(
            memberStatuses(mara.items()).value(u"Ada Quist"_s).startsWith(u"Member since"_s));
        mara.letTransitionsRun();
        saveScreenshot(mara.view.grabWindow(), u"membership_accepted_member_list.png"_s);

        // As does the choir's page opened anew.
        QMetaObject::invokeMethod(mara.scene(), "popRoute");
        openMembers();
        QTRY_VERIFY(
            memberStatuses(mara.items()).value(u"Ada Quist"_s).startsWith(u"Member since"_s));
    }

    // Ada, a member without rights, is offered the choir for a new set list once Mara lets
    // her edit its set lists, without a restart.
    void aGrantedRightReachesTheNewSetListDialog()
    {
        setUp();
        invite();
        const QString adaToken = m_service->accessToken(kAda);
        QCOMPARE(m_service
                     ->call("PUT", u"/organization/%1/members/%2"_s.arg(m_choir).arg(m_ada),
                            adaToken, Json{{"status", "ACCEPTED"}})
                     .status,
                 200);
        Program ada(*m_service, kAda, kSetlistScreens, {1240, 900});
        QCOMPARE(offeredOwners(ada, 1), QStringList{u"Personal"_s});

        const Answer granted = m_service->call(
            "PUT", u"/organization/%1/members/%2/permissions"_s.arg(m_choir).arg(m_ada),
            m_maraToken, withRights(Json::object(), false, true));
        QCOMPARE(granted.status, 200);
        QCOMPARE(offeredOwners(ada, 2), (QStringList{u"Personal"_s, u"St. Columba Choir"_s}));
    }

private:
    void setUp()
    {
        m_service = std::make_unique<StandinClient>();
        m_maraToken = m_service->accessToken(kMara);
        const Answer organizations = m_service->call("GET", u"/organization"_s, m_maraToken);
        for (const Json &organization : organizations.body["content"]) {
            if (organization["name"] == "St. Columba Choir")
                m_choir = organization["id"].get<qint64>();
        }
        QVERIFY(m_choir > 0);
    }
    // Mara, in a program of hers not shown here, invites Ada without any right.
    void invite()
    {
        const Answer invited =
            m_service->call("POST", u"/organization/%1/members"_s.arg(m_choir), m_maraToken,
                            withRights(Json{{"email", kAda.toStdString()}}, false));
        QCOMPARE(invited.status, 200);
        m_ada = invited.body["content"]["user_id"].get<qint64>();
    }

    std::unique_ptr<StandinClient> m_service;
    QString m_maraToken;
    qint64 m_choir = 0;
    qint64 m_ada = 0;
};

QTEST_MAIN(TestMembershipChanges)
#include "test_membership_changes.moc"
