/*
 * Runs the organisation dialogs against scripted HTTP replies and checks the requests sent, the
 * toast shown and the answer given. Each test builds its own ScreenFixture, which holds the
 * service, the view and the loaded organisations. Replies are registered with service.on() before
 * the step that needs them, then a function of the scene opens the dialog, and the inputs are
 * filled through form properties, typed keys or clicks. pressPrimary() submits. A successful save
 * answers the dialog, while a refused one leaves the form open with submitting back at false. QML
 * warnings collected during a test make cleanup() fail it.
 */
#include "idle_frames.h"
#include "screen_fixture.h"
#include "screen_test_case.h"
#include "test_images.h"

#include <QImage>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// Builds the service's JSON for a choir owned by user 7. A null logo leaves image_url as
// organizationJson() made it, while a string replaces it.
Json organizationWithLogo(qint64 id, const char *logo)
{
    Json organization = organizationJson(id, 7, u"Choir"_s);
    organization["organization_type"] = "CHOIR";
    if (logo)
        organization["image_url"] = logo;
    return organization;
}

// The same choir in the form the QML dialogs take. Name, type and owner have to agree with
// organizationWithLogo(), so that the dialog and the loaded list start from the same organisation.
QVariantMap organizationVariant(qint64 id, const QString &imageUrl = {})
{
    return {{u"id"_s, id},
            {u"name"_s, u"Choir"_s},
            {u"type"_s, u"CHOIR"_s},
            {u"imageUrl"_s, imageUrl},
            {u"ownerId"_s, 7}};
}

// A small real picture, as the crop step hands it over.
QByteArray jpeg()
{
    return filledImageBytes({8, 8}, Qt::darkCyan, "JPEG");
}

} // namespace

// The create, edit, invite, permission and deletion dialogs against the fake service.
class TestOrganizationDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    void init() { qmlWarnings().clear(); }
    // The fixture is a local of the test function and already gone when this runs, so warnings
    // from tearing down the view are caught as well.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    // Typed with spaces around and the type left alone: a band named without the spaces.
    void createSendsTrimmedNameAndBand()
    {
        ScreenFixture f(u"OrganizationsGallery.qml"_s);
        f.loadOrganizations({});
        f.service.on(u"POST"_s, u"/organization"_s,
                     FakeReply::json(201, envelope(organizationJson(5, 7, u"Riverside"_s))));
        QMetaObject::invokeMethod(f.scene(), "openCreate");
        QTRY_VERIFY(f.form(u"createOrganizationDialog"_s));
        letTransitionsRun();
        // No field is clicked first, so this also relies on the name field having the keyboard
        // focus once the dialog is open.
        typeText(f.view, u"  Riverside "_s);
        // The form keeps the text exactly as typed. The spaces may go only when the request is
        // built, which the body below shows. Waiting here also makes sure that every key has
        // arrived before the submit.
        QTRY_COMPARE(f.form(u"createOrganizationDialog"_s)->property("name").toString(),
                     u"  Riverside "_s);
        saveScreenshot(f.view.grabWindow(), u"organization_create_dialog.png"_s);
        f.pressPrimary();
        QTRY_VERIFY(f.answered());
        const auto sent = f.service.requests(u"POST"_s, u"/organization"_s);
        QCOMPARE(sent.size(), 1);
        // The whole body is compared as text, so a surplus key fails as surely as a wrong value.
        // BAND is the type the dialog starts with.
        QCOMPARE(dumped(sent.first().json()),
                 dumped((Json{{"name", "Riverside"}, {"organization_type", "BAND"}})));
        QCOMPARE(f.toastText(), u"The organization was created."_s);
        // The list was loaded empty and the scripted reply carries id 5, so the created
        // organisation must have been added to it.
        QCOMPARE(f.listedIds(), (QList<qint64>{5}));
    }

    // A refused create keeps the dialog open with its inputs and lets the user try again.
    void failedCreateKeepsTheDialog()
    {
        ScreenFixture f(u"OrganizationsGallery.qml"_s);
        f.loadOrganizations({});
        // A reply the client cannot read: the dialog's own fallback message.
        f.service.on(u"POST"_s, u"/organization"_s,
                     FakeReply::json(201, Json{{"unexpected", true}}));
        QMetaObject::invokeMethod(f.scene(), "openCreate");
        QTRY_VERIFY(f.form(u"createOrganizationDialog"_s));
        // The pointer is kept across the failure. Reading the inputs through it afterwards shows
        // that it is still the same form, not a reopened one with its values filled in again.
        QObject *form = f.form(u"createOrganizationDialog"_s);
        form->setProperty("name", u"Choir"_s);
        form->setProperty("type", u"CHOIR"_s);
        letTransitionsRun();
        f.pressPrimary();
        QTRY_COMPARE(f.toastText(), u"The organization could not be created."_s);
        // Waited for separately from the toast, since the two need not change in the same step.
        // canSubmit is read only after submitting has ended.
        QTRY_VERIFY(!form->property("submitting").toBool());
        QVERIFY(!f.answered());
        QCOMPARE(form->property("name").toString(), u"Choir"_s);
        QCOMPARE(form->property("type").toString(), u"CHOIR"_s);
        QVERIFY(form->property("canSubmit").toBool());
    }

    // Only the type changed: one PUT carrying the type alone and no logo request.
    void editOnlyTheType()
    {
        ScreenFixture f(u"OrganizationsGallery.qml"_s);
        f.service.on(
            u"GET"_s, u"/organization"_s,
            FakeReply::json(200, envelope(Json::array({organizationWithLogo(3, nullptr)}))));
        // The list has to be loaded before the dialog opens. settle() waits for the future, and a
        // false value here means that the scripted GET was not taken in.
        QVERIFY(settle(f.organizations().future()).value);
        f.service.on(u"PUT"_s, u"/organization/3"_s,
                     FakeReply::json(200, envelope(organizationWithLogo(3, nullptr))));
        QMetaObject::invokeMethod(f.scene(), "openEdit", Q_ARG(QVariant, organizationVariant(3)));
        QTRY_VERIFY(f.form(u"editOrganizationDialog"_s));
        QObject *form = f.form(u"editOrganizationDialog"_s);
        // An untouched form has nothing to save, and without a logo there is nothing to remove
        // either.
        QVERIFY(!form->property("hasChanges").toBool());
        QVERIFY(!form->property("canRemoveLogo").toBool());
        form->setProperty("type", u"SCHOOL"_s);
        letTransitionsRun();
        const QImage shot = f.view.grabWindow();
        saveScreenshot(shot, u"organization_edit_dialog.png"_s);
        // The placeholder is round: the corners of its square show the dialog, no tint.
        QQuickItem *preview = findVisibleItem(f.view.contentItem(), u"organizationLogoPreview"_s);
        QVERIFY(preview);
        // The grabbed image counts in device pixels while items use logical ones. At a ratio of 2,
        // the scene point (100, 50) is the pixel (200, 100); without the factor the samples would
        // be taken in the wrong place.
        const qreal ratio = shot.devicePixelRatio();
        const auto pixel = [&](QPointF local) {
            return shot.pixelColor((preview->mapToScene(local) * ratio).toPoint());
        };
        // x = -6 lies just left of the preview, so that pixel is the dialog's own background. The
        // point (10, 10) is inside the square but in its corner, and must look the same.
        QCOMPARE(pixel({10, 10}), pixel({-6, 72}));
        // The counterpart: (72, 20) must differ from the background, or a placeholder that is not
        // drawn at all would pass the corner check.
        QVERIFY(pixel({72, 20}) != pixel({-6, 72}));
        f.pressPrimary();
        QTRY_VERIFY(f.answered());
        QCOMPARE(f.service.requests(u"PUT"_s, u"/organization/3"_s).size(), 1);
        // Name and logo are unchanged and therefore left out. Sending them would still succeed
        // against the scripted reply, so only the body can show it.
        QCOMPARE(dumped(f.service.requests(u"PUT"_s, u"/organization/3"_s).first().json()),
                 dumped((Json{{"organization_type", "SCHOOL"}})));
        QCOMPARE(f.service.count(u"POST"_s, u"/organization/3/logo"_s), 0);
        QCOMPARE(f.service.count(u"DELETE"_s, u"/organization/3/logo"_s), 0);
    }

    // The logo has three states: the current one, a new pick, or removed. removeLogo() first drops
    // a pick if there is one, and only a call without a pick marks the current logo for removal.
    void editLogoChoices()
    {
        ScreenFixture f(u"OrganizationsGallery.qml"_s);
        // Not a server address, so nothing is fetched.
        const char *logo = "logos/3.png";
        f.service.on(u"GET"_s, u"/organization"_s,
                     FakeReply::json(200, envelope(Json::array({organizationWithLogo(3, logo)}))));
        QVERIFY(settle(f.organizations().future()).value);
        f.service.on(u"POST"_s, u"/organization/3/logo"_s,
                     FakeReply::json(200, envelope(organizationWithLogo(3, logo))));
        QMetaObject::invokeMethod(f.scene(), "openEdit",
                                  Q_ARG(QVariant, organizationVariant(3, QString::fromUtf8(logo))));
        QTRY_VERIFY(f.form(u"editOrganizationDialog"_s));
        QObject *form = f.form(u"editOrganizationDialog"_s);
        // Picked then reset: back to the current logo, nothing to save.
        QMetaObject::invokeMethod(form, "pickLogo", Q_ARG(QByteArray, jpeg()),
                                  Q_ARG(QString, u"a.jpg"_s));
        // The pick alone counts as a change, since name and type are still the loaded ones.
        QVERIFY(form->property("hasChanges").toBool());
        QMetaObject::invokeMethod(form, "removeLogo");
        // This call took back the pick, not the logo: nothing is marked as removed, and the
        // current logo can still be removed.
        QVERIFY(!form->property("hasChanges").toBool());
        QVERIFY(!form->property("logoRemoved").toBool());
        QVERIFY(form->property("canRemoveLogo").toBool());
        // Removed then picked: the pick replaces the removal, an upload and no delete.
        QMetaObject::invokeMethod(form, "removeLogo");
        // With no pick left, the same call now marks the logo itself, and there is nothing further
        // to remove.
        QVERIFY(form->property("logoRemoved").toBool());
        QVERIFY(!form->property("canRemoveLogo").toBool());
        QMetaObject::invokeMethod(form, "pickLogo", Q_ARG(QByteArray, jpeg()),
                                  Q_ARG(QString, u"b.jpg"_s));
        QVERIFY(!form->property("logoRemoved").toBool());
        letTransitionsRun();
        f.pressPrimary();
        QTRY_VERIFY(f.answered());
        // One upload replaces the old logo, so no delete goes before it. There is no PUT either,
        // because no field other than the logo was changed.
        QCOMPARE(f.service.count(u"POST"_s, u"/organization/3/logo"_s), 1);
        QCOMPARE(f.service.count(u"DELETE"_s, u"/organization/3/logo"_s), 0);
        QCOMPARE(f.service.count(u"PUT"_s, u"/organization/3"_s), 0);
    }

    // The update is stored, the upload fails: the dialog stays with the change pending, and
    // the next save repeats both steps.
    void failedUploadKeepsTheChangePending()
    {
        ScreenFixture f(u"OrganizationsGallery.qml"_s);
        f.service.on(
            u"GET"_s, u"/organization"_s,
            FakeReply::json(200, envelope(Json::array({organizationWithLogo(3, nullptr)}))));
        QVERIFY(settle(f.organizations().future()).value);
        // The PUT answers with the new name, so the list can show that the first step was stored
        // even though the save as a whole fails.
        Json renamed = organizationWithLogo(3, nullptr);
        renamed["name"] = "Chorus";
        f.service.on(u"PUT"_s, u"/organization/3"_s, FakeReply::json(200, envelope(renamed)));
        // The upload fails with an empty object, which carries no message of its own, so the toast
        // shows the general text for a server error.
        f.service.on(u"POST"_s, u"/organization/3/logo"_s, FakeReply::json(500, Json::object()));
        QMetaObject::invokeMethod(f.scene(), "openEdit", Q_ARG(QVariant, organizationVariant(3)));
        QTRY_VERIFY(f.form(u"editOrganizationDialog"_s));
        QObject *form = f.form(u"editOrganizationDialog"_s);
        form->setProperty("name", u"Chorus"_s);
        QMetaObject::invokeMethod(form, "pickLogo", Q_ARG(QByteArray, jpeg()),
                                  Q_ARG(QString, u"a.jpg"_s));
        letTransitionsRun();
        f.pressPrimary();
        QTRY_COMPARE(f.toastText(), u"Something went wrong on our side. Please try again later."_s);
        QTRY_VERIFY(!form->property("submitting").toBool());
        // Half a save does not count as an answer: the dialog stays open, and hasChanges stays
        // true so that the user can save again.
        QVERIFY(!f.answered());
        QVERIFY(form->property("hasChanges").toBool());
        // The stored name has already reached the list, although the dialog has reported a
        // failure.
        QCOMPARE(f.organizations().state().valueOrNull()->first().name(), u"Chorus"_s);
        f.pressPrimary();
        // The counts cover both saves, 1 + 1 for each request. The upload follows the update, so
        // once the second POST has been seen the second PUT must be there too and needs no
        // polling.
        QTRY_COMPARE(f.service.count(u"POST"_s, u"/organization/3/logo"_s), 2);
        QCOMPARE(f.service.count(u"PUT"_s, u"/organization/3"_s), 2);
    }

    // Each row gives the owner, the address as entered, the scripted reply, and then the number of
    // requests and the toast expected. The last two rows hold the same address once trimmed and
    // put in lower case. They differ in the owner, 7 against 99, which decides whether the dialog
    // refuses by itself or sends the invitation. A 201 is scripted for the refused row too, so a
    // request slipping through would succeed and be noticed.
    void inviteOutcomes_data()
    {
        QTest::addColumn<qint64>("ownerId");
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("toast");
        QTest::newRow("unknown address")
            << qint64(7) << u"Someone@Example.com "_s << 404 << u"User Not Found"_s << 1
            << u"Nobody uses Melodeck with this e-mail address yet."_s;
        QTest::newRow("owner invites themself")
            << qint64(7) << u" ANA@example.com"_s << 201 << QString() << 0
            << u"The group's owner is already a member."_s;
        QTest::newRow("member with the right invites their own address")
            << qint64(99) << u"ana@example.com"_s << 201 << QString() << 1
            << u"The invitation was sent."_s;
    }
    void inviteOutcomes()
    {
        QFETCH(qint64, ownerId);
        QFETCH(QString, email);
        QFETCH(int, status);
        QFETCH(QString, detail);
        QFETCH(int, sent);
        QFETCH(QString, toast);
        ScreenFixture f(u"OrganizationsGallery.qml"_s);
        f.service.on(u"GET"_s, u"/organization"_s,
                     FakeReply::json(200, envelope(Json::array({organizationJson(3, ownerId)}))));
        QVERIFY(settle(f.organizations().future()).value);
        // Only a 201 carries a member, here one with a pending invitation. The other replies put
        // their text under meta.message, where the service reports its errors.
        const Json reply = status == 201 ? envelope(memberJson(3, 12, "MEMBER", "PENDING"))
                                         : Json{{"meta", {{"message", detail.toStdString()}}}};
        f.service.on(u"POST"_s, u"/organization/3/members"_s, FakeReply::json(status, reply));
        QMetaObject::invokeMethod(f.scene(), "openAddMember", Q_ARG(QVariant, 3));
        QTRY_VERIFY(f.form(u"addMemberDialog"_s));
        QObject *form = f.form(u"addMemberDialog"_s);
        // The address goes in unnormalised, spaces and capitals included, because cleaning it up
        // is part of what is tested.
        form->setProperty("email", email);
        QMetaObject::invokeMethod(form, "setPermission", Q_ARG(QString, u"canEditSongs"_s),
                                  Q_ARG(bool, true));
        letTransitionsRun();
        if (sent == 0)
            saveScreenshot(f.view.grabWindow(), u"organization_add_member_dialog.png"_s);
        f.pressPrimary();
        QTRY_COMPARE(f.toastText(), toast);
        const auto requests = f.service.requests(u"POST"_s, u"/organization/3/members"_s);
        // For the owner's own address this is 0: the toast then comes from the dialog's check and
        // not from a reply.
        QCOMPARE(requests.size(), sent);
        if (sent)
            QCOMPARE(QString::fromStdString(requests.first().json().value("email", "")),
                     email.trimmed().toLower());
        // True only for a request that was sent and accepted: 404 with one request gives false,
        // 201 with none gives false, 201 with one gives true.
        QTRY_COMPARE(f.answered(), status == 201 && sent == 1);
    }

    // "Select all" is derived from the six single permissions: it sets them together, and turning
    // one off turns it off again while the other five stay on.
    void selectAllFollowsTheSix()
    {
        ScreenFixture f(u"OrganizationsGallery.qml"_s);
        // An empty permissions map stands for a member with no rights, so allSelected has to start
        // as false.
        QVariantMap member{
            {u"userId"_s, 12}, {u"displayName"_s, u"Bob"_s}, {u"permissions"_s, QVariantMap()}};
        QMetaObject::invokeMethod(f.scene(), "openEditPermissions", Q_ARG(QVariant, 3),
                                  Q_ARG(QVariant, member));
        QTRY_VERIFY(f.form(u"editMemberPermissionsDialog"_s));
        QObject *form = f.form(u"editMemberPermissionsDialog"_s);
        QVERIFY(!form->property("allSelected").toBool());
        letTransitionsRun();
        // The rows share the object name of their switch, so the row is looked up first and the
        // switch only inside it. Searching the whole window for the switch could hit another
        // row's.
        click(f.view, findVisibleItem(findVisibleItem(f.items(), u"permissionSelectAll"_s),
                                      u"permissionSwitch"_s));
        QTRY_VERIFY(form->property("allSelected").toBool());
        saveScreenshot(f.view.grabWindow(), u"organization_edit_permissions_dialog.png"_s);
        click(f.view, findVisibleItem(findVisibleItem(f.items(), u"permission_canEditSongs"_s),
                                      u"permissionSwitch"_s));
        // Waits for the derived flag to follow the click. After that the map is read directly to
        // see that one right went and another stayed.
        QTRY_VERIFY(!form->property("allSelected").toBool());
        QCOMPARE(form->property("permissions").toMap()[u"canEditSongs"_s].toBool(), false);
        QCOMPARE(form->property("permissions").toMap()[u"canInviteMembers"_s].toBool(), true);
        f.service.on(u"PUT"_s, u"/organization/3/members/12/permissions"_s,
                     FakeReply::json(200, envelope(memberJson(3, 12))));
        f.pressPrimary();
        QTRY_VERIFY(f.answered());
        // The save sends all six rights, with the refused one as an explicit false. A body listing
        // only the granted or the changed ones would not match.
        QCOMPARE(dumped(f.service.requests(u"PUT"_s, u"/organization/3/members/12/permissions"_s)
                            .first()
                            .json()),
                 dumped((Json{{"can_edit_organization", true},
                              {"can_edit_songs", false},
                              {"can_edit_songbooks", true},
                              {"can_edit_setlists", true},
                              {"can_invite_members", true},
                              {"can_copy_out_of_organization", true}})));
    }

    // A permission's row toggles from its label as from its switch: an invitation with "All
    // permissions" clicked on its words goes out with the rights.
    void aPermissionTogglesFromItsLabel()
    {
        ScreenFixture f(u"OrganizationsGallery.qml"_s);
        f.service.on(u"GET"_s, u"/organization"_s,
                     FakeReply::json(200, envelope(Json::array({organizationJson(3, 1)}))));
        QVERIFY(settle(f.organizations().future()).value);
        f.service.on(u"POST"_s, u"/organization/3/members"_s,
                     FakeReply::json(201, envelope(memberJson(3, 12, "MEMBER", "PENDING"))));
        QMetaObject::invokeMethod(f.scene(), "openAddMember", Q_ARG(QVariant, 3));
        QTRY_VERIFY(f.form(u"addMemberDialog"_s));
        QObject *form = f.form(u"addMemberDialog"_s);
        letTransitionsRun();
        // Focuses the address field first, since the keys typed next go to whichever item has the
        // focus.
        click(f.view, findVisibleItem(f.items(), u"inviteEmailField"_s));
        typeText(f.view, u"ada@melodeck.test"_s);
        // Clicks 40 units from the row's left edge at half its height, on the words and not on the
        // switch. mapToScene() turns the row's own coordinates into the window's, which
        // mouseClick() expects.
        const auto clickLabel = [&](const QString &row) {
            QQuickItem *item = findVisibleItem(f.items(), row);
            QVERIFY(item);
            QTest::mouseClick(&f.view, Qt::LeftButton, {},
                              item->mapToScene(QPointF(40, item->height() / 2)).toPoint());
        };
        // The order matters: everything is granted first and one right is then taken away. The
        // request must therefore show both kinds of click, five rights true and one false.
        clickLabel(u"permissionSelectAll"_s);
        QTRY_VERIFY(form->property("allSelected").toBool());
        clickLabel(u"permission_canEditSongs"_s);
        QTRY_VERIFY(!form->property("allSelected").toBool());
        saveScreenshot(f.view.grabWindow(), u"organization_invite_by_labels.png"_s);
        f.pressPrimary();
        QTRY_VERIFY(f.answered());
        const Json sent =
            f.service.requests(u"POST"_s, u"/organization/3/members"_s).first().json();
        QCOMPARE(QString::fromStdString(sent.value("email", "")), u"ada@melodeck.test"_s);
        // value() returns its second argument when the key is missing. Passing true here makes a
        // left-out right fail, so it has to be sent as false.
        QCOMPARE(sent.value("can_edit_songs", true), false);
        // The default is false this time, so a missing right fails as well. QVERIFY2 gets the key
        // as its message, which names the right that was not sent.
        for (const char *right :
             {"can_edit_organization", "can_edit_songbooks", "can_edit_setlists",
              "can_invite_members", "can_copy_out_of_organization"})
            QVERIFY2(sent.value(right, false), right);
    }

    void myPermissions()
    {
        ScreenFixture f(u"OrganizationsGallery.qml"_s);
        QMetaObject::invokeMethod(f.scene(), "openMyPermissions",
                                  Q_ARG(QVariant, f.scene()->property("sampleMember")));
        // The sample member holds one right, and the five denied ones below make up the six. Only
        // the first count is polled, because it also waits for the dialog to appear.
        QTRY_COMPARE(visibleItems(f.items(), u"grantedPermission"_s).size(), 1);
        QCOMPARE(visibleItems(f.items(), u"deniedPermission"_s).size(), 5);
        letTransitionsRun();
        saveScreenshot(f.view.grabWindow(), u"organization_my_permissions_dialog.png"_s);
    }

    // The comparison is exact: neither case nor surrounding spaces are forgiven, unlike the name
    // in the create dialog, which is trimmed.
    void deleteNeedsTheExactName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("lower case") << u"choir"_s << false;
        QTest::newRow("leading space") << u" Choir"_s << false;
        QTest::newRow("trailing space") << u"Choir "_s << false;
        QTest::newRow("exact") << u"Choir"_s << true;
    }
    void deleteNeedsTheExactName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        ScreenFixture f(u"OrganizationsGallery.qml"_s);
        QMetaObject::invokeMethod(f.scene(), "openDelete", Q_ARG(QVariant, u"Choir"_s));
        QTRY_VERIFY(findVisibleItem(f.items(), u"deleteOrganizationNameField"_s));
        letTransitionsRun();
        // Real key presses, so the spaces in " Choir" and "Choir " pass through the field just as
        // a user would enter them.
        typeText(f.view, typed);
        QQuickItem *dialog = findVisibleItem(f.items(), u"deleteOrganizationDialog"_s);
        QTRY_COMPARE(dialog->property("canDelete").toBool(), enabled);
        if (enabled)
            saveScreenshot(f.view.grabWindow(), u"organization_delete_dialog.png"_s);
        // Pressed in the disabled rows as well, to show that the button itself does nothing and
        // not just that canDelete is false.
        f.pressPrimary();
        if (enabled)
            QTRY_VERIFY(f.answered());
        // In the disabled rows answered is false all along, so a check right after the press would
        // prove little. The pause gives a wrong answer time to arrive.
        proveNothingHappensFor(100);
        QCOMPARE(f.answered(), enabled);
        if (enabled)
            QCOMPARE(f.result().toBool(), true);
    }

    // The close button answers false; a tap outside answers nothing.
    void deleteDialogDismissals()
    {
        ScreenFixture f(u"OrganizationsGallery.qml"_s);
        QMetaObject::invokeMethod(f.scene(), "openDelete", Q_ARG(QVariant, u"Choir"_s));
        QTRY_VERIFY(findVisibleItem(f.items(), u"dialogCloseButton"_s));
        letTransitionsRun();
        click(f.view, findVisibleItem(f.items(), u"dialogCloseButton"_s));
        QTRY_VERIFY(f.answered());
        // An invalid variant also converts to false, so the type is checked first. It separates an
        // explicit false from no answer, which is what the second half of the test expects.
        QCOMPARE(f.result().typeId(), QMetaType::Bool);
        QCOMPARE(f.result().toBool(), false);

        QMetaObject::invokeMethod(f.scene(), "openDelete", Q_ARG(QVariant, u"Choir"_s));
        QTRY_VERIFY(findVisibleItem(f.items(), u"deleteOrganizationDialog"_s));
        letTransitionsRun();
        // Window coordinates close to the top left corner, outside the dialog and on the area
        // behind it.
        QTest::mouseClick(&f.view, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(f.answered());
        QVERIFY(!f.result().isValid());
    }
};

// Qt Test runs the private slots in the order they are declared, and the ones ending in _data
// supply rows to their namesakes. No test here builds on an earlier one, so a single one can be
// run by name.
QTEST_MAIN(TestOrganizationDialogs)
#include "test_organization_dialogs.moc"
