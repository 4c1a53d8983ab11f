/*
 * Drives the set list tiles, rows, form and pickers in a real Qt Quick window, against a fake
 * service that answers from canned JSON. Each test builds a Screen, which registers default
 * replies and shows the gallery scene; the test then sets scene properties or sends clicks and
 * keys, and reads visible items by object name. What the user would get is checked on three sides:
 * the items, the form state and its entries, and the request bodies that reached the service.
 * Loading and animations run through the event loop, so a test waits with QTRY macros or
 * settleScreen() before it measures or clicks. A fixed time zone makes the UTC times sent
 * predictable, and a QML warning during a test makes that test fail.
 */
#include "../../chords/chord_test_catalog.h"
#include "../setlists_fixture.h"
#include "components/app_toast_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/screens/form/segmented_entry.h"
#include "localization/translator.h"
#include "qml_warnings.h"
#include "screen_test_case.h"
#include "screen_test_support.h"
#include "screen_view.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// A single organization with id 4, the one the shared set lists belong to. Together with the
// personal owner it makes the two choices that the owner picker test counts.
Json organizationsJson()
{
    Json list = Json::array();
    list.push_back(choirJson(4, "St. Columba Choir"));
    return envelope(list);
}

QVariant setlistVariant(Json json)
{
    return QVariant::fromValue(SetlistResponse::fromJson(json));
}

// Adds count participants to a set list row. With me set, the first is user 7, whom these tests
// treat as the own user; the rest get 20 plus their position. So 7 with me gives users 7, 22 to
// 27, and 1 without me gives user 21. The chat flag is set along with it, because the two have to
// agree.
Json withParticipants(Json row, int count, bool me)
{
    Json participants = Json::array();
    for (int i = 1; i <= count; ++i)
        participants.push_back(participantJson(i == 1 && me ? 7 : 20 + i, i % 2 ? "Ada" : "Ben"));
    row["participants"] = participants;
    row["is_chat_participant"] = me;
    return row;
}

// Builds one entry for each id, with song ids starting at 100 so that they cannot be confused with
// entry ids. The same id gives the same entry each time, which lets a test replace {1, 2, 3} by
// {1, 3} and have that mean that the second song left.
QVariantList songsVariant(std::initializer_list<qint64> ids)
{
    QVariantList list;
    for (const qint64 id : ids) {
        Json entry = entryJson(id, 100 + id, 0, id == 2 ? 2 : 0);
        // Song 1 is the only one with a stated key, so a row that must show a key entry has to be
        // the row of song 1.
        entry["song"]["original_key"] = id == 1 ? Json("G") : Json(nullptr);
        entry["song"]["tempo_bpm"] = 96;
        entry["song"]["tone_range_low"] = "C3";
        entry["song"]["tone_range_high"] = "G4";
        entry["song"]["title"] = QStringLiteral("Song number %1").arg(id).toStdString();
        list.append(QVariant::fromValue(SetlistSongResponse::fromJson(entry)));
    }
    return list;
}

// One gallery window with its container and fake service. Tests may register further replies on
// the service after building it, for requests that are sent later.
struct Screen : SetlistsFixture
{
    // `rows`: the collection the service answers, as an enveloped list.
    explicit Screen(QVariantMap properties = {}, Json rows = listOf({}))
        : SetlistsFixture(withCatalogue({}))
    {
        // The replies come before showScreen(), so that requests made while the scene loads
        // already find an answer.
        service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, organizationsJson()));
        // User 7 is an accepted owner of organization 4, which matches the own user in
        // withParticipants().
        service.on(u"GET"_s, u"/organization/4/members"_s,
                   FakeReply::json(200, envelope(Json::array({Json{{"organization_id", 4},
                                                                   {"user_id", 7},
                                                                   {"status", "ACCEPTED"},
                                                                   {"role", "OWNER"}}}))));
        service.on(u"GET"_s, u"/venue"_s, FakeReply::json(200, envelope(Json::array())));
        service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, rows));
        container().notifier(appToastProvider).attachHost();
        showScreen(view, container(), QUrl(u"qrc:/Melodeck/Setlists/SetlistsGallery.qml"_s),
                   {1240, 900}, properties);
    }
    // Static because it runs while the base class is being constructed, before this struct has any
    // members to use. It replaces the chord rendering by one built on the test catalog's parser.
    static std::vector<Override> withCatalogue(std::vector<Override> overrides)
    {
        overrides.push_back(
            chordRenderingProvider.overrideWithValue(ChordRendering(assetParser())));
        return overrides;
    }
    QQuickItem *scene() { return view.rootObject(); }
    QQuickItem *items() { return view.contentItem(); }
    // Finds visible items only, so a null result can also mean that the item exists but is hidden.
    // The negative checks in the tests rest on that.
    QQuickItem *item(const QString &name) { return findVisibleItem(items(), name); }
    QString textOf(const QString &name)
    {
        QQuickItem *found = item(name);
        return found ? found->property("text").toString() : QString();
    }
    QString toastText() { return container().notifier(appToastProvider).message(); }
    // Waits until running transitions have come to rest. A failure is recorded, but it returns
    // from this helper only and not from the test that called it.
    void settleScreen() { QVERIFY(melodeck::test::letTransitionsRun(registry, &service)); }

    // As a member of the derived struct the view is destroyed before the fixture beneath it, so
    // the scene is gone before the container and service it uses.
    ScreenView view;
};

// Null as long as the dialog is not visible, which is why the tests wait for it with QTRY_VERIFY
// before they keep the pointer.
QObject *formOf(Screen &s)
{
    QQuickItem *dialog = s.item(u"createEditSetlistDialog"_s);
    return dialog ? dialog->property("formState").value<QObject *>() : nullptr;
}

// Sends press and release straight to the window, which hands them to the item with the focus.
// sendEvent() delivers before it returns and does not take ownership, so both events can live on
// the stack.
void sendKey(QQuickView &view, int key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QGuiApplication::sendEvent(&view, &press);
    QGuiApplication::sendEvent(&view, &release);
}

} // namespace

class SetlistsScreensTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        setUpScreenTests();
        // Zagreb is one hour ahead of UTC in winter and two in summer. The expected times rest on
        // this: 08:00 in July is sent as 06:00Z, and midnight in December as 23:00Z of the day
        // before.
        qputenv("TZ", "Europe/Zagreb");
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    void init()
    {
        // Cleared before each run, so that a warning is charged to the test that caused it.
        qmlWarnings().clear();
        Translator::instance().setLocale(AppLocale::english());
    }
    // Comparing with an empty string instead of testing for emptiness puts the text of the
    // warnings into the failure message.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    void tilesCardsAndRows();
    void anUndatedBadgeReadsWhole_data();
    void anUndatedBadgeReadsWhole();
    void joiningShowsSuccessWhenOnlyTheReloadFails();
    void ownArrivalOpensFromNoWidth();
    void draggedRowReportsItsDrop();
    void formCreatesAPersonalSetByKeys();
    void clickingOnKeepsATypedDate();
    void aDateTypedLastCreatesAtOnce_data();
    void aDateTypedLastCreatesAtOnce();
    void timeEntryWritesItsMarkerAsTheLanguageDoes_data();
    void timeEntryWritesItsMarkerAsTheLanguageDoes();
    void ownerPickerClosesOnItsChoice();
    void choosingTheLibraryLeavesTheFormInPlace_data();
    void choosingTheLibraryLeavesTheFormInPlace();
    void datePickerTakesThePickedDay();
    void reminderWheelsSaveTheirMinutes();
};

// Shows four different sets as tiles, cards and rows, checks what each kind leaves out, and then
// takes a song away and turns selection on in the same window.
void SetlistsScreensTest::tilesCardsAndRows()
{
    // The set with everything: seven participants including the own user, a time, songs and an
    // active session. It feeds tile 0 and card 0.
    Json upcoming = withParticipants(setlistRowJson(11, u"Sunday Evensong"_s, 4), 7, true);
    upcoming["performance_date"] = "2026-01-04T17:30:00Z";
    upcoming["song_count"] = 3;
    upcoming["has_active_session"] = true;
    Json undated = setlistRowJson(12, u"Ideas for the Autumn"_s);
    undated["song_count"] = 0;
    Json midnight = withParticipants(setlistRowJson(13, u"Harvest Rehearsal"_s, 4), 0, false);
    // 23:00 UTC on 31 December is midnight of 1 January in the test's time zone. A set at local
    // midnight counts as having no time, so its badge must show none.
    midnight["performance_date"] = "2025-12-31T23:00:00Z";
    midnight["set_type"] = "rehearsal";
    midnight["song_count"] = 12;
    Json past = withParticipants(setlistRowJson(14, u"Christmas Carols"_s, 4), 2, false);
    past["performance_date"] = "2025-12-24T18:00:00Z";
    past["song_count"] = 1;
    // The position in this list gives the item its name: galleryTile0 is the upcoming set, 1 the
    // undated one, 2 the one at midnight and 3 the past one. The entries after that show sets
    // again in selection mode.
    const QVariantList tiles{QVariantMap{{u"setlist"_s, setlistVariant(upcoming)}},
                             QVariantMap{{u"setlist"_s, setlistVariant(undated)}},
                             QVariantMap{{u"setlist"_s, setlistVariant(midnight)}},
                             QVariantMap{{u"setlist"_s, setlistVariant(past)}, {u"isPast"_s, true}},
                             QVariantMap{{u"setlist"_s, setlistVariant(past)},
                                         {u"selectionMode"_s, true},
                                         {u"selected"_s, true}},
                             QVariantMap{{u"setlist"_s, setlistVariant(undated)},
                                         {u"selectionMode"_s, true},
                                         {u"canSelect"_s, false}}};
    const QVariantList cards{QVariantMap{{u"setlist"_s, setlistVariant(upcoming)}},
                             QVariantMap{{u"setlist"_s, setlistVariant(undated)},
                                         {u"selected"_s, true},
                                         {u"showSelection"_s, true}}};
    Screen s({{u"tiles"_s, tiles}, {u"cards"_s, cards}, {u"songs"_s, songsVariant({1, 2, 3})}},
             listOf({upcoming, undated, midnight, past}));
    // Waits for the set lists to be loaded first, because a tile that exists already may still
    // change when they arrive.
    QVERIFY(settle(s.container().notifier(setlistsApiProvider).future()).value);
    QTRY_VERIFY(s.item(u"galleryTile0"_s));
    s.settleScreen();

    QQuickItem *first = s.item(u"galleryTile0"_s);
    QQuickItem *typeLabel = findVisibleItem(first, u"setlistTypeLabel"_s);
    QCOMPARE(typeLabel->property("text").toString(), u"PERFORMANCE"_s);
    // The type follows the ownership chip instead of being drawn over it.
    QQuickItem *chip = findVisibleItem(first, u"setOwnershipChip"_s);
    // The width guards the comparison after it: a chip squeezed to nothing would also end before
    // the label begins.
    QVERIFY(chip->width() > 60);
    QVERIFY(typeLabel->mapToScene({0, 0}).x() >= chip->mapToScene({chip->width(), 0}).x());
    // The name comes with the organization request and not with the set, so it may arrive after
    // the tile and has to be waited for.
    QTRY_COMPARE(findVisibleItem(first, u"ownershipName"_s)->property("text").toString(),
                 u"ST. COLUMBA CHOIR"_s);
    QVERIFY(findVisibleItem(first, u"participant-overflow"_s));
    // The own user takes part already, so there is nothing to join, and the avatar of user 7 must
    // appear exactly once however the participants are arranged.
    QVERIFY(!findVisibleItem(first, u"setlistJoinButton"_s));
    QCOMPARE(visibleItems(first, u"participant-7"_s).size(), 1);
    QVERIFY(findVisibleItem(first, u"dateBadgeTime"_s));
    QCOMPARE(findVisibleItem(first, u"setlistSongCount"_s)->property("label").toString(),
             u"3 SONGS"_s);

    QQuickItem *second = s.item(u"galleryTile1"_s);
    // Without a date the badge keeps its shape: the word for a date takes the line of the month
    // and two dashes the line of the day.
    QCOMPARE(findVisibleItem(second, u"dateBadgeMonth"_s)->property("text").toString(), u"DATE"_s);
    QCOMPARE(findVisibleItem(second, u"dateBadgeDay"_s)->property("text").toString(), u"--"_s);
    QVERIFY(!findVisibleItem(second, u"setlistParticipantsLine"_s));
    QCOMPARE(findVisibleItem(second, u"ownershipName"_s)->property("text").toString(),
             u"PERSONAL"_s);

    QQuickItem *third = s.item(u"galleryTile2"_s);
    QVERIFY(!findVisibleItem(third, u"dateBadgeTime"_s));
    // The own user is not in this set and nobody else is either, so the tile offers to join and
    // says that there are no participants.
    QVERIFY(findVisibleItem(third, u"setlistJoinButton"_s));
    QVERIFY(findVisibleItem(third, u"setlistNoParticipants"_s));
    // The own user does not take part in the past set either, but a set that is over offers no
    // joining.
    QVERIFY(!findVisibleItem(s.item(u"galleryTile3"_s), u"setlistJoinButton"_s));

    QQuickItem *card = s.item(u"galleryCard0"_s);
    QCOMPARE(findVisibleItem(card, u"summaryOrganization"_s)->property("text").toString(),
             u"St. Columba Choir"_s);
    QCOMPARE(findVisibleItem(card, u"summarySongCount"_s)->property("text").toString(),
             u"3 SONGS"_s);
    QCOMPARE(findVisibleItem(card, u"summaryParticipants"_s)->childItems().size(), 4 + 1);

    QQuickItem *wide = s.item(u"galleryWideList"_s);
    QQuickItem *wideRow = findVisibleItem(wide, u"setSongWideRow"_s);
    QVERIFY(wideRow);
    // Key, tempo and range side by side, in that order.
    const qreal keyX = findVisibleItem(wideRow, u"setSongMetadata-sets.song_key_metadata"_s)
                           ->mapToScene({0, 0})
                           .x();
    QQuickItem *range = findVisibleItem(wideRow, u"setSongMetadata-preview.range"_s);
    QVERIFY(range->mapToScene({0, 0}).x() > keyX);
    // The same height shows that the entries stand on one line; a range wrapped below the key
    // could still lie further to the right.
    QCOMPARE(range->mapToScene({0, 0}).y(),
             findVisibleItem(wideRow, u"setSongMetadata-sets.song_key_metadata"_s)
                 ->mapToScene({0, 0})
                 .y());
    QVERIFY(findVisibleItem(s.item(u"galleryCompactList"_s), u"setSongCompactRow"_s));
    saveScreenshot(s.view.grabWindow(), u"setlists_tiles_cards_rows.png"_s);

    // A song leaving collapses in place, and the rows show again once it is gone.
    s.scene()->setProperty("songs", songsVariant({1, 3}));
    // Has to be seen before the screen settles. A row that vanished at once, without collapsing,
    // would otherwise pass as well, since the count after it is the same.
    QTRY_VERIFY(s.scene()->property("rows").value<QObject *>()->property("transitioning").toBool());
    s.settleScreen();
    QTRY_COMPARE(s.scene()->property("rows").value<QObject *>()->property("count").toInt(), 2);

    s.scene()->setProperty("selectionMode", true);
    // Entry 3 is still in the list after the change above; entry 2 would no longer have a row to
    // mark.
    s.scene()->setProperty("selectedIds", QVariantList{3});
    s.settleScreen();
    QVERIFY(findVisibleItem(s.item(u"galleryCompactList"_s), u"setSongSelectionDot"_s));
    saveScreenshot(s.view.grabWindow(), u"setlists_rows_selection.png"_s);
}

// The month line of an undated set holds the language's word for a date, which may be longer
// than a month's: the badge grows with it instead of cutting it.
void SetlistsScreensTest::anUndatedBadgeReadsWhole_data()
{
    QTest::addColumn<QString>("language");
    // The languages differ in the length of the word that fills the month line.
    QTest::newRow("English") << u"en"_s;
    QTest::newRow("Indonesian") << u"id"_s;
    QTest::newRow("Hungarian") << u"hu"_s;
}

void SetlistsScreensTest::anUndatedBadgeReadsWhole()
{
    QFETCH(QString, language);
    Translator::instance().setLocale(AppLocale::fromTag(language));
    Json undated = setlistRowJson(12, u"Ideas for the Autumn"_s);
    const QVariantList tiles{QVariantMap{{u"setlist"_s, setlistVariant(undated)}}};
    Screen s({{u"tiles"_s, tiles}}, listOf({undated}));
    QTRY_VERIFY(s.item(u"galleryTile0"_s));
    s.settleScreen();
    QQuickItem *month = findVisibleItem(s.item(u"galleryTile0"_s), u"dateBadgeMonth"_s);
    QVERIFY(month);
    // The expected word is read from the translations, so a changed translation does not break the
    // test. The badge shows it in capitals.
    QCOMPARE(month->property("text").toString(),
             Translator::instance().text(u"sets.performance_date"_s).toUpper());
    // The text item reports truncated when it had to cut its text, so this catches a badge that
    // shows too little even though its text property is complete.
    QVERIFY2(!month->property("truncated").toBool(), qPrintable(language));
}

// Joining consists of a POST and a reload of the set. Here the POST succeeds and the reload gets a
// 503, and the user must still hear of the success.
void SetlistsScreensTest::joiningShowsSuccessWhenOnlyTheReloadFails()
{
    Json open = withParticipants(setlistRowJson(13, u"Harvest Rehearsal"_s, 4), 1, false);
    const QVariantList tiles{QVariantMap{{u"setlist"_s, setlistVariant(open)}}};
    Screen s({{u"tiles"_s, tiles}});
    s.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, listOf({open})));
    s.service.on(u"POST"_s, u"/setlist/13/participants"_s,
                 FakeReply::json(200, envelope(participantJson(7))));
    // Registered for the single set only. The whole list still loads, so the failure hits nothing
    // but the reload after joining.
    s.service.on(u"GET"_s, u"/setlist/13"_s, FakeReply::json(503, Json{{"code", "BUSY"}}));
    QVERIFY(settle(s.container().notifier(setlistsApiProvider).future()).value);
    s.settleScreen();
    click(s.view, findVisibleItem(s.item(u"galleryTile0"_s), u"setlistJoinButton"_s));
    QTRY_COMPARE(s.toastText(), u"You joined the set list"_s);
    // One request with an empty object as its body: a list of exactly one also proves that the
    // failed reload did not make the app join again.
    QCOMPARE(bodiesOf(s.service, u"POST"_s, u"/setlist/13/participants"_s), QStringList{u"{}"_s});
    // The set in the loaded list is marked as joined too, although no fresh copy of it could be
    // fetched.
    QVERIFY(s.container().read(setlistsApiProvider).value().first().isChatParticipant());
}

// An own avatar that is added to a tile already on show starts with no width and grows to the 28
// of the others, so its neighbours glide aside instead of jumping.
void SetlistsScreensTest::ownArrivalOpensFromNoWidth()
{
    const Json before = withParticipants(setlistRowJson(13, u"Harvest Rehearsal"_s, 4), 1, false);
    Screen s({{u"tiles"_s, QVariantList{QVariantMap{{u"setlist"_s, setlistVariant(before)}}}}});
    s.settleScreen();
    QQuickItem *tile = s.item(u"galleryTile0"_s);
    QVERIFY(tile);
    QCOMPARE(findVisibleItem(tile, u"participant-21"_s)->width(), 28.0);

    // A copy, so the set the tile already shows is unchanged and the new one differs by the own
    // user alone. The chat flag has to change with the list of participants.
    Json after = before;
    after["participants"].push_back(participantJson(7));
    after["is_chat_participant"] = true;
    tile->setProperty("setlist", setlistVariant(after));
    // Looked up with findItem() and not with its visible variant, because at this moment the
    // avatar has no width yet.
    QQuickItem *own = findItem(tile, u"participant-7"_s);
    QVERIFY(own);
    // Compared at once and without a QTRY macro: letting the event loop run first would give the
    // animation time to start. The next line then lets it run to its end.
    QCOMPARE(own->width(), 0.0);
    QTRY_COMPARE(own->width(), 28.0);
}

void SetlistsScreensTest::draggedRowReportsItsDrop()
{
    Screen s({{u"songs"_s, songsVariant({1, 2, 3})}, {u"showsTiles"_s, false}});
    s.settleScreen();
    QQuickItem *list = s.item(u"galleryCompactList"_s);
    const QList<QQuickItem *> handles = visibleItems(list, u"setSongReorderHandle"_s);
    QCOMPARE(handles.size(), 3);
    // Dropped just below the middle of the second row: into the gap after it.
    const QPoint from = centreOf(handles.first());
    // Eight pixels below the middle of the second row is past the point where the target changes
    // from the gap before that row to the gap after it.
    const QPoint to = centreOf(handles.at(1)) + QPoint(0, 8);
    QTest::mousePress(&s.view, Qt::LeftButton, {}, from);
    // Moves in eight parts, since a single jump would not look like a drag. Multiplying before
    // dividing makes the last step land exactly on the target.
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(&s.view, from + (to - from) * step / 8);
    QTRY_VERIFY(s.item(u"setSongDragProxy"_s));
    s.settleScreen();
    saveScreenshot(s.view.grabWindow(), u"setlists_dragged_row.png"_s);
    QTest::mouseRelease(&s.view, Qt::LeftButton, {}, to);
    // The second number names the gap, counted with the dragged row still in the list: row 0 goes
    // to gap 2, between the second and the third row.
    QTRY_COMPARE(s.scene()->property("taps").toStringList(), QStringList{u"reorder 0 2"_s});
}

// Goes through the whole form mostly by keyboard, from the title through date and time to Create,
// and checks the one request that comes out of it.
void SetlistsScreensTest::formCreatesAPersonalSetByKeys()
{
    Screen s;
    // An empty list of organizations takes the place of the default one, which leaves the personal
    // owner as the only choice.
    s.service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, envelope(Json::array())));
    s.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, listOf({})));
    s.service.on(u"POST"_s, u"/setlist"_s,
                 FakeReply::json(200, envelope(setlistRowJson(40, u"Summer Concert"_s))));
    QVERIFY(settle(s.container().notifier(setlistsApiProvider).future()).value);
    QMetaObject::invokeMethod(s.scene(), "openForm", Q_ARG(QVariant, QVariantMap()));
    QTRY_VERIFY(formOf(s));
    QObject *form = formOf(s);
    s.settleScreen();
    // Nowhere else to save it: after the frame it is personal.
    QTRY_VERIFY(form->property("isPersonalOwner").toBool());
    QVERIFY(!form->property("canSave").toBool());
    // Typed without a click first, so this also shows that the title has the focus when the form
    // opens. The blanks around it stay in the form and are trimmed only in the request.
    typeText(s.view, u"  Summer Concert "_s);
    QTRY_COMPARE(form->property("title").toString(), u"  Summer Concert "_s);

    click(s.view, s.item(u"setlistDateField"_s));
    auto *date = form->property("dateEntry").value<SegmentedEntry *>();
    QTRY_VERIFY(date->editing());
    // English reads the month first, so 071525 is 15 July 2025. The entry moves on by itself after
    // two digits, with no key needed in between.
    for (const QChar digit : u"071525"_s)
        sendKey(s.view, Qt::Key_0 + digit.digitValue(), QString(digit));
    QTRY_COMPARE(date->text(), u"07/15/25"_s);
    saveScreenshot(s.view.grabWindow(), u"setlists_form_entry.png"_s);
    sendKey(s.view, Qt::Key_Return);
    QTRY_VERIFY(!date->editing());
    QCOMPARE(*date->date(), QDate(2025, 7, 15));
    click(s.view, s.item(u"setlistTimeField"_s));
    auto *time = form->property("timeEntry").value<SegmentedEntry *>();
    QTRY_VERIFY(time->editing());
    for (const QChar digit : u"0800"_s)
        sendKey(s.view, Qt::Key_0 + digit.digitValue(), QString(digit));
    // 12-hour English: 08:00 with the AM of the 17:00 start turned round.
    click(s.view, s.item(u"segmentedPeriodButton"_s));
    // The button commits the same way as Enter did for the date. Before the marker was turned, the
    // same digits would have meant 20:00.
    click(s.view, s.item(u"segmentedAcceptButton"_s));
    QTRY_COMPARE(*time->time(), QTime(8, 0));
    QTRY_VERIFY(form->property("canSave").toBool());
    s.settleScreen();
    saveScreenshot(s.view.grabWindow(), u"setlists_form.png"_s);

    click(s.view, s.item(u"dialogPrimaryButton"_s));
    QTRY_VERIFY(s.scene()->property("answered").toBool());
    QCOMPARE(s.scene()->property("lastResult").toBool(), true);
    // 08:00 in the summer of Zagreb is 06:00 in UTC. The bodies are compared as text, so the order
    // of the fields matters, and a personal set carries no organization at all.
    QCOMPARE(bodiesOf(s.service, u"POST"_s, u"/setlist"_s),
             QStringList{uR"({"title":"Summer Concert","performance_date":)"
                         uR"("2025-07-15T06:00:00.000Z","set_type":"performance"})"_s});
    // The list was loaded empty, so the one set in it is the one just created.
    QCOMPARE(s.container().read(setlistsApiProvider).value().size(), 1);
}

void SetlistsScreensTest::clickingOnKeepsATypedDate()
{
    Screen s;
    QMetaObject::invokeMethod(s.scene(), "openForm", Q_ARG(QVariant, QVariantMap()));
    QTRY_VERIFY(formOf(s));
    QObject *form = formOf(s);
    s.settleScreen();
    auto *date = form->property("dateEntry").value<SegmentedEntry *>();
    auto *time = form->property("timeEntry").value<SegmentedEntry *>();
    // The click on the time further down takes the focus from the date, and that loss of focus has
    // to commit what was typed.
    click(s.view, s.item(u"setlistDateField"_s));
    QTRY_VERIFY(date->editing());
    for (const QChar digit : u"1230"_s)
        sendKey(s.view, Qt::Key_0 + digit.digitValue(), QString(digit));
    // On to the time without Enter: the date typed stays.
    click(s.view, s.item(u"setlistTimeField"_s));
    QTRY_VERIFY(time->editing());
    QVERIFY(!date->editing());
    QVERIFY(date->date());
    // Only month and day are compared. The year was not typed and comes from the real clock, so a
    // fixed year would make the test fail later on.
    QCOMPARE(date->date()->month(), 12);
    QCOMPARE(date->date()->day(), 30);
    QVERIFY(!date->text().isEmpty());
}

void SetlistsScreensTest::aDateTypedLastCreatesAtOnce_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sent");
    // Midnight of 30 December in Zagreb is 23:00 UTC on the 29th, so the day sent is one lower
    // than the day typed. In Korean the year is typed first: 261231 is 31 December.
    QTest::newRow("German") << u"de"_s << u"301226"_s << u"30.12.26"_s
                            << u"2026-12-29T23:00:00.000Z"_s;
    QTest::newRow("Korean") << u"ko"_s << u"261231"_s << u"26. 12. 31."_s
                            << u"2026-12-30T23:00:00.000Z"_s;
}

// The title first, the date last and straight to Create: the date typed counts as soon as it
// is whole, so Create is offered without leaving the field, and the set list carries that day.
void SetlistsScreensTest::aDateTypedLastCreatesAtOnce()
{
    QFETCH(QString, locale);
    QFETCH(QString, digits);
    QFETCH(QString, shown);
    QFETCH(QString, sent);
    Translator::instance().setLocale(AppLocale::fromTag(locale));
    Screen s;
    s.service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, envelope(Json::array())));
    s.service.on(u"POST"_s, u"/setlist"_s,
                 FakeReply::json(200, envelope(setlistRowJson(40, u"Adventskonzert"_s))));
    QMetaObject::invokeMethod(s.scene(), "openForm", Q_ARG(QVariant, QVariantMap()));
    QTRY_VERIFY(formOf(s));
    QObject *form = formOf(s);
    s.settleScreen();
    QTRY_VERIFY(form->property("isPersonalOwner").toBool());
    typeText(s.view, u"Adventskonzert"_s);
    click(s.view, s.item(u"setlistDateField"_s));
    auto *date = form->property("dateEntry").value<SegmentedEntry *>();
    QTRY_VERIFY(date->editing());
    QQuickItem *create = s.item(u"dialogPrimaryButton"_s);
    // There is a title by now, so a date is what is still lacking for Create.
    QVERIFY(!create->isEnabled());
    // Everything but the last digit, which leaves the year or the day with one of its two digits.
    for (const QChar digit : digits.chopped(1))
        sendKey(s.view, Qt::Key_0 + digit.digitValue(), QString(digit));
    // The last segment half typed is not a date yet.
    QVERIFY(!create->isEnabled());
    sendKey(s.view, Qt::Key_0 + digits.back().digitValue(), QString(digits.back()));
    QTRY_VERIFY(create->isEnabled());
    // Create became available while the field was still being edited, without Enter and without a
    // loss of focus.
    QVERIFY(date->editing());
    QCOMPARE(s.item(u"setlistDateField"_s)->property("text").toString(), shown);
    s.settleScreen();
    saveScreenshot(s.view.grabWindow(), u"setlists_form_date_typed_last_%1.png"_s.arg(locale));

    // Clicked in the middle of editing, so the typed date has to be taken before the request is
    // built; the body below shows that it was.
    click(s.view, create);
    QTRY_VERIFY(s.scene()->property("answered").toBool());
    QCOMPARE(s.scene()->property("lastResult").toBool(), true);
    QCOMPARE(bodiesOf(s.service, u"POST"_s, u"/setlist"_s),
             QStringList{uR"({"title":"Adventskonzert","performance_date":")"_s + sent +
                         uR"(","set_type":"performance"})"_s});
}

void SetlistsScreensTest::timeEntryWritesItsMarkerAsTheLanguageDoes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("am");
    QTest::addColumn<bool>("markerFirst");
    QTest::newRow("English") << u"en"_s << u"PM"_s << u"AM"_s << false;
    QTest::newRow("Korean") << u"ko"_s << u"오후"_s << u"오전"_s << true;
}

// A time not chosen yet shows blanks when its field is entered, never a time that would not
// be saved; a 12-hour language's AM/PM marker is its own word, on the side it writes it.
void SetlistsScreensTest::timeEntryWritesItsMarkerAsTheLanguageDoes()
{
    QFETCH(QString, locale);
    QFETCH(QString, pm);
    QFETCH(QString, am);
    QFETCH(bool, markerFirst);
    // Set before the screen is built, so that the form and its entries start in this language.
    Translator::instance().setLocale(AppLocale::fromTag(locale));
    Screen s;
    QMetaObject::invokeMethod(s.scene(), "openForm", Q_ARG(QVariant, QVariantMap()));
    QTRY_VERIFY(formOf(s));
    QObject *form = formOf(s);
    s.settleScreen();
    auto *time = form->property("timeEntry").value<SegmentedEntry *>();
    QQuickItem *field = s.item(u"setlistTimeField"_s);
    click(s.view, field);
    QTRY_VERIFY(time->editing());
    QCOMPARE(field->property("text").toString(), u"--:--"_s);
    QQuickItem *marker = findVisibleItem(field, u"segmentedPeriodButton"_s);
    QVERIFY(marker);
    // With no time chosen the marker stands on the afternoon, in the word of the language.
    QCOMPARE(marker->property("label").toString(), pm);
    auto *input = field->property("input").value<QQuickItem *>();
    const double markerX = marker->mapToScene({0, 0}).x();
    const double inputX = input->mapToScene({0, 0}).x();
    // Compares the left edges in scene coordinates: a marker before the digits must be on the left
    // in Korean and on the right in English.
    QCOMPARE(markerX < inputX, markerFirst);
    for (const QChar digit : u"0830"_s)
        sendKey(s.view, Qt::Key_0 + digit.digitValue(), QString(digit));
    // The click on the marker must not end the editing, since the Return below still has to
    // commit. 08:30 with the morning marker is then 8:30 and not 20:30.
    click(s.view, marker);
    QTRY_COMPARE(marker->property("label").toString(), am);
    s.settleScreen();
    saveScreenshot(s.view.grabWindow(), u"setlists_form_time_marker_%1.png"_s.arg(locale));
    sendKey(s.view, Qt::Key_Return);
    QTRY_COMPARE(time->time(), std::optional(QTime(8, 30)));
    // Left without a digit, the field stays without a time.
    click(s.view, s.item(u"setlistReminderSwitch"_s));
    QCOMPARE(time->time(), std::optional(QTime(8, 30)));
}

void SetlistsScreensTest::ownerPickerClosesOnItsChoice()
{
    Screen s;
    QMetaObject::invokeMethod(s.scene(), "openForm", Q_ARG(QVariant, QVariantMap()));
    QTRY_VERIFY(formOf(s));
    QObject *form = formOf(s);
    // Before the organizations have arrived the picker could offer the personal owner alone, and
    // the count of two would fail.
    QTRY_VERIFY(!form->property("organizationsLoading").toBool());
    s.settleScreen();
    click(s.view, s.item(u"setlistOwnerSelector"_s));
    QTRY_COMPARE(countVisible(s.items(), u"setlistOwnerOption"_s), 2);
    s.settleScreen();
    saveScreenshot(s.view.grabWindow(), u"setlists_owner_picker.png"_s);

    // The picker's tiles outlive their column for a moment as it closes.
    QQuickItem *choir = nullptr;
    // Picks the tile by its title and not by its position, so the order of the owners does not
    // matter.
    visitItems(s.items(), [&](QQuickItem *item) {
        if (item->objectName() == u"setlistOwnerOption"_s && item->isVisible() &&
            item->property("title").toString() == u"St. Columba Choir"_s)
            choir = item;
    });
    QVERIFY(choir);
    click(s.view, choir);
    // The choice closes the picker by itself, with no confirmation in between; after that the form
    // has to name the new owner.
    QTRY_VERIFY(!s.item(u"setlistOwnerPicker"_s));
    QTRY_VERIFY(!form->property("isPersonalOwner").toBool());
    s.settleScreen();
    QCOMPARE(form->property("ownerLabel").toString(), u"St. Columba Choir"_s);
}

void SetlistsScreensTest::choosingTheLibraryLeavesTheFormInPlace_data()
{
    QTest::addColumn<int>("venues");
    // The number of venues in the reply. The row with -1 stands for a reply that has not come yet,
    // so the form is measured while it waits.
    QTest::newRow("no venue") << 0;
    QTest::newRow("one venue") << 1;
    QTest::newRow("two rows of venues") << 4;
    QTest::newRow("while they load") << -1;
}

// The venues take the room of one row of chips before the library is chosen, while they load
// and once they came, so the dialog does not move under the pointer; a second row of chips
// only pushes what is below it down.
void SetlistsScreensTest::choosingTheLibraryLeavesTheFormInPlace()
{
    QFETCH(int, venues);
    Screen s;
    Json list = Json::array();
    // There are four names, so a row may ask for four venues at most. One of them is long, which
    // helps to fill more than one row of chips.
    const char *names[] = {"Town Hall", "Gemeindehaus St. Johannes", "Kulturzentrum am Fluss",
                           "Probenraum Nord"};
    for (int i = 0; i < venues; ++i)
        list.push_back(Json{{"id", 31 + i},
                            {"name", names[i]},
                            {"organization_id", 4},
                            {"created_at", "2024-01-01T00:00:00Z"},
                            {"updated_at", "2024-01-01T00:00:00Z"}});
    // The held reply keeps the form loading for as long as the test measures. It is let go at the
    // end.
    s.service.on(u"GET"_s, u"/venue"_s,
                 venues < 0 ? FakeReply::noAnswer() : FakeReply::json(200, envelope(list)));
    QMetaObject::invokeMethod(s.scene(), "openForm", Q_ARG(QVariant, QVariantMap()));
    QTRY_VERIFY(formOf(s));
    QObject *form = formOf(s);
    QTRY_VERIFY(!form->property("organizationsLoading").toBool());
    s.settleScreen();
    // Gives the place of an item in the window, or (-1, -1) if it is not visible.
    const auto placeOf = [&](const QString &name) {
        QQuickItem *found = s.item(name);
        return found ? found->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
    };
    const QPointF confirm = placeOf(u"dialogPrimaryButton"_s);
    const QPointF owner = placeOf(u"setlistOwnerSelector"_s);
    const QPointF venueArea = placeOf(u"setlistVenueArea"_s);
    // Makes sure that the button was really found, because two missing items would have equal
    // places.
    QVERIFY(confirm.y() > 0);
    // Calls the form directly instead of going through the picker, so nothing but the change of
    // owner can move the dialog.
    QMetaObject::invokeMethod(form, "pickOwner", Q_ARG(QVariant, 4));
    QTRY_VERIFY(!form->property("isPersonalOwner").toBool());
    // The ids run from 31, so the last chip is 30 plus the number of venues. Once it is there, the
    // chips before it are too, and measuring makes sense.
    if (venues > 0)
        QTRY_VERIFY(s.item(u"setlistVenue-%1"_s.arg(30 + venues)));
    s.settleScreen();
    QCOMPARE(placeOf(u"setlistOwnerSelector"_s), owner);
    QCOMPARE(placeOf(u"setlistVenueArea"_s), venueArea);
    if (venues > 1) {
        // More than twice the height of one chip means two rows with a gap. Without this check the
        // four venues might fit into one row and the case would prove nothing.
        QVERIFY(s.item(u"setlistVenueArea"_s)->height() >
                2 * s.item(u"setlistVenue-31"_s)->height());
        saveScreenshot(s.view.grabWindow(), u"setlist_form_two_rows_of_venues.png"_s);
        // With a second row the button may move down but not up; in the other cases it must not
        // move at all.
        QCOMPARE_GE(placeOf(u"dialogPrimaryButton"_s).y(), confirm.y());
    } else {
        QCOMPARE(placeOf(u"dialogPrimaryButton"_s), confirm);
    }
    // Lets the held request finish before the screen is taken down.
    if (venues < 0)
        s.service.releaseHeld();
}

void SetlistsScreensTest::datePickerTakesThePickedDay()
{
    Screen s;
    QMetaObject::invokeMethod(s.scene(), "openForm", Q_ARG(QVariant, QVariantMap()));
    QTRY_VERIFY(formOf(s));
    s.settleScreen();
    auto *date = formOf(s)->property("dateEntry").value<SegmentedEntry *>();
    QQuickItem *field = s.item(u"setlistDateField"_s);
    QQuickItem *button = findVisibleItem(field, u"segmentedPickerButton"_s);
    // Inside the field, not hanging over its right edge.
    QVERIFY(button->mapToScene({button->width(), 0}).x() <=
            field->mapToScene({field->width(), 0}).x());
    click(s.view, button);
    // Every month has a 28th, so the cell exists whatever month the calendar opens on.
    QTRY_VERIFY(s.item(u"calendarDay-28"_s));
    s.settleScreen();
    // The button's press starts no entry in its field.
    QVERIFY(!date->editing());
    // The picker's own Save, found before the tap rebuilds the day cells.
    QQuickItem *day = s.item(u"calendarDay-28"_s);
    QQuickItem *picker = day;
    // The form below has a button of the same name. Climbing from the day cell to the nearest
    // parent that contains one finds the picker's button and not the form's.
    while (picker && !findVisibleItem(picker, u"dialogPrimaryButton"_s))
        picker = picker->parentItem();
    QVERIFY(picker);
    // Becomes null if the item is destroyed. Choosing a day rebuilds parts of the picker, so a
    // plain pointer could be left dangling; the check after the tap tells.
    QPointer<QQuickItem> save = findVisibleItem(picker, u"dialogPrimaryButton"_s);
    click(s.view, day);
    s.settleScreen();
    QVERIFY(save);
    click(s.view, save);
    QTRY_VERIFY(date->date());
    QCOMPARE(date->date()->day(), 28);
    s.settleScreen();
    // Closing the picker gives the focus back, and that must not open the entry again on top of
    // the day just chosen.
    QVERIFY(!date->editing());
}

void SetlistsScreensTest::reminderWheelsSaveTheirMinutes()
{
    Screen s;
    // Opens with 60 minutes, so the wheels start on 1 hour and 0 minutes.
    QMetaObject::invokeMethod(s.scene(), "openReminder", Q_ARG(QVariant, 60));
    QTRY_VERIFY(s.item(u"customReminderMinutesDialog"_s));
    s.settleScreen();
    QQuickItem *hours = s.item(u"reminderHoursWheel"_s);
    // One step back on the hours wheel, as its up arrow does.
    QMetaObject::invokeMethod(hours, "move", Q_ARG(QVariant, QVariant(-1)));
    QTRY_COMPARE(hours->property("selectedIndex").toInt(), 0);
    // No hours and no minutes would be no reminder, so the minutes move along from 0 to the next
    // step. The wheel goes in fives, which makes index 1 five minutes, the value saved below.
    QCOMPARE(s.item(u"reminderMinutesWheel"_s)->property("selectedIndex").toInt(), 1);
    saveScreenshot(s.view.grabWindow(), u"setlists_reminder_wheels.png"_s);
    click(s.view, s.item(u"dialogPrimaryButton"_s));
    QTRY_VERIFY(s.scene()->property("answered").toBool());
    QCOMPARE(s.scene()->property("lastResult").toInt(), 5);
}

// These tests open windows and send input to them, so they need a GUI application, unlike the
// rules.
QTEST_MAIN(SetlistsScreensTest)
#include "test_setlists_screens.moc"
