/*
 * Tests adding and editing a venue, first through the dialog's state object and then through the
 * real dialog on a test window. The state gets its organisation and optional venue, is attached to
 * the container, and on save sends a POST for a new venue or a PUT for an existing one. The tests
 * compare the exact request body and count the venue list reads to see whether a save made the
 * cached list stale. The last two check the link with the organisation screens and the lookup of a
 * venue by its id.
 */
#include "../setlists_fixture.h"
#include "components/app_toast_notifier.h"
#include "features/setlists/screens/setlists_screens_overrides.h"
#include "features/setlists/screens/venues/add_edit_venue_dialog_state.h"
#include "organizations/application/organization_venues.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "screen_test_support.h"
#include "setlists_screen_test_case.h"
#include "setlists_test_root_view.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Without an address the key is still present, holding an explicit null.
Json venueJson(qint64 id, const char *name, std::optional<const char *> address)
{
    Json venue{{"id", id},
               {"name", name},
               {"organization_id", 4},
               {"created_at", "2025-12-01T10:00:00Z"},
               {"updated_at", "2025-12-01T10:00:00Z"}};
    venue["address"] = address ? Json(*address) : Json(nullptr);
    return venue;
}

struct Venues : SetlistsFixture
{
    Venues()
    {
        // These replies are defaults; a test that needs a delay, a refusal or a changing list
        // registers its own for the same method and path.
        service.on(
            u"GET"_s, u"/venue"_s,
            FakeReply::json(200, envelope(Json::array({venueJson(9, "Hall", "Main St 1")}))));
        service.on(u"POST"_s, u"/venue"_s,
                   FakeReply::json(200, envelope(venueJson(10, "Town Hall", std::nullopt))));
        service.on(u"PUT"_s, u"/venue/9"_s,
                   FakeReply::json(200, envelope(venueJson(9, "Hall", std::nullopt))));
        container().notifier(appToastProvider).attachHost();
    }
    // An invalid QVariant means a new venue, a map such as kHall an edit. Organisation and venue
    // are set before attach(). The tests declare the fixture first, so the returned state is
    // destroyed before the container it is attached to.
    std::unique_ptr<AddEditVenueDialogState> open(QVariant venue = QVariant())
    {
        auto state = std::make_unique<AddEditVenueDialogState>();
        state->setProperty("organizationId", 4);
        state->setVenue(venue);
        state->attach(container());
        return state;
    }
    // The organisation's venue list, loaded once.
    void loadVenues()
    {
        // QVERIFY returns from this helper alone; on a timeout the failure is recorded but the
        // calling test carries on.
        QVERIFY(waitUntil([&] { return container().read(venuesByOrgApiProvider(4)).hasValue(); }));
    }
    int venueReads() const { return service.count(u"GET"_s, u"/venue"_s); }
    QString toast() { return container().notifier(appToastProvider).message(); }
};

// Sends one key click per character to whatever has the focus. toLatin1() yields 0 for characters
// outside Latin-1, so keep the text to plain characters.
void typeInto(QWindow *window, const QString &text)
{
    for (const QChar ch : text)
        QTest::keyClick(window, ch.toLatin1());
}

const QVariantMap kHall{{u"id"_s, 9}, {u"name"_s, u"Hall"_s}, {u"address"_s, u"Main St 1"_s}};

} // namespace

class SetlistsVenueDialogTest : public SetlistsScreenTestCase
{
    Q_OBJECT
private Q_SLOTS:
    void blankNameKeepsConfirmDisabled_data();
    void blankNameKeepsConfirmDisabled();
    void sendsTrimmedTextsAndReloadsTheVenues_data();
    void sendsTrimmedTextsAndReloadsTheVenues();
    void aSecondSaveWhileOneRunsSendsNothing();
    void refusalToastsAndKeepsTheTexts();
    void dialogOnScreen();
    void fillsTheOrganisationScreensVenueSlot();
    void aNewVenueIsFoundByItsIdAfterTheSave();
};

void SetlistsVenueDialogTest::blankNameKeepsConfirmDisabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << u""_s;
    QTest::newRow("spaces only") << u"   "_s;
    QTest::newRow("tab and newline") << u"\t\n"_s;
}

void SetlistsVenueDialogTest::blankNameKeepsConfirmDisabled()
{
    QFETCH(QString, name);
    Venues f;
    auto state = f.open();
    state->setName(name);
    // A good address is filled in so that the blank name is the sole reason for refusing.
    state->setAddress(u"Main St 1"_s);
    QVERIFY(!state->canConfirm());
    // Called directly although confirming is disabled, because save() must refuse by itself.
    // Settling afterwards gives a wrongly sent request the chance to be counted.
    state->save();
    f.settle();
    QVERIFY(!state->isSaving());
    QCOMPARE(f.service.count(u"POST"_s, u"/venue"_s), 0);
}

void SetlistsVenueDialogTest::sendsTrimmedTextsAndReloadsTheVenues_data()
{
    QTest::addColumn<QVariant>("venue");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("body");
    // Bodies are compared as text, so the order of the keys matters as well as their values.
    // Trimming touches the ends alone: "  Town  Hall " becomes "Town  Hall".
    QTest::newRow("new, inner spaces kept, blank address as null")
        << QVariant() << u"  Town  Hall "_s << u"   "_s << u"POST"_s << u"/venue"_s
        << uR"({"name":"Town  Hall","organization_id":4,"address":null})"_s;
    QTest::newRow("new with an address")
        << QVariant() << u"Town Hall"_s << u" Main St 1 "_s << u"POST"_s << u"/venue"_s
        << uR"({"name":"Town Hall","organization_id":4,"address":"Main St 1"})"_s;
    // An edit sends no organization_id, and an emptied address is sent as null, not left out.
    QTest::newRow("edit, cleared address goes as null")
        << QVariant(kHall) << u"Hall"_s << u""_s << u"PUT"_s << u"/venue/9"_s
        << uR"({"name":"Hall","address":null})"_s;
}

void SetlistsVenueDialogTest::sendsTrimmedTextsAndReloadsTheVenues()
{
    QFETCH(QVariant, venue);
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(QString, body);
    Venues f;
    // The list has to be loaded before the save; otherwise the later read would be a first load
    // and prove nothing about the reload.
    f.loadVenues();
    const int readsBefore = f.venueReads();
    auto state = f.open(venue);
    if (venue.isValid()) {
        QVERIFY(state->isEditing());
        QCOMPARE(state->name(), u"Hall"_s);
        QCOMPARE(state->address(), u"Main St 1"_s);
    }
    QSignalSpy saved(state.get(), &AddEditVenueDialogState::saved);
    state->setName(name);
    state->setAddress(address);
    QVERIFY(state->canConfirm());
    state->save();
    QVERIFY(state->isSaving());
    QVERIFY(f.waitUntil([&] { return saved.count() == 1; }));
    QVERIFY(!state->isSaving());
    QCOMPARE(bodiesOf(f.service, method, path), QStringList{body});
    // Every screen showing the organisation's venues reads them again.
    f.container().read(venuesByOrgApiProvider(4));
    QVERIFY(f.waitUntil([&] { return f.venueReads() == readsBefore + 1; }));
    QCOMPARE(f.toast(), QString());
}

void SetlistsVenueDialogTest::aSecondSaveWhileOneRunsSendsNothing()
{
    Venues f;
    // The delay keeps the first request open while save() is called a second time.
    f.service.on(
        u"POST"_s, u"/venue"_s,
        FakeReply::json(200, envelope(venueJson(10, "Town Hall", std::nullopt))).after(200ms));
    auto state = f.open();
    QSignalSpy saved(state.get(), &AddEditVenueDialogState::saved);
    state->setName(u"Town Hall"_s);
    state->save();
    state->save();
    QVERIFY(f.waitUntil([&] { return saved.count() == 1; }));
    f.settle();
    QCOMPARE(f.service.count(u"POST"_s, u"/venue"_s), 1);
    QCOMPARE(saved.count(), 1);
}

void SetlistsVenueDialogTest::refusalToastsAndKeepsTheTexts()
{
    Venues f;
    f.loadVenues();
    const int readsBefore = f.venueReads();
    f.service.on(u"PUT"_s, u"/venue/9"_s,
                 FakeReply::json(422, Json{{"detail", "A location of that name exists"}}));
    auto state = f.open(kHall);
    QSignalSpy saved(state.get(), &AddEditVenueDialogState::saved);
    // Differs from the stored "Hall", so the check below can tell the typed text from a reset to
    // the old one.
    state->setName(u"Old Hall"_s);
    state->save();
    QVERIFY(f.waitUntil([&] { return !state->isSaving(); }));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(f.toast(), u"A location of that name exists"_s);
    QCOMPARE(state->name(), u"Old Hall"_s);
    QCOMPARE(state->address(), u"Main St 1"_s);
    f.settle();
    // A refused save changed nothing on the server, so the cached list must not be fetched again.
    QCOMPARE(f.venueReads(), readsBefore);
}

void SetlistsVenueDialogTest::dialogOnScreen()
{
    Venues f;
    SetlistsTestRootView screen(f.registry, f.service);
    QVERIFY(screen.show({1280, 800}));
    screen.openDialog(u"AddEditVenueDialog"_s,
                      {{u"organizationId"_s, 4}, {u"venue"_s, QVariant()}});
    QTRY_VERIFY(screen.item(u"addEditVenueDialog"_s));
    QQuickItem *dialog = screen.item(u"addEditVenueDialog"_s);
    // Keys are sent once the dialog has stopped moving.
    QVERIFY(waitUntilStill(dialog));
    QObject *state = dialog->property("venueState").value<QObject *>();
    QVERIFY(state);
    QVERIFY(!state->property("canConfirm").toBool());
    // The name field has the keys when the dialog opens; Enter moves on to the address.
    typeInto(&screen.view, u"Town Hall"_s);
    QCOMPARE(state->property("name").toString(), u"Town Hall"_s);
    QVERIFY(state->property("canConfirm").toBool());
    QTest::keyClick(&screen.view, Qt::Key_Return);
    typeInto(&screen.view, u"Main St 1"_s);
    QCOMPARE(state->property("address").toString(), u"Main St 1"_s);
    screen.pump();
    saveScreenshot(screen.view.grabWindow(), u"setlists-venue-dialog.png"_s);
    // Enter twice in the address field: one request, and the dialog closes with no value.
    QTest::keyClick(&screen.view, Qt::Key_Return);
    // The second Enter must not start another request, whether the first save is still running or
    // already done.
    QTest::keyClick(&screen.view, Qt::Key_Return);
    QTRY_COMPARE(screen.root()->property("dialogAnswers").toInt(), 1);
    // An invalid variant means the dialog closed without handing back a venue; callers see the new
    // one through the reloaded list.
    QVERIFY(!screen.root()->property("dialogResult").isValid());
    QCOMPARE(f.service.count(u"POST"_s, u"/venue"_s), 1);
    QCOMPARE(bodiesOf(f.service, u"POST"_s, u"/venue"_s),
             QStringList{uR"({"name":"Town Hall","organization_id":4,"address":"Main St 1"})"_s});
}

void SetlistsVenueDialogTest::fillsTheOrganisationScreensVenueSlot()
{
    // Uses the plain fixture with the overrides of the set list screens, since the subject is what
    // they put into the port.
    SetlistsFixture f(setlistsScreensProviderOverrides());
    const OrganizationNeighboursPort port = f.container().read(organizationNeighboursPortProvider);
    QCOMPARE(port.venueDialog, QUrl(u"qrc:/Melodeck/Setlists/AddEditVenueDialog.qml"_s));
    // The other areas' parts stay as they were.
    QVERIFY(bool(port.invalidateMembershipContent));
}

void SetlistsVenueDialogTest::aNewVenueIsFoundByItsIdAfterTheSave()
{
    Venues f;
    // Shared by the two replies below: the venue list contains venue 10 from the moment the POST
    // has been answered, as on a real server.
    bool created = false;
    f.service.on(u"GET"_s, u"/organization"_s,
                 FakeReply::json(200, envelope(Json::array({choirJson(4)}))));
    f.service.on(u"GET"_s, u"/venue"_s, [&created](const RecordedRequest &) {
        Json venues = Json::array({venueJson(9, "Hall", "Main St 1")});
        if (created)
            venues.push_back(venueJson(10, "Town Hall", std::nullopt));
        return FakeReply::json(200, envelope(venues));
    });
    f.service.on(u"POST"_s, u"/venue"_s, [&created](const RecordedRequest &) {
        created = true;
        return FakeReply::json(200, envelope(venueJson(10, "Town Hall", std::nullopt)));
    });
    // A set's schedule looks its venue up among every organisation's venues.
    auto watching = f.container().listen(venueApiProvider(10), [](const auto &, const auto &) {});
    QVERIFY(f.waitUntil([&] { return f.container().read(venueApiProvider(10)).hasValue(); }));
    // The lookup has finished and found nothing. That is a loaded result with an empty value, not
    // a lookup still under way.
    QVERIFY(!f.container().read(venueApiProvider(10)).value());
    auto state = f.open();
    state->setName(u"Town Hall"_s);
    state->save();
    QVERIFY(f.waitUntil([&] {
        const auto venue = f.container().read(venueApiProvider(10)).valueOrNull();
        // Two levels are checked before the name is read: the outer one is empty while no result
        // is there, the inner one when the venue was not found.
        return venue && *venue && (*venue)->name() == u"Town Hall"_s;
    }));
}

QTEST_MAIN(SetlistsVenueDialogTest)
#include "test_setlists_venue_dialog.moc"
