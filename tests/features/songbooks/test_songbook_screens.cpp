/*
 * Drives the phone-sized songbook page and songbook library in a QML view while a fake HTTP
 * service answers their requests. Before each test init() builds a fresh fixture with two
 * organizations, two songbooks and a page of songs for each songbook. A test then replaces single
 * replies, shows a screen, acts on items found by object name, and checks what is visible, which
 * requests went out, or what the notifiers and preferences hold. The private helpers at the end
 * reach the state objects behind the visible screen, so the screen has to be shown before they
 * give anything. After each test cleanup() fails it if a QML warning was collected.
 */
#include "songbooks_screen_fixture.h"

#include "features/library/all_songbooks_notifier.h"
#include "features/library/songbook_notifier.h"
#include "features/library/songbooks_notifier.h"
#include "localization/translator.h"
#include "models/api/songbook_response.h"
#include "preferences/shared_preferences_provider.h"
#include "pull_gesture.h"

#include <QColor>
#include <QJSValue>
#include <QScopeGuard>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

Json book(qint64 id, const char *name, std::optional<qint64> organizationId, const char *color,
          const char *icon)
{
    // The remainder keeps the day between 1 and 9, so the literal zero before it always makes a
    // valid two-digit day: id 2 gives 2026-01-03, id 8 gives 2026-01-09 and id 9 wraps to
    // 2026-01-01.
    Json songbook = songbookJson(id, QString::fromUtf8(name), organizationId,
                                 u"2026-01-0%1T10:00:00Z"_s.arg(id % 9 + 1));
    songbook["cover_color"] = color;
    songbook["cover_icon"] = icon;
    // Fixed at 5 whatever rows a test serves. The header and the library cards are expected to
    // show this number, not the length of the song page.
    songbook["song_count"] = 5;
    return songbook;
}

// Builds the rows first to last, both included. Row i has membership id 100 + i and song id 10 +
// i, so the first row is membership 101 of song 11. Items are named after the song id
// (songRow_11), while removals are addressed by the membership id (/songs/101).
Json rowsOf(qint64 first, qint64 last)
{
    Json rows = Json::array();
    for (qint64 i = first; i <= last; ++i)
        rows.push_back(songbookSongJson(100 + i, 10 + i, u"Song %1"_s.arg(i)));
    return rows;
}

} // namespace

// The compact songbook screens: one songbook's page and the phone library, with their filter
// dialogs and the copy flow.
class TestSongbookScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    void init()
    {
        // Warnings are collected across the whole run, so they are emptied before the fixture is
        // built; otherwise cleanup() would blame this test for those of the one before.
        qmlWarnings().clear();
        f = std::make_unique<SongbooksScreenFixture>();
        // Songbook 3 belongs to organization 6, the one that is also in the second list.
        // withoutRightsNothingToSelect() relies on the user being unable to edit that songbook.
        // Grace Church, id 5, is the target the copy tests end up with.
        f->organizations({{5, u"Grace Church"_s}, {6, u"City Band"_s}}, {6});
        // These are default replies. A test that needs others registers the same method and path
        // again, usually before it shows the screen.
        f->service.on(
            u"GET"_s, u"/songbook"_s,
            FakeReply::json(
                200, envelope(Json::array(
                         {book(2, "Christmas Carols", std::nullopt, "#064E3B;#059669", "star"),
                          book(3, "Band Book", 6, "#0EA5E9;#38BDF8", "guitar")}))));
        f->service.on(u"GET"_s, u"/songbook/2/songs"_s,
                      FakeReply::json(200, pageOf(rowsOf(1, 5), 1, 20, 5)));
        f->service.on(u"GET"_s, u"/songbook/3/songs"_s,
                      FakeReply::json(200, pageOf(rowsOf(1, 3), 1, 20, 3)));
    }
    void cleanup()
    {
        // Comparing the joined text instead of testing for emptiness makes a failure print the
        // warnings themselves.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
        f->finish();
        f.reset();
    }

    void songbookScreenCollapses()
    {
        // Twenty rows make the list long enough to be scrolled by 600 pixels; the five default
        // rows would leave too little below the cover.
        Json rows = rowsOf(1, 20);
        f->service.on(u"GET"_s, u"/songbook/2/songs"_s,
                      FakeReply::json(200, pageOf(rows, 1, 20, 20)));
        QVERIFY(showSongbook(2));
        QTRY_VERIFY(f->visible(u"songRow_11"_s));
        QCOMPARE(f->visible(u"songbookHeroTitle"_s)->property("text").toString(),
                 u"Christmas Carols"_s);
        // The page of songs reports 20, yet 5 is expected: the header takes its number from the
        // songbook's song_count.
        QTRY_COMPARE(f->visible(u"songbookHeroCount"_s)->property("text").toString(), u"5 SONGS"_s);
        f->screenshot(u"songbook_screen_expanded.png"_s);
        QQuickItem *list = f->visible(u"songbookSongList"_s);
        // The offset is added to the current value because a Flickable with a top margin rests at
        // a negative contentY, so setting 600 outright would scroll further than meant.
        list->setProperty("contentY", list->property("contentY").toDouble() + 600);
        // The bar fades in, so the check waits until it is nearly opaque. The cover is then
        // compared with exactly 0 without waiting: it must be gone by the time the bar is there.
        QTRY_VERIFY(f->visible(u"songbookCollapsedBar"_s)->opacity() > 0.99);
        QCOMPARE(f->visible(u"songbookHero"_s)->opacity(), 0.0);
        f->screenshot(u"songbook_screen_collapsed.png"_s);
    }

    void aPullReloadsTheSongbook_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("pulls");
        // Only the width differs between the rows, so it alone decides whether the page offers the
        // pull; the height is 800 in both.
        QTest::newRow("phone 420x800") << 420 << true;
        QTest::newRow("wide") << 800 << false;
    }
    // On the phone a pull brings the songbook's new song and count, the indicator turning
    // until they are in; the wide layout has no pull.
    void aPullReloadsTheSongbook()
    {
        QFETCH(int, width);
        QFETCH(bool, pulls);
        QVERIFY(f->showOn(u"SongbookScreen"_s, {{u"songbookId"_s, 2}}, u"songbookScreen"_s,
                          {width, 800}));
        // Song 15 is the last of the five default rows. Once it and the count are shown, the first
        // load has used the default replies, and replacing them below affects only the reload.
        QTRY_VERIFY(f->visible(u"songRow_15"_s));
        QTRY_COMPARE(f->visible(u"songbookHeroCount"_s)->property("text").toString(), u"5 SONGS"_s);
        Json grown = book(2, "Christmas Carols", std::nullopt, "#064E3B;#059669", "star");
        grown["song_count"] = 6;
        // Both replies are held back 600 ms so that the refreshing state, the opened gap and the
        // screenshot can be caught before the data arrives.
        f->service.on(u"GET"_s, u"/songbook"_s,
                      FakeReply::json(200, envelope(Json::array({grown}))).after(600ms));
        f->service.on(u"GET"_s, u"/songbook/2/songs"_s,
                      FakeReply::json(200, pageOf(rowsOf(1, 6), 1, 20, 6)).after(600ms));
        // Read just before the gesture, so that in the wide case any additional request for the
        // songs shows up as a difference.
        const int asked = f->service.count(u"GET"_s, u"/songbook/2/songs"_s);
        QQuickItem *list = f->visible(u"songbookSongList"_s);
        // The press is aimed at a fixed position, so the list must have stopped moving before it
        // is made.
        QVERIFY(list && waitUntilStill(list));
        // Pressed on the first row, below the cover and the search band.
        const int firstRow = int(list->property("contentTopMargin").toReal()) + 30;
        // The gesture helper's result is itself checked: it has to be true on the phone and false
        // on the wide layout.
        QCOMPARE(pullDown(f->view.get(), list, 320, firstRow), pulls);
        if (!pulls) {
            proveNothingHappensFor(300);
            QCOMPARE(f->service.count(u"GET"_s, u"/songbook/2/songs"_s), asked);
            return;
        }
        QTRY_VERIFY(list->property("refreshing").toBool());
        // The indicator's gap has opened above the rows while the songbook reloads.
        QTRY_COMPARE(list->property("topMargin").toReal(),
                     list->property("contentTopMargin").toReal() + 72);
        saveScreenshot(f->view->grabWindow(), u"songbook_screen_pulled.png"_s);
        // It turns until the songbook, its first page and its count are in.
        QTRY_VERIFY(!list->property("refreshing").toBool());
        // Neither the count nor the model is waited for. The indicator may stop only after both
        // replies are in, and an earlier stop would leave "5 SONGS" or five rows here and fail.
        QCOMPARE(f->visible(u"songbookHeroCount"_s)->property("text").toString(), u"6 SONGS"_s);
        QCOMPARE(list->property("count").toInt(), 6);
        QTRY_VERIFY(f->visible(u"songRow_16"_s));
    }

    // Rows that are no longer loaded are still removed: their memberships are looked up.
    void removesSelectedSongsWhoseRowsAreNotLoaded()
    {
        f->service.on(u"GET"_s, u"/songbook/2/songs"_s, [](const RecordedRequest &request) {
            // The full membership list is read in pages of 2000.
            if (request.query.queryItemValue(u"page_size"_s) == u"2000"_s)
                return FakeReply::json(200, pageOf(rowsOf(1, 8), 1, 2000, 8));
            // The page on screen holds songs 11 to 15 but reports 8 in total, so song 17 exists
            // for the screen only through the long membership list above.
            return FakeReply::json(200, pageOf(rowsOf(1, 5), 1, 20, 8));
        });
        // These are membership ids. Song 11 is membership 101, known from its loaded row; song 17
        // is membership 107, which can only come from the lookup.
        for (qint64 membership : {101, 107})
            f->service.on(u"DELETE"_s, u"/songbook/2/songs/%1"_s.arg(membership),
                          FakeReply::json(200, envelope(nullptr)));
        QVERIFY(showSongbook(2));
        QTRY_VERIFY(f->visible(u"songRow_11"_s));
        // This is the notifier behind the shown page, so a selection made through it appears in
        // the page's selectedCount, as the check after the toggle confirms.
        auto &songbook = f->container().notifier(songbookNotifierProvider(2));
        // A long press both enters selection mode and selects the pressed row, which is why the
        // count is 1 without a further tap.
        f->longPress(u"songRow_11"_s);
        QTRY_COMPARE(opened()->property("selectedCount").toInt(), 1);
        songbook.toggleSongSelection(17); // not among the loaded rows
        QTRY_COMPARE(opened()->property("selectedCount").toInt(), 2);
        QTRY_VERIFY(f->visible(u"selectionAction_delete"_s));
        QTRY_VERIFY(f->visible(u"selectionAction_delete"_s)->isEnabled());
        f->click(u"selectionAction_delete"_s);
        QTRY_VERIFY(f->visible(u"dialogPrimaryButton"_s));
        f->click(u"dialogPrimaryButton"_s);
        // Only 107 is waited for. The request for 101 is then compared at once, so it must have
        // been sent no later than the one for 107.
        QTRY_COMPARE(f->service.count(u"DELETE"_s, u"/songbook/2/songs/107"_s), 1);
        QCOMPARE(f->service.count(u"DELETE"_s, u"/songbook/2/songs/101"_s), 1);
        QTRY_COMPARE(f->toasts, QStringList{u"2 songs removed from the songbook"_s});
        // By the time the toast is shown the selection must already have ended; there is no wait
        // here.
        QVERIFY(!songbook.isSelectionMode());
    }

    // Opening the actions menu ends selection mode, also when it is then dismissed.
    void actionsMenuEndsSelection()
    {
        QVERIFY(showSongbook(2));
        QTRY_VERIFY(f->visible(u"songRow_11"_s));
        f->click(u"songbookSelectionToggle"_s);
        QTRY_VERIFY(opened()->property("isSelectionMode").toBool());
        f->click(u"songRow_11"_s);
        QTRY_COMPARE(opened()->property("selectedCount").toInt(), 1);
        f->screenshot(u"songbook_screen_selection.png"_s);
        // One song is selected at this point, so the test covers leaving the mode with a selection
        // in hand, not just with an empty one.
        f->click(u"songbookMoreButton"_s);
        QTRY_VERIFY(!opened()->property("isSelectionMode").toBool());
        f->screenshot(u"songbook_screen_actions_menu.png"_s);
        QTest::keyClick(f->view.get(), Qt::Key_Escape);
        QVERIFY(f->settled());
        // Checked again after the menu has closed, because a menu that restored the selection on
        // dismissal would still pass the check made while it was open.
        QVERIFY(!opened()->property("isSelectionMode").toBool());
    }

    // A member without the songbook editing or copy rights: no select control, no actions
    // button, and a long press selects nothing.
    void withoutRightsNothingToSelect()
    {
        QVERIFY(showSongbook(3));
        QTRY_VERIFY(f->visible(u"songRow_11"_s));
        // The absence checks below would pass trivially if made too early. The pause gives
        // controls that depend on data still arriving the time to appear.
        f->proveNothingHappensFor(300);
        QCOMPARE(opened()->property("mayEdit").toBool(), false);
        QVERIFY(!f->visible(u"songbookSelectionToggle"_s));
        QVERIFY(!f->visible(u"songbookMoreButton"_s));
        f->longPress(u"songRow_11"_s);
        f->proveNothingHappensFor(50);
        QCOMPARE(opened()->property("isSelectionMode").toBool(), false);
        // A tap opens the song in the viewer instead.
        f->click(u"songRow_12"_s);
        // The navigator records a push instead of following it: each entry pairs the page's URL
        // with the properties handed to it. Song 12 is the second row.
        QTRY_COMPARE(f->navigator->pushes.size(), 1);
        QCOMPARE(f->navigator->pushes.first().second.value(u"songId"_s).toLongLong(), 12);
    }

    // An empty songbook shows its panel under the controls, and its action opens the songs
    // library on a page of its own, which has a way back.
    void emptySongbookLeadsToTheLibrary()
    {
        f->service.on(u"GET"_s, u"/songbook/2/songs"_s,
                      FakeReply::json(200, pageOf(Json::array(), 1, 20, 0)));
        // The songs library opened further down asks for this list, with pages of 30, so it needs
        // a reply of its own.
        f->service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, pageOf(Json::array(), 1, 30, 0)));
        QVERIFY(showSongbook(2));
        QTRY_VERIFY(f->visible(u"songbookSongsEmpty"_s));
        QQuickItem *band = f->visible(u"songbookControlsBand"_s);
        QQuickItem *empty = f->visible(u"songbookSongsEmpty"_s);
        // Both edges are mapped to scene coordinates, so the comparison holds whatever parents the
        // two items have: the panel's top must not lie above the band's lower edge.
        QVERIFY(empty->mapToScene({0, 0}).y() >= band->mapToScene({0, band->height()}).y());
        f->screenshot(u"songbook_screen_empty.png"_s);
        f->click(findLabelled(empty, u"Browse songs"_s));
        QTRY_COMPARE(f->navigator->pushes.size(), 1);
        const auto [url, properties] = f->navigator->pushes.first();
        QVERIFY(properties.value(u"standAlone"_s).toBool());
        // As the push was only recorded, the test shows the page itself, with exactly the URL and
        // properties the screen asked for. That way the back button is tried on the page a user
        // would get.
        f->call("showPage", url, properties);
        QTRY_VERIFY(f->visible(u"songsBackButton"_s));
        // On a page of its own the library offers the way back but no choice of scope.
        QVERIFY(!f->visible(u"songsScopeChip"_s));
        f->click(u"songsBackButton"_s);
        QTRY_VERIFY(!f->visible(u"songsScreen"_s));
        QVERIFY(f->visible(u"songbookScreen"_s));
        // And from the songbook back to where it was opened.
        f->click(u"songbookBackButton"_s);
        QTRY_VERIFY(!f->visible(u"songbookScreen"_s));
    }

    // An id the list does not hold, with no record handed over: not found; retry reloads.
    void unknownSongbookIsNotFound()
    {
        QVERIFY(f->show());
        // The list has to be loaded before the page opens; only then does a missing id 77 mean
        // that the songbook is unknown rather than not yet known.
        QTRY_VERIFY(f->container().read(songbooksApiProvider).hasValue());
        const int listLoads = f->service.count(u"GET"_s, u"/songbook"_s);
        f->call("showScreen", u"SongbookScreen"_s, QVariantMap{{u"songbookId"_s, 77}});
        QTRY_VERIFY(f->visible(u"songbookNotFound"_s));
        QCOMPARE(f->visible(u"songbookNotFound"_s)->property("title").toString(),
                 u"We couldn't find that. It may have been deleted."_s);
        f->proveNothingHappensFor(300);
        // Taken after a quiet 300 ms, so requests caused by opening the page are already included
        // and the retry accounts for exactly one more. Whether opening the page loads the list
        // again is left free: the next check only asks that the number has not dropped.
        const int before = f->service.count(u"GET"_s, u"/songbook"_s);
        QVERIFY(before >= listLoads);
        f->click(findLabelled(f->visible(u"songbookNotFound"_s), u"Try again"_s));
        QTRY_COMPARE(f->service.count(u"GET"_s, u"/songbook"_s), before + 1);
    }

    void compactLibrary()
    {
        QVERIFY(f->show({420, 860}));
        f->call("showScreen", u"SongbooksScreen"_s, QVariantMap{});
        QTRY_VERIFY(f->visible(u"compactSongbookCard_3"_s));
        f->screenshot(u"songbooks_screen_grid.png"_s);
        // Outside selection mode a tap opens the songbook. The push is checked for the page's URL
        // and for the id handed over.
        f->click(u"compactSongbookCard_2"_s);
        QTRY_COMPARE(f->navigator->pushes.size(), 1);
        QCOMPARE(f->navigator->pushes.first().first.toString(),
                 u"qrc:/Melodeck/Songbooks/SongbookScreen.qml"_s);
        QCOMPARE(f->navigator->pushes.first().second.value(u"songbookId"_s).toLongLong(), 2);
    }

    // The phone's cards count their songs in the interface language, and follow a switch.
    void compactCardsCountInTheLanguage()
    {
        QVERIFY(f->show({420, 860}));
        f->call("showScreen", u"SongbooksScreen"_s, QVariantMap{});
        // Looks the card up and gathers its visible texts on each call, so the retrying checks see
        // the current items. While there is no card the list is empty and the check simply tries
        // again.
        const auto texts = [&] {
            QStringList shown;
            if (QQuickItem *card = f->visible(u"compactSongbookCard_2"_s))
                visitItems(card, [&](QQuickItem *item) {
                    if (item->isVisible())
                        shown.append(item->property("text").toString());
                });
            return shown;
        };
        QTRY_VERIFY(texts().contains(u"5 SONGS"_s));
        Translator::instance().setLocale(AppLocale(u"cs"_s));
        // The translator is shared by the whole process. The guard sets English back even when a
        // failing check leaves the test early; without it later tests that compare English texts
        // would fail too.
        const auto english =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        const QString czech = Tr::upper(Tr::plural(u"songbook.songs_count"_s, 5));
        // The expected text comes from the same translator as the card's, so a missing translation
        // would be wrong on both sides and still match. The literal rules that out, and it also
        // pins the plural form Czech uses for 5.
        QCOMPARE(czech, u"5 PÍSNÍ"_s);
        QTRY_VERIFY2(texts().contains(czech), qPrintable(texts().join(u", "_s)));
    }

    // A count that fails to load says so in red, in the interface language.
    void compactCardCountFailureReadsInTheLanguage()
    {
        Json band = book(3, "Band Book", 6, "#0EA5E9;#38BDF8", "guitar");
        // Without song_count in the record the card's number depends on the request for the songs,
        // which is made to fail below.
        band.erase("song_count");
        f->service.on(u"GET"_s, u"/songbook"_s,
                      FakeReply::json(200, envelope(Json::array({band}))));
        f->service.on(u"GET"_s, u"/songbook/3/songs"_s,
                      FakeReply::json(500, Json{{"message", "down"}}));
        // Set before the screen exists, so this covers a card created in the language, whereas the
        // previous test covers one that is already shown when the language changes.
        Translator::instance().setLocale(AppLocale(u"de"_s));
        const auto english =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        QVERIFY(f->show({420, 860}));
        f->call("showScreen", u"SongbooksScreen"_s, QVariantMap{});
        QTRY_VERIFY(f->visible(u"compactSongbookCard_3"_s));
        QQuickItem *count = nullptr;
        QTRY_VERIFY([&] {
            // Reset on each try so that the pointer never refers to an item found in an earlier
            // pass, which may have been replaced since.
            count = nullptr;
            visitItems(f->visible(u"compactSongbookCard_3"_s), [&](QQuickItem *item) {
                if (item->isVisible() && item->property("text").toString() == u"Fehler"_s)
                    count = item;
            });
            return count != nullptr;
        }());
        // Compared as colours, so the way the colour is written in QML does not matter.
        QCOMPARE(count->property("color").value<QColor>(), QColor(u"#FF5555"_s));
    }

    // The shell's tab bar covers the screen's bottom 64 pixels: the selection bar stays
    // clear of it.
    void compactSelectionBarClearsTheTabBar()
    {
        QVERIFY(f->show({420, 860}));
        f->call("showScreen", u"SongbooksScreen"_s, QVariantMap{});
        QTRY_VERIFY(f->visible(u"compactSongbookCard_3"_s));
        f->click(u"compactSelectionToggle"_s);
        // In selection mode the tap selects the card instead of opening it, and that selection is
        // what brings up the bar.
        f->click(u"compactSongbookCard_2"_s);
        QQuickItem *screen = f->visible(u"songbooksScreen"_s);
        QTRY_VERIFY(f->visible(u"compactSongbooksSelectionBar"_s));
        QQuickItem *bar = f->visible(u"compactSongbooksSelectionBar"_s);
        // Waits until the bar has reached its place: 64 for the tab bar plus a gap of 12, so 76
        // from the bottom.
        QTRY_COMPARE(bar->property("currentBottom").toReal(), 64 + 12.0);
        // With a screen 860 high the bar's lower edge may be at 796 at most.
        QVERIFY(bar->y() + bar->height() <= screen->height() - 64);
    }

    void compactLibraryEmpty()
    {
        // An empty list is a successful answer, so the empty panel is expected and not an error.
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, envelope(Json::array())));
        QVERIFY(f->show({420, 860}));
        f->call("showScreen", u"SongbooksScreen"_s, QVariantMap{});
        QTRY_VERIFY(f->visible(u"compactSongbooksEmpty"_s));
        f->screenshot(u"songbooks_screen_empty.png"_s);
    }

    // The library's sort dialog: title is A to Z at once, last viewed always newest first.
    void librarySortDialog_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("storedField");
        QTest::addColumn<QString>("storedOrder");
        // The chips are numbered by position: field 0 is last viewed, 1 is date added, 2 is title,
        // and order chip 1 is Z to A. A row's taps are made in the order listed, then the dialog
        // is applied.
        QTest::newRow("title") << QStringList{u"sortFieldChip_2"_s} << u"titleAZ"_s << u"asc"_s;
        QTest::newRow("date added")
            << QStringList{u"sortFieldChip_1"_s} << u"dateAdded"_s << u"desc"_s;
        QTest::newRow("title Z-A, then last viewed")
            << QStringList{u"sortFieldChip_2"_s, u"sortOrderChip_1"_s, u"sortFieldChip_0"_s}
            << u"lastViewed"_s << u"desc"_s;
    }
    void librarySortDialog()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, storedField);
        QFETCH(QString, storedOrder);
        QVERIFY(f->show({420, 860}));
        f->call("showScreen", u"SongbooksScreen"_s, QVariantMap{});
        QTRY_VERIFY(f->visible(u"compactSongbookCard_3"_s));
        f->click(u"compactSongbooksFilter"_s);
        QTRY_VERIFY(f->visible(u"songbookFilterDialog"_s));
        for (const QString &tap : taps)
            tapChip(tap);
        // Only the row that taps nothing but the title chip can show that A to Z is selected
        // without an order chip being touched.
        if (taps.size() == 1 && taps.first() == u"sortFieldChip_2"_s) {
            QCOMPARE(f->visible(u"sortOrderChip_0"_s)->property("selected").toBool(), true);
            f->screenshot(u"songbooks_screen_filter_dialog.png"_s);
        }
        f->click(u"dialogPrimaryButton"_s);
        PreferencesStore &preferences = *f->container().read(sharedPreferencesProvider);
        // A key not yet written reads as an empty string, so the check keeps trying. The order is
        // then compared without waiting, so it must be stored by the time the field is.
        QTRY_COMPARE(preferences.getString(u"songbooks_filter_sort_field"_s).value_or(QString()),
                     storedField);
        QCOMPARE(preferences.getString(u"songbooks_filter_sort_order"_s).value_or(QString()),
                 storedOrder);
    }

    // Reset, then closing without applying, changes nothing.
    void resetThenCloseChangesNothing()
    {
        QVERIFY(showSongbook(2));
        QTRY_VERIFY(f->visible(u"songRow_11"_s));
        auto &songbook = f->container().notifier(songbookNotifierProvider(2));
        // The filters are set on the notifier so that the dialog opens with something to reset.
        // The first flag is the author search, checked below through the chip and the state. The
        // dialog's title field appears in the state as SongbookSortField::name.
        songbook.applyFilters(true, false, SongbookSearchSortField::title, SortOrder::desc);
        QTRY_COMPARE(opened()->property("sortLabel").toString(), u"Title Z–A"_s);
        f->click(u"songbookFilterButton"_s);
        QTRY_VERIFY(f->visible(u"songbookFilterDialog"_s));
        QVERIFY(f->visible(u"searchAuthorChip"_s)->property("selected").toBool());
        f->screenshot(u"songbook_screen_filter_dialog.png"_s);
        f->click(u"filterDialogReset"_s);
        // The reset is visible in the dialog at once, which proves that the button worked; the
        // checks after closing then show that it touched only the dialog's own choices.
        QTRY_VERIFY(!f->visible(u"searchAuthorChip"_s)->property("selected").toBool());
        f->click(u"dialogCloseButton"_s);
        QTRY_VERIFY(!f->visible(u"songbookFilterDialog"_s));
        QCOMPARE(songbook.state().sortField, SongbookSortField::name);
        QCOMPARE(songbook.state().sortOrder, SortOrder::desc);
        QVERIFY(songbook.state().searchAuthor);
    }

    // A stored sort that is none of the choices starts with the default.
    void unreadableStoredSortStartsLastViewedNewestFirst()
    {
        PreferencesStore &preferences = *f->container().read(sharedPreferencesProvider);
        // Stored before either notifier is first asked for, since the saved sort matters when they
        // start. The two keys differ by one letter: songbook_ is for the songs of a songbook,
        // songbooks_ for the library.
        preferences.setString(u"songbook_filter_sort_field"_s, u"bogus"_s);
        preferences.setString(u"songbooks_filter_sort_field"_s, u"bogus"_s);
        // No screen is needed: asking the container for the notifier creates its state. Id 9 is in
        // no reply, and the sort must fall back all the same.
        const SongbookState &songbook =
            f->container().notifier(songbookNotifierProvider(9)).state();
        QCOMPARE(songbook.sortField, SongbookSortField::lastOpenedAt);
        const AllSongbooksState &library =
            f->container().notifier(allSongbooksNotifierProvider).state();
        QCOMPARE(library.activeChip, SongbookSortChip::lastViewed);
        QCOMPARE(library.sortOrder, SortOrder::desc);
    }

    void copyPersonalSongbookWithoutOrganizations()
    {
        // Replaces the two organizations from init() before the page is shown, so there is no
        // target to copy to.
        f->organizations({});
        QVERIFY(showSongbook(2));
        QTRY_VERIFY(f->visible(u"songRow_11"_s));
        QMetaObject::invokeMethod(copyHost(), "copySongbook", Q_ARG(QVariant, record()));
        QTRY_COMPARE(f->toasts,
                     QStringList{u"You have no organization where you may add songbooks."_s});
        // The toast alone would not show that the dialog stays away; the pause leaves it time to
        // open late.
        f->proveNothingHappensFor(200);
        QVERIFY(!f->visible(u"songbookCopyTargetDialog"_s));
    }

    // Nothing to review: the copy goes through at once behind the progress dialog.
    void copyWithoutConflicts()
    {
        // The single song has no candidates to clash with, so the review is skipped.
        f->service.on(u"POST"_s, u"/songbook/2/copy-to-organization/preview"_s,
                      FakeReply::json(200, preview(Json::array({previewSong(11, {})}))));
        // The reply is delayed 300 ms so that the progress dialog stays up long enough to be seen;
        // an immediate answer could close it between two looks.
        f->service.on(
            u"POST"_s, u"/songbook/2/copy-to-organization"_s,
            FakeReply::json(200, envelope(songbookJson(40, u"Christmas Carols (copy)"_s, 5)))
                .after(std::chrono::milliseconds(300)));
        startCopy();
        QTRY_VERIFY(f->visible(u"songbookCopyProgress"_s));
        QTRY_COMPARE(f->toasts,
                     QStringList{u"\u201cChristmas Carols (copy)\u201d copied to Grace Church"_s});
        QTRY_VERIFY(!f->visible(u"songbookCopyProgress"_s));
        const Json sent =
            f->service.requests(u"POST"_s, u"/songbook/2/copy-to-organization"_s).first().json();
        // A body without the key yields 0, which fails the comparison with a readable message. The
        // 5 is Grace Church, picked in startCopy().
        QCOMPARE(sent.value("target_organization_id", 0), 5);
    }

    // Overwrite needs a song to overwrite; a failed copy keeps the review and its choices.
    void reviewOfConflicts()
    {
        // Song 11 clashes with the existing songs 51 and 52, song 12 with none, so only song 11
        // needs a decision.
        f->service.on(u"POST"_s, u"/songbook/2/copy-to-organization/preview"_s,
                      FakeReply::json(200, preview(Json::array(
                                               {previewSong(11, {51, 52}), previewSong(12, {})}))));
        f->service.on(u"POST"_s, u"/songbook/2/copy-to-organization"_s,
                      FakeReply::json(500, Json{{"message", "down"}}));
        startCopy();
        QTRY_VERIFY(f->visible(u"songbookCopyReviewDialog"_s));
        QQuickItem *review = f->visible(u"songbookCopyReviewDialog"_s);
        QObject *flow = qvariant_cast<QObject *>(review->property("flow"));
        // The review opens in a state that can be confirmed. Choosing to overwrite without naming
        // a song takes that away, and naming song 52 gives it back.
        QTRY_VERIFY(review->property("isPrimaryEnabled").toBool());
        QMetaObject::invokeMethod(flow, "chooseOverwriteMode", Q_ARG(qint64, 11));
        QTRY_VERIFY(!review->property("isPrimaryEnabled").toBool());
        f->screenshot(u"songbook_copy_review.png"_s);
        QMetaObject::invokeMethod(flow, "chooseOverwrite", Q_ARG(qint64, 11), Q_ARG(qint64, 52));
        QTRY_VERIFY(review->property("isPrimaryEnabled").toBool());
        // Searched within the review because dialogPrimaryButton is the name of that button in
        // several dialogs.
        f->click(findVisibleItem(review, u"dialogPrimaryButton"_s));
        QTRY_COMPARE(f->toasts.size(), 1);
        // The exact failure text is left open; it only must not be the message of a completed
        // copy.
        QVERIFY2(!f->toasts.first().contains(u"copied to"_s), qPrintable(f->toasts.first()));
        f->proveNothingHappensFor(200);
        QVERIFY(f->visible(u"songbookCopyReviewDialog"_s));
        const QVariantList conflicts = flow->property("conflictSongs").toList();
        // The first conflict is song 11. Its choice of 52 must survive the failure, so the user
        // can try again without deciding anew.
        QCOMPARE(conflicts.first().toMap().value(u"overwriteSongId"_s).toLongLong(), 52);
        QVERIFY(review->property("isPrimaryEnabled").toBool());
    }

private:
    static Json previewSong(qint64 sourceSongId, QList<qint64> candidates)
    {
        // Made as an array from the start, so a song without candidates carries an empty list
        // rather than null.
        Json conflicts = Json::array();
        for (qint64 id : candidates)
            conflicts.push_back(Json{{"song_id", id},
                                     {"title", u"Existing %1"_s.arg(id).toStdString()},
                                     {"updated_at", "2026-01-01T10:00:00Z"},
                                     {"user_id", 7}});
        return Json{{"source_song_id", sourceSongId},
                    {"title", u"Song %1"_s.arg(sourceSongId).toStdString()},
                    {"conflicts", conflicts}};
    }
    // Wraps the songs in the reply for one fixed copy, songbook 2 to organization 5, which is the
    // copy startCopy() sets going.
    static Json preview(Json songs)
    {
        return envelope(Json{{"source_songbook_id", 2},
                             {"source_songbook_title", "Christmas Carols"},
                             {"target_organization_id", 5},
                             {"target_songbook_title", "Christmas Carols (copy)"},
                             {"songs", std::move(songs)}});
    }
    // The copy of the personal songbook 2 to Grace Church, through the target dialog.
    void startCopy()
    {
        QVERIFY(showSongbook(2));
        QTRY_VERIFY(f->visible(u"songRow_11"_s));
        QMetaObject::invokeMethod(copyHost(), "copySongbook", Q_ARG(QVariant, record()));
        QTRY_VERIFY(f->visible(u"copyTarget_0"_s));
        QQuickItem *dialog = f->visible(u"songbookCopyTargetDialog"_s);
        // No target is chosen in advance, not even when the dialog opens: its button stays
        // disabled until an organization is picked.
        QCOMPARE(dialog->property("isPrimaryEnabled").toBool(), false);
        f->click(u"copyTarget_0"_s);
        QTRY_VERIFY(dialog->property("isPrimaryEnabled").toBool());
        f->screenshot(u"songbook_copy_target.png"_s);
        f->click(u"dialogPrimaryButton"_s);
    }
    // Looks up the object that runs the copy on the page now visible, or null while there is none.
    QObject *copyHost()
    {
        QQuickItem *screen = f->visible(u"songbookScreen"_s);
        return screen ? qvariant_cast<QObject *>(screen->property("copyHost")) : nullptr;
    }
    // Asks the opened songbook's state object for its record, the value copySongbook takes as its
    // argument. The return type given to Q_RETURN_ARG has to match the method's; if the call
    // cannot be made, the value stays invalid.
    QVariant record()
    {
        QVariant value;
        QMetaObject::invokeMethod(opened(), "record", Q_RETURN_ARG(QVariant, value));
        return value;
    }
    // Shows the page at 420 by 860, the phone layout, and reports whether it appeared, so callers
    // wrap it in QVERIFY.
    bool showSongbook(qint64 id)
    {
        return f->showOn(u"SongbookScreen"_s, {{u"songbookId"_s, id}}, u"songbookScreen"_s,
                         {420, 860});
    }
    // Fetched again on each call, so retrying checks read the state of the page currently visible
    // instead of holding on to an object that may have been replaced.
    QObject *opened()
    {
        QQuickItem *screen = f->visible(u"songbookScreen"_s);
        return screen ? qvariant_cast<QObject *>(screen->property("songbookState")) : nullptr;
    }
    void tapChip(const QString &name)
    {
        QQuickItem *chip = f->visible(name);
        QVERIFY2(chip, qPrintable(name));
        f->click(chip);
        // Waiting for the chip to show as selected keeps a series of taps in order. It is looked
        // up by name again, since the tap may cause the item to be made anew.
        QTRY_VERIFY(f->visible(name) && f->visible(name)->property("selected").toBool());
    }

    // Made anew in init() and destroyed in cleanup(). The tests compare complete toast lists and
    // absolute request counts, which works only if both start empty.
    std::unique_ptr<SongbooksScreenFixture> f;
};

// The class is declared in a .cpp file, so the moc output has to be included here, after the
// class, for its slots to be found and run.
QTEST_MAIN(TestSongbookScreens)
#include "test_songbook_screens.moc"
