/*
 * Tests the state objects behind the set list dialog and the set list tile directly, with no QML
 * screen loaded. A fixture answers their requests with canned replies, ties its container to a QML
 * engine and completes a state the way QML would. The tests then call the setters and actions a
 * control would call, and check the derived properties, the toast text and the request bodies that
 * went out. Replies arrive through the event loop, so a result is read after settling or polling,
 * while a saving flag can be read at once.
 */
#include "../setlists_fixture.h"
#include "components/app_toast_notifier.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/screens/form/create_edit_setlist_dialog_state.h"
#include "features/setlists/screens/tiles/setlist_tile_state.h"
#include "localization/translator.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

Json venueJson(qint64 id, const char *name)
{
    return Json{{"id", id},
                {"name", name},
                {"organization_id", 4},
                {"created_at", "2024-01-01T00:00:00Z"},
                {"updated_at", "2024-01-01T00:00:00Z"}};
}

// The set-list states as their controls make them, on a registry whose user may edit the set
// lists of one organisation with one venue, or of none.
struct States : SetlistsFixture
{
    // Passing false leaves the organisation list empty, so the dialog has personal as its one
    // possible owner. Passing std::nullopt as the email gives a registry with nobody signed in.
    explicit States(bool withOrganization = true,
                    std::optional<QString> email = u"ann@example.com"_s)
        : SetlistsFixture({}, email)
    {
        Json organizations = Json::array();
        if (withOrganization)
            organizations.push_back(choirJson(4, "St. Columba Choir"));
        service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, envelope(organizations)));
        // User 7 is the current user and an accepted owner of organisation 4. The tile tests rely
        // on the same number when they look for the user's own arrival.
        service.on(u"GET"_s, u"/organization/4/members"_s,
                   FakeReply::json(200, envelope(Json::array({Json{{"organization_id", 4},
                                                                   {"user_id", 7},
                                                                   {"status", "ACCEPTED"},
                                                                   {"role", "OWNER"}}}))));
        service.on(u"GET"_s, u"/venue"_s,
                   FakeReply::json(200, envelope(Json::array({venueJson(31, "Town Hall")}))));
        service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, listOf({})));
        container().notifier(appToastProvider).attachHost();
        setContainerForEngine(engine, container());
    }
    // Made with its arguments, as QML sets them before the component completes.
    template <typename State>
    State &make(std::unique_ptr<State> &state, const QVariantMap &arguments)
    {
        state = std::make_unique<State>();
        // A state created in C++ has no QML context of its own. This one leads it to the engine,
        // and so to the container registered for that engine, which has to be in place before
        // componentComplete() runs.
        QQmlEngine::setContextForObject(state.get(), engine.rootContext());
        // Properties are set by name, so a misspelt key compiles and merely adds a dynamic
        // property that the state never reads.
        for (auto it = arguments.cbegin(); it != arguments.cend(); ++it)
            state->setProperty(it.key().toUtf8().constData(), it.value());
        state->componentComplete();
        settle();
        return *state;
    }
    CreateEditSetlistDialogState &open(const QVariantMap &arguments = {})
    {
        CreateEditSetlistDialogState &made = make(form, arguments);
        // The owner choices depend on the organisations, so the dialog is handed over after they
        // have loaded. The registry is settled on each poll to let the pending replies through.
        QTest::qWaitFor([this] {
            registry.settle();
            return !form->organizationsLoading();
        });
        settle();
        return made;
    }
    SetlistTileState &tile(const Json &row)
    {
        return make(tileState,
                    {{u"setlist"_s, QVariant::fromValue(SetlistResponse::fromJson(row))}});
    }
    QString toast() { return container().notifier(appToastProvider).message(); }

    // Declared before the states so that it outlives them: members are destroyed in reverse order,
    // and both states use this engine's root context.
    QQmlEngine engine;
    std::unique_ptr<CreateEditSetlistDialogState> form;
    std::unique_ptr<SetlistTileState> tileState;
};

// A detail response is built from a list row by adding an empty song list. The row is taken by
// value, so the caller's copy, which also serves as the PUT reply, stays without songs.
QVariant editedSet(Json row)
{
    row["songs"] = Json::array();
    return QVariant::fromValue(SetlistDetailResponse::fromJson(row));
}

} // namespace

class SetlistsStatesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Fixes the zone before a test converts a time. In July it is two hours ahead of UTC, so
    // 22:00Z on the 14th is 00:00 on the 15th, and 16:30Z is 18:30.
    void initTestCase() { qputenv("TZ", "Europe/Zagreb"); }
    void init() { Translator::instance().setLocale(AppLocale::english()); }

    void ownerIsChosenWhereOrganizationsExist();
    void choosingAnOwnerClearsTheVenue();
    void editingAMidnightSetWithoutReminder();
    void venueNotKeptShowsItsOwnText();
    void closingWhileSavingShowsNothing();
    void joinIsOffered_data();
    void joinIsOffered();
    void ownArrivalIsMarkedForAWhile();
    void joiningNeedsASignedInUser();
};

void SetlistsStatesTest::ownerIsChosenWhereOrganizationsExist()
{
    States f;
    CreateEditSetlistDialogState &form = f.open();
    QCOMPARE(form.ownerLabel(), u"Select"_s);
    form.setTitle(u"Evensong"_s);
    form.pickDate(QDate(2026, 3, 1));
    // Title and date are filled in, but with an organisation on offer the owner has to be chosen
    // explicitly; nothing falls back to personal.
    QVERIFY(!form.canSave());
    QCOMPARE(form.venuesState(), u"none"_s);

    form.pickOwner(4);
    f.settle();
    QCOMPARE(form.ownerLabel(), u"St. Columba Choir"_s);
    // The selector draws its initial from the name.
    QCOMPARE(form.selectedOrganization().toMap().value(u"name"_s).toString(),
             u"St. Columba Choir"_s);
    QVERIFY(form.canSave());
    QCOMPARE(form.venuesState(), u"loaded"_s);
    form.setTitle(u"   "_s);
    QVERIFY(!form.canSave());
}

void SetlistsStatesTest::choosingAnOwnerClearsTheVenue()
{
    States f;
    CreateEditSetlistDialogState &form = f.open({{u"initialOrganizationId"_s, 4}});
    QVERIFY(form.ownerChosen());
    form.tapVenue(31);
    QCOMPARE(form.venues().first().toMap().value(u"selected"_s).toBool(), true);
    // A second tap on the chosen venue takes the choice back.
    form.tapVenue(31);
    QVERIFY(form.chosenVenueId().isNull());
    form.tapVenue(31);
    // The same owner again still clears it.
    form.pickOwner(4);
    QVERIFY(form.chosenVenueId().isNull());
    form.tapVenue(31);
    form.pickOwner(CreateEditSetlistDialogState::kPersonal);
    QVERIFY(form.chosenVenueId().isNull());
    QCOMPARE(form.venuesState(), u"none"_s);
}

void SetlistsStatesTest::editingAMidnightSetWithoutReminder()
{
    States f;
    Json row = setlistRowJson(5, u"  Harvest  "_s, 4);
    row["performance_date"] = "2025-07-14T22:00:00Z"; // local midnight of 15 July
    f.service.on(u"PUT"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(row)));
    CreateEditSetlistDialogState &form = f.open({{u"setlist"_s, editedSet(row)}});
    QCOMPARE(*form.dateEntry()->date(), QDate(2025, 7, 15));
    // A start at local midnight stands for "no time set", so the time entry is empty while the
    // date is still filled. Saving has to turn the empty time back into the same midnight.
    QVERIFY(!form.timeEntry()->time());
    QCOMPARE(form.timeEntry()->text(), QString());
    QVERIFY(!form.reminderEnabled());
    // The reminder is off, yet its entry already holds the one-hour choice. Switching it on below
    // without picking anything therefore sends 60.
    QCOMPARE(form.reminderEntry()->text(), u"1 hour before"_s);
    QCOMPARE(form.ownerLabel(), u"St. Columba Choir"_s);

    form.setReminderEnabled(true);
    form.chooseType(u"rehearsal"_s);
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

void SetlistsStatesTest::venueNotKeptShowsItsOwnText()
{
    States f;
    Json row = setlistRowJson(5, u"Harvest"_s, 4);
    row["performance_date"] = "2025-07-15T16:30:00Z";
    // The reply succeeds but is built from the row as it was before venue 31 is tapped, so the
    // saved set comes back without the chosen venue.
    f.service.on(u"PUT"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(row)));
    CreateEditSetlistDialogState &form = f.open({{u"setlist"_s, editedSet(row)}});
    QCOMPARE(*form.timeEntry()->time(), QTime(18, 30));
    form.tapVenue(31);
    QSignalSpy saved(&form, &CreateEditSetlistDialogState::saved);
    form.save();
    // Waits for the saving flag, not for saved(), because that signal must stay silent here.
    QTRY_VERIFY(!form.isSaving());
    QCOMPARE(saved.size(), 0);
    QCOMPARE(f.toast(), u"The server did not save the selected venue for this set."_s);
    // Everything entered stays for another try.
    QCOMPARE(form.chosenVenueId().toLongLong(), 31);
}

void SetlistsStatesTest::closingWhileSavingShowsNothing()
{
    States f(false);
    // The save is made to fail, so there would be an error to report. Once the dialog is
    // dismissed, neither a toast nor saved() may follow, although the request itself still goes
    // out.
    f.service.on(u"POST"_s, u"/setlist"_s, FakeReply::json(503, Json{{"code", "BUSY"}}));
    CreateEditSetlistDialogState &form = f.open();
    // Nowhere else to save it: personal after the first frame.
    QVERIFY(form.isPersonalOwner());
    QCOMPARE(form.ownerLabel(), u"Personal"_s);
    form.setTitle(u"Summer"_s);
    form.pickDate(QDate(2025, 7, 15));
    QSignalSpy saved(&form, &CreateEditSetlistDialogState::saved);
    form.save();
    form.dismiss();
    QTRY_COMPARE(f.service.requests(u"POST"_s, u"/setlist"_s).size(), 1);
    f.settle();
    QCOMPARE(saved.size(), 0);
    QCOMPARE(f.toast(), QString());
}

void SetlistsStatesTest::joinIsOffered_data()
{
    QTest::addColumn<Json>("row");
    QTest::addColumn<bool>("isPast");
    QTest::addColumn<bool>("selectionMode");
    QTest::addColumn<bool>("offered");
    const Json open = setlistRowJson(5, u"Harvest"_s, 4);
    Json joined = open;
    joined["is_chat_participant"] = true;
    // The first row meets all the conditions for joining; the others each break one of them.
    QTest::newRow("an organisation's set") << open << false << false << true;
    QTest::newRow("personal") << setlistRowJson(5, u"Mine"_s) << false << false << false;
    QTest::newRow("already taking part") << joined << false << false << false;
    QTest::newRow("past") << open << true << false << false;
    QTest::newRow("selection mode") << open << false << true << false;
}

void SetlistsStatesTest::joinIsOffered()
{
    QFETCH(Json, row);
    QFETCH(bool, isPast);
    QFETCH(bool, selectionMode);
    QFETCH(bool, offered);
    States f;
    SetlistTileState &tile = f.tile(row);
    // Lets the tile work out what kind of set it has before joining is judged. A personal row has
    // no organization_id key, so false is expected there.
    QTRY_VERIFY(tile.property("isOrganizationSet").toBool() == row.contains("organization_id"));
    tile.setProperty("isPast", isPast);
    tile.setProperty("isSelectionMode", selectionMode);
    QTRY_COMPARE(tile.canJoin(), offered);
}

void SetlistsStatesTest::ownArrivalIsMarkedForAWhile()
{
    States f;
    const Json before = setlistRowJson(5, u"Harvest"_s, 4);
    SetlistTileState &tile = f.tile(before);
    QTRY_VERIFY(tile.canJoin());
    Json after = before;
    after["participants"] = Json::array({participantJson(21, "Ben"), participantJson(7)});
    after["is_chat_participant"] = true;
    tile.setSetlist(QVariant::fromValue(SetlistResponse::fromJson(after)));
    // The mark comes from comparing two versions of the set: the current user was no chat
    // participant before and is one now.
    QCOMPARE(tile.joiningUserId().toLongLong(), 7);
    QCOMPARE(tile.joinGeneration(), 1);
    // The current user first.
    QCOMPARE(tile.participants().first().toMap().value(u"userId"_s).toLongLong(), 7);
    // Pins the length of the mark to the millisecond: still there at 549 ms, gone at 550 ms.
    f.registry.clock.advance(549ms);
    QVERIFY(!tile.joiningUserId().isNull());
    f.registry.clock.advance(1ms);
    QVERIFY(tile.joiningUserId().isNull());
    // Somebody else arriving is not animated.
    after["participants"].push_back(participantJson(22, "Cy"));
    tile.setSetlist(QVariant::fromValue(SetlistResponse::fromJson(after)));
    QVERIFY(tile.joiningUserId().isNull());
}

void SetlistsStatesTest::joiningNeedsASignedInUser()
{
    States f(true, std::nullopt);
    SetlistTileState &tile = f.tile(setlistRowJson(5, u"Harvest"_s, 4));
    QVERIFY(!tile.canJoin());
    // Called although joining is not offered, since the action has its own check: it explains
    // itself in a toast and sends no request.
    tile.join();
    QCOMPARE(f.toast(), u"Sign in to join this set list"_s);
    f.settle();
    QCOMPARE(f.service.requests(u"POST"_s, u"/setlist/5/participants"_s).size(), 0);
}

QTEST_MAIN(SetlistsStatesTest)
#include "test_setlists_states.moc"
