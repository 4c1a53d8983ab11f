/*
 * Runs the state object behind the create and edit set list dialog with no dialog on screen, and
 * checks what it would show and the exact JSON it sends. Form puts canned replies on a fake
 * service, open() builds the state in the steps QML would take, and the tests then call the
 * state's methods directly. Loading and saving are asynchronous, so a test settles the registry or
 * waits before it reads a result. A save's reply has to be registered before save() is called. The
 * expected dates and labels rest on the time zone and language set before the tests run.
 */
#include "../setlists_fixture.h"
#include "components/app_toast_notifier.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/screens/form/create_edit_setlist_dialog_state.h"
#include "localization/translator.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Owner 7 is also the user in the membership row that Form registers, so the two replies agree
// with each other.
Json organizationJson(qint64 id, const char *name)
{
    return Json{{"id", id},
                {"name", name},
                {"owner_id", 7},
                {"organization_type", "CHOIR"},
                {"created_at", "2024-01-01T00:00:00Z"},
                {"updated_at", "2024-01-01T00:00:00Z"}};
}

// Organisation 4 is the one Form offers; its id has to stay the same in the organisation, member
// and venue replies.
Json venueJson(qint64 id, const char *name)
{
    return Json{{"id", id},
                {"name", name},
                {"organization_id", 4},
                {"created_at", "2024-01-01T00:00:00Z"},
                {"updated_at", "2024-01-01T00:00:00Z"}};
}

// The form as the dialog makes it, on a registry whose user may edit the set lists of one
// organisation with one venue, or of none.
struct Form : SetlistsFixture
{
    // Passing false empties the organisation list and leaves the member and venue replies in
    // place, so the state finds no organisation that could own a set.
    explicit Form(bool withOrganization = true)
    {
        Json organizations = Json::array();
        if (withOrganization)
            organizations.push_back(organizationJson(4, "St. Columba Choir"));
        service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, envelope(organizations)));
        service.on(u"GET"_s, u"/organization/4/members"_s,
                   FakeReply::json(200, envelope(Json::array({Json{{"organization_id", 4},
                                                                   {"user_id", 7},
                                                                   {"status", "ACCEPTED"},
                                                                   {"role", "OWNER"}}}))));
        service.on(u"GET"_s, u"/venue"_s,
                   FakeReply::json(200, envelope(Json::array({venueJson(31, "Town Hall")}))));
        service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, listOf({})));
        container().notifier(appToastProvider).attachHost();
        // The state is never handed the container itself. It gets a context of this engine in
        // open(), and the engine is tied to the container here.
        setContainerForEngine(engine, container());
    }
    // Made with its arguments, as QML sets them before the component completes.
    CreateEditSetlistDialogState &open(const QVariantMap &arguments = {})
    {
        state = std::make_unique<CreateEditSetlistDialogState>();
        // The context has to be in place before componentComplete() below, which is called by hand
        // because no QML component creates this object.
        QQmlEngine::setContextForObject(state.get(), engine.rootContext());
        for (auto it = arguments.cbegin(); it != arguments.cend(); ++it)
            state->setProperty(it.key().toUtf8().constData(), it.value());
        state->componentComplete();
        // Each poll settles the registry as well, so the loading that is being waited for can move
        // on.
        QTest::qWaitFor([this] {
            registry.settle();
            return !state->organizationsLoading();
        });
        settleAll();
        return *state;
    }
    // Replies and the steps after the frame (no window reports frames here).
    void settleAll()
    {
        // Work that one round starts can finish in a later one. The waits also run the event loop,
        // for about 30 ms in all.
        for (int i = 0; i < 6; ++i) {
            registry.settle();
            QTest::qWait(5);
        }
    }
    QString toast() { return container().notifier(appToastProvider).message(); }

    // Members are destroyed in reverse order, so the state goes before the engine whose context it
    // uses. Keep the engine declared first.
    QQmlEngine engine;
    std::unique_ptr<CreateEditSetlistDialogState> state;
};

// The row is taken by value, so the empty song list added here does not reach the caller's copy.
QVariant editedSet(Json row)
{
    row["songs"] = Json::array();
    return QVariant::fromValue(SetlistDetailResponse::fromJson(row));
}

} // namespace

class SetlistsFormTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expected dates and times hold in this zone, two hours ahead of UTC in July. In another
    // zone 22:00Z would not be midnight and the editing tests would fail.
    void initTestCase() { qputenv("TZ", "Europe/Zagreb"); }
    // Labels and toasts are compared with English text, so the language is set again before each
    // test.
    void init() { Translator::instance().setLocale(AppLocale::english()); }

    void ownerIsChosenWhereOrganizationsExist();
    void choosingAnOwnerClearsTheVenue();
    void editingAMidnightSetWithoutReminder();
    void venueNotKeptShowsItsOwnText();
    void closingWhileSavingShowsNothing();
};

void SetlistsFormTest::ownerIsChosenWhereOrganizationsExist()
{
    Form f;
    CreateEditSetlistDialogState &form = f.open();
    QCOMPARE(form.ownerLabel(), u"Select"_s);
    form.setTitle(u"Evensong"_s);
    form.pickDate(QDate(2026, 3, 1));
    // Title and date are both set by now; the owner is the one thing still lacking.
    QVERIFY(!form.canSave());
    QCOMPARE(form.venuesState(), u"none"_s);

    form.pickOwner(4);
    f.settleAll();
    QCOMPARE(form.ownerLabel(), u"St. Columba Choir"_s);
    // The selector draws its initial from the name.
    QCOMPARE(form.selectedOrganization().toMap().value(u"name"_s).toString(),
             u"St. Columba Choir"_s);
    QVERIFY(form.canSave());
    QCOMPARE(form.venuesState(), u"loaded"_s);
    // A title of nothing but spaces counts as empty, so a form that could be saved a moment ago no
    // longer can.
    form.setTitle(u"   "_s);
    QVERIFY(!form.canSave());
}

void SetlistsFormTest::choosingAnOwnerClearsTheVenue()
{
    Form f;
    // The argument chooses organisation 4 during opening, so its venues can be tapped without a
    // call to pickOwner().
    CreateEditSetlistDialogState &form = f.open({{u"initialOrganizationId"_s, 4}});
    QVERIFY(form.ownerChosen());
    form.tapVenue(31);
    QCOMPARE(form.venues().first().toMap().value(u"selected"_s).toBool(), true);
    // Tapping the chosen venue again takes the choice back, which leaves a null id.
    form.tapVenue(31);
    QVERIFY(form.chosenVenueId().isNull());
    form.tapVenue(31);
    // The same owner again still clears it.
    form.pickOwner(4);
    QVERIFY(form.chosenVenueId().isNull());
    form.tapVenue(31);
    // A personal set has no venue list either, so the state of the venues goes back to none.
    form.pickOwner(CreateEditSetlistDialogState::kPersonal);
    QVERIFY(form.chosenVenueId().isNull());
    QCOMPARE(form.venuesState(), u"none"_s);
}

void SetlistsFormTest::editingAMidnightSetWithoutReminder()
{
    Form f;
    Json row = setlistRowJson(5, u"  Harvest  "_s, 4);
    row["performance_date"] = "2025-07-14T22:00:00Z"; // local midnight of 15 July
    // The saved set comes back as the same row, and no venue is chosen in this test, so nothing in
    // the reply contradicts the form.
    f.service.on(u"PUT"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(row)));
    CreateEditSetlistDialogState &form = f.open({{u"setlist"_s, editedSet(row)}});
    QCOMPARE(*form.dateEntry()->date(), QDate(2025, 7, 15));
    // Local midnight stands for a set with no time: the date is read as 15 July, while the time
    // stays unset and its text empty.
    QVERIFY(!form.timeEntry()->time());
    QCOMPARE(form.timeEntry()->text(), QString());
    QVERIFY(!form.reminderEnabled());
    // The reminder is off, yet its entry already holds one hour. Switching it on below therefore
    // sends 60 without a further choice.
    QCOMPARE(form.reminderEntry()->text(), u"1 hour before"_s);
    QCOMPARE(form.ownerLabel(), u"St. Columba Choir"_s);

    form.setReminderEnabled(true);
    form.chooseType(u"rehearsal"_s);
    // The spy has to exist before save(), or a signal sent early would be missed.
    QSignalSpy saved(&form, &CreateEditSetlistDialogState::saved);
    form.save();
    QVERIFY(form.isSaving());
    QTRY_COMPARE(saved.size(), 1);
    QVERIFY(!form.isSaving());
    // Trimmed, still at midnight, the reminder on its 60 minutes, and never an organisation.
    QCOMPARE(
        bodiesOf(f.service, u"PUT"_s, u"/setlist/5"_s),
        QStringList{uR"({"title":"Harvest","performance_date":"2025-07-14T22:00:00.000Z",)"
                    uR"("reminder_minutes_before":60,"venue_id":null,"set_type":"rehearsal"})"_s});
}

void SetlistsFormTest::venueNotKeptShowsItsOwnText()
{
    Form f;
    Json row = setlistRowJson(5, u"Harvest"_s, 4);
    row["performance_date"] = "2025-07-15T16:30:00Z";
    // The reply is the row from before venue 31 was tapped. The request succeeds, but the set that
    // comes back lacks the chosen venue.
    f.service.on(u"PUT"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(row)));
    CreateEditSetlistDialogState &form = f.open({{u"setlist"_s, editedSet(row)}});
    // 16:30Z is 18:30 in Zagreb in July; unlike midnight, it is shown as a time.
    QCOMPARE(*form.timeEntry()->time(), QTime(18, 30));
    form.tapVenue(31);
    QSignalSpy saved(&form, &CreateEditSetlistDialogState::saved);
    form.save();
    // The wait is for the end of saving, because the saved signal must not come in this case.
    QTRY_VERIFY(!form.isSaving());
    QCOMPARE(saved.size(), 0);
    QCOMPARE(f.toast(), u"The server did not save the selected venue for this set."_s);
    // Everything entered stays for another try.
    QCOMPARE(form.chosenVenueId().toLongLong(), 31);
}

void SetlistsFormTest::closingWhileSavingShowsNothing()
{
    Form f(false);
    f.service.on(u"POST"_s, u"/setlist"_s, FakeReply::json(503, Json{{"code", "BUSY"}}));
    CreateEditSetlistDialogState &form = f.open();
    // Nowhere else to save it: personal after the first frame.
    QVERIFY(form.isPersonalOwner());
    QCOMPARE(form.ownerLabel(), u"Personal"_s);
    form.setTitle(u"Summer"_s);
    form.pickDate(QDate(2025, 7, 15));
    QSignalSpy saved(&form, &CreateEditSetlistDialogState::saved);
    form.save();
    // The form is dismissed before the test returns to the event loop, so the 503 reaches a form
    // that is already closed.
    form.dismiss();
    // Closing does not call the save back: the request still goes out, once.
    QTRY_COMPARE(f.service.requests(u"POST"_s, u"/setlist"_s).size(), 1);
    // The failed reply needs time to be handled here, or the two checks below would pass before
    // anything could go wrong.
    f.settleAll();
    QCOMPARE(saved.size(), 0);
    QCOMPARE(f.toast(), QString());
}

// The test class is declared in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(SetlistsFormTest)
#include "test_setlists_form.moc"
