/*
 * Drives the profile screen and its dialogs through a fixture with a fake service, then checks
 * what the user sees and which requests went out. A test registers its replies, pushes
 * ProfileScreen, waits for an item, and then taps, types or calls the editor's form object
 * directly. The QTRY checks wait for replies and animations, while plain checks after them rely on
 * the state already reached. Every test also fails on any QML warning collected while it ran,
 * because the per-test hooks share one warning list.
 */
#include "account_screen_fixture.h"
#include "features/auth/application/auth_notifier.h"
#include "screen_test_case.h"
#include "test_images.h"

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The Json column of theOrganisationsRow_data travels through QVariant, which needs the type known
// to Qt. The macro specialises a Qt template, so it stands outside every namespace.
Q_DECLARE_METATYPE(nlohmann::ordered_json)

namespace {

constexpr QSize kCompact{420, 900};
constexpr QSize kLarge{1100, 900};

// Only the id and the status vary, since the status decides whether an invitation is counted on
// the profile.
Json invitationJson(qint64 id, const char *status)
{
    return {{"id", id},     {"organization_id", 8},       {"organization_name", "Riverside Band"},
            {"user_id", 7}, {"email", "ana@example.com"}, {"status", status}};
}

// A user record with a stored photo, or without names and e-mail.
Json userWith(std::optional<QString> photo, bool named = true, bool email = true)
{
    // Starts from a complete user and erases keys, so a missing field is absent from the reply
    // rather than null or an empty string.
    Json user = userJson(u"Ana"_s, u"Lee"_s);
    if (!named) {
        user.erase("first_name");
        user.erase("last_name");
    }
    if (!email)
        user.erase("email");
    if (photo)
        user["profile_photo_url"] = photo->toStdString();
    return user;
}

// Gives null while the dialog is not on screen, so call it after waiting for editProfileDialog.
QObject *editForm(AccountScreenFixture &f)
{
    QQuickItem *dialog = f.item(u"editProfileDialog"_s);
    return dialog ? dialog->property("form").value<QObject *>() : nullptr;
}

// Setting the property alone does not tell the screen that a user typed, so the field's edited
// signal is raised by hand afterwards. A missing field fails the test, but QVERIFY returns from
// this helper only and the caller runs on.
void typeInto(AccountScreenFixture &f, const QString &field, const QString &text)
{
    QQuickItem *input = f.item(field);
    QVERIFY(input);
    input->setProperty("text", text);
    QMetaObject::invokeMethod(input, "edited", Q_ARG(QString, text));
}

} // namespace

// The profile, its account actions and the profile editor.
class AccountProfileTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests; the matching cleanupTestCase takes the warning collector away
    // again.
    void initTestCase()
    {
        setUpScreenTests();
        registerAccountQmlHolders();
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    // Qt Test calls this before each test and each data row, so a warning left by one cannot fail
    // the next.
    void init() { qmlWarnings().clear(); }
    // Joining the warnings and comparing with an empty string prints their full text when the
    // check fails.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    void theOrganisationsRow_data()
    {
        QTest::addColumn<Json>("invitations");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("line");
        QTest::newRow("nothing") << Json::array() << u"Create or join an organization"_s
                                 << QString();
        // Two invitations arrive but the declined one is not counted, hence "1 pending
        // invitation". The subtitle also switches from the offer to create or join to the plain
        // count "0 organizations".
        QTest::newRow("one invitation")
            << Json::array({invitationJson(31, "PENDING"), invitationJson(32, "DECLINED")})
            << u"0 organizations"_s << u"1 pending invitation"_s;
    }
    void theOrganisationsRow()
    {
        QFETCH(Json, invitations);
        QFETCH(QString, subtitle);
        QFETCH(QString, line);
        AccountScreenFixture f(kCompact);
        f.service.on(u"GET"_s, u"/user/me/invitations"_s,
                     FakeReply::json(200, Json{{"content", invitations}}));
        f.push(u"ProfileScreen"_s);
        QTRY_VERIFY(f.item(u"profileOrganizationsRow"_s));
        // Comparing whole lists also proves that the row has exactly one subtitle; the retry
        // covers the time until the replies are in.
        QTRY_COMPARE(texts(f.item(u"profileOrganizationsRow"_s), u"profileActionRowSubtitle"_s),
                     QStringList{subtitle});
        // An empty expected line means that no such item may exist, not that one exists with an
        // empty text.
        QTRY_COMPARE(texts(f.items(), u"profileInvitationsLine"_s),
                     line.isEmpty() ? QStringList() : QStringList{line});
        if (!line.isEmpty())
            f.shot(u"account_profile_invitation.png"_s);
    }

    // Nothing is sent until Delete, and Delete waits for the exact address.
    void deletingTheAccount()
    {
        AccountScreenFixture f(kLarge);
        f.service.on(u"DELETE"_s, u"/user/me"_s, FakeReply::json(200, envelope(nullptr)));
        f.push(u"ProfileScreen"_s);
        QTRY_VERIFY(f.item(u"profileDisplayName"_s));
        f.tap(u"delete-account-button"_s);
        QTRY_VERIFY(f.item(u"deleteAccountDialog"_s));
        f.letTransitionsRun();
        // This pointer belongs to the first opening of the dialog. The second opening below goes
        // through pressPrimary and does not reuse it.
        QQuickItem *primary = f.item(u"dialogPrimaryButton"_s);
        // Three near misses: a leading space, other letter case and one letter short. The
        // comparison therefore neither trims, nor folds case, nor accepts a prefix.
        for (const QString &typed :
             {u" ana@example.com"_s, u"ANA@EXAMPLE.COM"_s, u"ana@example.co"_s}) {
            typeInto(f, u"deleteAccountEmailField"_s, typed);
            QVERIFY2(!primary->isEnabled(), qPrintable(typed));
        }
        typeInto(f, u"deleteAccountEmailField"_s, u"ana@example.com"_s);
        QTRY_VERIFY(primary->isEnabled());
        f.shot(u"account_delete_dialog.png"_s);
        // Cancelling sends nothing.
        f.tap(u"dialogCloseButton"_s);
        QTRY_VERIFY(!f.item(u"deleteAccountDialog"_s));
        f.letTransitionsRun();
        QCOMPARE(f.service.count(u"DELETE"_s, u"/user/me"_s), 0);
        f.tap(u"delete-account-button"_s);
        QTRY_VERIFY(f.item(u"deleteAccountDialog"_s));
        f.letTransitionsRun();
        // Opening the dialog a second time must not send anything either; the address is then
        // typed anew.
        QCOMPARE(f.service.count(u"DELETE"_s, u"/user/me"_s), 0);
        typeInto(f, u"deleteAccountEmailField"_s, u"ana@example.com"_s);
        f.pressPrimary();
        QTRY_COMPARE(f.service.count(u"DELETE"_s, u"/user/me"_s), 1);
        // A successful deletion also ends the session, which happens after the reply, so the check
        // waits.
        QTRY_COMPARE(f.container().notifier(authProvider).isAuthenticated(), false);
        QCOMPARE(f.toastText(), u"Your account was deleted."_s);
    }

    // The first round cancels and must leave the session alone; the second confirms and must end
    // it.
    void loggingOutAsksFirst()
    {
        AccountScreenFixture f(kLarge);
        f.push(u"ProfileScreen"_s);
        QTRY_VERIFY(f.item(u"logOutButton"_s));
        f.tap(u"logOutButton"_s);
        QTRY_VERIFY(f.item(u"dialogCloseButton"_s));
        f.letTransitionsRun();
        f.tap(u"dialogCloseButton"_s);
        f.letTransitionsRun();
        QCOMPARE(f.container().notifier(authProvider).isAuthenticated(), true);
        f.tap(u"logOutButton"_s);
        QTRY_VERIFY(f.item(u"dialogPrimaryButton"_s));
        f.letTransitionsRun();
        f.pressPrimary();
        QTRY_COMPARE(f.container().notifier(authProvider).isAuthenticated(), false);
        // Logging out has to empty the secure storage too, not just flip the state in memory, or a
        // stored session would outlive it.
        QVERIFY(f.registry.secureStorage->values.isEmpty());
    }

    // Nothing to save at first; blank names never save; blanks around a name are no change.
    void theEditorSavesOnlyRealChanges()
    {
        AccountScreenFixture f(kLarge);
        f.push(u"ProfileScreen"_s);
        // Waits for the loaded profile, because the editor compares its fields with the user's
        // stored names.
        QTRY_VERIFY(f.item(u"profileDisplayName"_s));
        f.tap(u"editProfileButton"_s);
        QTRY_VERIFY(f.item(u"editProfileDialog"_s));
        f.letTransitionsRun();
        f.shot(u"account_edit_profile_dialog.png"_s);
        QObject *form = editForm(f);
        QVERIFY(form);
        QQuickItem *save = f.item(u"dialogPrimaryButton"_s);
        QVERIFY(!save->isEnabled());
        // Trimmed, "  Ana " equals the stored "Ana", so the form reports no change and Save stays
        // off.
        typeInto(f, u"firstNameField"_s, u"  Ana "_s);
        QCOMPARE(form->property("hasNameChanges").toBool(), false);
        QVERIFY(!save->isEnabled());
        QMetaObject::invokeMethod(
            form, "pickImage", Q_ARG(QByteArray, filledImageBytes({40, 40}, Qt::darkCyan, "JPEG")),
            Q_ARG(QString, u"avatar_1.jpg"_s));
        // A picked image counts as a change by itself, with both names as they were.
        QTRY_VERIFY(save->isEnabled());
        // A blank name blocks saving even though the picked image is still waiting to be saved.
        typeInto(f, u"firstNameField"_s, u"   "_s);
        QVERIFY(!save->isEnabled());
        // With both names blank the placeholder shows the e-mail's first letter.
        typeInto(f, u"lastNameField"_s, QString());
        QCOMPARE(form->property("avatarInitial").toString(), u"A"_s);
        typeInto(f, u"firstNameField"_s, u"Anna"_s);
        typeInto(f, u"lastNameField"_s, u"Lee"_s);
        QVERIFY(save->isEnabled());
    }

    // Names first, then the photo; a failed upload keeps the dialog and its image.
    void aFailedUploadKeepsTheDialogOpen()
    {
        AccountScreenFixture f(kLarge);
        f.service.on(u"PUT"_s, u"/user/me"_s,
                     FakeReply::json(200, envelope(userJson(u"Anna"_s, u"Lee"_s))));
        // The names are accepted and the photo is refused, so one press of Save ends half done.
        f.service.on(u"POST"_s, u"/user/me/photo"_s,
                     FakeReply::json(422, Json{{"code", "FILE_INVALID_TYPE"}, {"detail", "no"}}));
        f.push(u"ProfileScreen"_s);
        QTRY_VERIFY(f.item(u"profileDisplayName"_s));
        f.tap(u"editProfileButton"_s);
        QTRY_VERIFY(f.item(u"editProfileDialog"_s));
        f.letTransitionsRun();
        QObject *form = editForm(f);
        typeInto(f, u"firstNameField"_s, u"Anna"_s);
        QMetaObject::invokeMethod(
            form, "pickImage", Q_ARG(QByteArray, filledImageBytes({40, 40}, Qt::darkCyan, "JPEG")),
            Q_ARG(QString, u"avatar_1.jpg"_s));
        f.pressPrimary();
        QTRY_COMPARE(f.service.count(u"POST"_s, u"/user/me/photo"_s), 1);
        QTRY_VERIFY(!f.toastText().isEmpty());
        // Needs no waiting: the upload has already been counted and the names go out before it.
        QCOMPARE(f.service.count(u"PUT"_s, u"/user/me"_s), 1);
        // Both names are sent although only the first changed, and the text comparison fixes the
        // key order as well.
        QCOMPARE(dumped(f.service.requests(u"PUT"_s, u"/user/me"_s).first().json()),
                 uR"({"first_name":"Anna","last_name":"Lee"})"_s);
        // The names went before the photo.
        QStringList order;
        for (const RecordedRequest &request : f.service.requests())
            order.append(request.method + u' ' + request.path);
        // indexOf gives -1 for a missing entry, which would pass this comparison; the two counts
        // above rule that out.
        QVERIFY(order.indexOf(u"PUT /user/me"_s) < order.indexOf(u"POST /user/me/photo"_s));
        // The dialog and its image are checked after saving has ended, since during the save they
        // would be there anyway.
        QTRY_COMPARE(form->property("isSaving").toBool(), false);
        QVERIFY(f.item(u"editProfileDialog"_s));
        QVERIFY(form->property("hasPickedImage").toBool());
        // The names that were saved show on the profile in spite of the failed photo.
        QTRY_COMPARE(texts(f.items(), u"profileDisplayName"_s), QStringList{u"Anna Lee"_s});
    }

    // Picking after marking the stored photo for removal cancels the removal; only a photo
    // change sends no names.
    void pickingAfterRemovalUploadsOnly()
    {
        AccountScreenFixture f(kLarge);
        // The stored photo is what makes canRemove true, so this reply has to be in place before
        // the screen is pushed.
        f.service.on(u"GET"_s, u"/user/me"_s,
                     FakeReply::json(200, envelope(userWith(u"https://img.example/ana.jpg"_s))));
        f.service.on(u"POST"_s, u"/user/me/photo"_s,
                     FakeReply::json(200, envelope(userWith(u"https://img.example/new.jpg"_s))));
        f.push(u"ProfileScreen"_s);
        QTRY_VERIFY(f.item(u"profileDisplayName"_s));
        f.tap(u"editProfileButton"_s);
        QTRY_VERIFY(f.item(u"editProfileDialog"_s));
        f.letTransitionsRun();
        QObject *form = editForm(f);
        QTRY_VERIFY(form->property("canRemove").toBool());
        // Marks the photo for removal without sending anything; the DELETE count of 0 below
        // confirms it.
        QMetaObject::invokeMethod(form, "removeImage");
        QVERIFY(form->property("removePhoto").toBool());
        QMetaObject::invokeMethod(
            form, "pickImage", Q_ARG(QByteArray, filledImageBytes({40, 40}, Qt::darkCyan, "JPEG")),
            Q_ARG(QString, u"avatar_2.jpg"_s));
        QCOMPARE(form->property("removePhoto").toBool(), false);
        f.pressPrimary();
        QTRY_VERIFY(!f.item(u"editProfileDialog"_s));
        QCOMPARE(f.service.count(u"POST"_s, u"/user/me/photo"_s), 1);
        QCOMPARE(f.service.count(u"DELETE"_s, u"/user/me/photo"_s), 0);
        QCOMPARE(f.service.count(u"PUT"_s, u"/user/me"_s), 0);
        // A successful save closes the dialog without a message.
        QCOMPARE(f.toastText(), QString());
    }

    void aUserWithoutAnEmailShowsAQuestionMark()
    {
        AccountScreenFixture f(kLarge);
        // The arguments leave out the photo, the names and the e-mail in turn, so the avatar has
        // no letter to fall back on.
        f.service.on(u"GET"_s, u"/user/me"_s,
                     FakeReply::json(200, envelope(userWith(std::nullopt, false, false))));
        f.push(u"ProfileScreen"_s);
        QTRY_VERIFY(f.item(u"profileDisplayName"_s));
        f.tap(u"editProfileButton"_s);
        QTRY_VERIFY(f.item(u"editProfileDialog"_s));
        QCOMPARE(editForm(f)->property("avatarInitial").toString(), u"?"_s);
        // Without an address the deletion cannot be confirmed: it says so at once.
        f.tap(u"dialogCloseButton"_s);
        QTRY_VERIFY(!f.item(u"editProfileDialog"_s));
        f.letTransitionsRun();
        f.tap(u"delete-account-button"_s);
        QTRY_COMPARE(f.toastText(), u"Your account could not be deleted. Please try again."_s);
        // The dialog asks for the exact address, and with none on record it does not open at all.
        QVERIFY(!f.item(u"deleteAccountDialog"_s));
    }
};

QTEST_MAIN(AccountProfileTest)
#include "test_account_profile.moc"
