/*
 * Runs the large songbooks workspace in a QML view against prepared HTTP replies, from loading the
 * list to deleting in bulk and working in an opened songbook. init() makes a new fixture that
 * knows only the songs of songbook 2; each test registers the list's reply itself before show(),
 * because the screen asks for it on opening. Most steps click visible items, but bulk selection is
 * invoked on the screen's library object, which also works while an opened songbook lies over the
 * cards. Results are read from toasts, request counts, that object's properties, notifier state
 * and stored preferences.
 */
#include "songbooks_screen_fixture.h"

#include "features/library/all_songbooks_notifier.h"
#include "features/library/songbooks_notifier.h"
#include "models/api/songbook_response.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/shared_preferences_provider.h"

#include "test_images.h"

#include <QJSValue>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// The defaults describe a personal songbook, one without an organization.
Json book(qint64 id, const char *name, std::optional<qint64> organizationId = std::nullopt,
          const char *color = "#6366F1;#A855F7", const char *icon = "book_open_text",
          qint64 songCount = 12)
{
    // The update day is id % 9 + 1, so it rises with the id from 1 to 8: songbook 1 is dated
    // January 2 and songbook 5 January 6. That makes songbook 5 the latest in library(), which the
    // test of the featured card depends on.
    Json songbook = songbookJson(id, QString::fromUtf8(name), organizationId,
                                 u"2026-01-0%1T10:00:00Z"_s.arg(id % 9 + 1));
    songbook["cover_color"] = color;
    songbook["cover_icon"] = icon;
    songbook["song_count"] = songCount;
    return songbook;
}

// The list reply most tests use. The order matters, since tests change entries by position:
// content[1] is songbook 2 and content[4] is songbook 5. Songbooks 1 and 3 belong to organization
// 5, 4 belongs to organization 6, and 2 and 5 are personal.
Json library()
{
    return envelope(Json::array(
        {book(1, "Sunday Worship", 5, "#F43F5E;#FB7185", "church", 24),
         book(2, "Christmas Carols", std::nullopt, "#064E3B;#059669", "star", 16),
         book(3, "Youth Camp", 5, "#0EA5E9;#38BDF8", "guitar", 9),
         book(4, "Rehearsal", 6, "#F59E0B;#FBBF24", "metronome", 31),
         book(5, "Hymns of Faith", std::nullopt, "#450A0A;#991B1B", "book_bookmark", 48)}));
}

Json songRow(qint64 membership, qint64 songId, const char *title)
{
    Json row = songbookSongJson(membership, songId, QString::fromUtf8(title));
    // The key belongs to the nested song, not to the membership row around it.
    row["song"]["original_key"] = "G";
    return row;
}

} // namespace

// The songbooks workspace of the large layout against the fake service: the library page,
// bulk delete, scope and access loss, and the opened songbook.
class TestSongbooksWorkspace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    void init()
    {
        qmlWarnings().clear();
        f = std::make_unique<SongbooksScreenFixture>();
        f->organizations({{5, u"Grace Church"_s}, {6, u"City Band"_s}});
        Json rows = Json::array();
        const char *titles[] = {"Amazing Grace", "Silent Night", "Joy to the World", "O Holy Night",
                                "Hark the Herald"};
        // Counting starts at 0 here, so the rows are memberships 100 to 104 of songs 10 to 14. The
        // item songRow_11 is thus the second row, "Silent Night", and is removed through
        // membership 101.
        for (int i = 0; i < 5; ++i)
            rows.push_back(songRow(100 + i, 10 + i, titles[i]));
        f->service.on(u"GET"_s, u"/songbook/2/songs"_s,
                      FakeReply::json(200, pageOf(rows, 1, 30, 5)));
    }
    void cleanup()
    {
        // A test whose own checks passed still fails here if QML printed a warning meanwhile, and
        // the joined text shows which.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
        f->finish();
        f.reset();
    }

    void libraryShowsTheGridWithTheFeaturedSongbook()
    {
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, library()));
        QVERIFY(show());
        QTRY_VERIFY(f->visible(u"songbookCard_5"_s));
        QTRY_VERIFY(f->visible(u"featuredSongbookCard"_s));
        // Nothing visited yet: the songbook updated last.
        QCOMPARE(text(u"featuredSongbookName"_s), u"Hymns of Faith"_s);
        // 48 is the songbook's song_count, and the date follows from its id: 5 % 9 + 1 = 6. Only
        // the start is compared, so whatever comes after it is left free.
        QTRY_VERIFY(
            text(u"featuredSongbookMeta"_s).startsWith(u"48 songs • Updated Jan 6, 2026"_s));
        f->screenshot(u"songbooks_workspace_grid.png"_s);
    }

    // A cover that shows on the desk and in the grid at once is downloaded once.
    void aCoverShownTwiceIsDownloadedOnce()
    {
        // The address lies on the fake service, so the download is answered and counted like any
        // other request.
        const QString image = f->service.baseUrl().toString() + u"/media/cover.jpg"_s;
        Json list = library();
        // Entry 4 is songbook 5, the one updated last. It is featured on the desk and also has its
        // card in the grid, which gives the two places for one cover.
        list["content"][4]["cover_image_url"] = image.toStdString();
        f->service.on(
            u"GET"_s, u"/media/cover.jpg"_s,
            FakeReply::text(200, filledImageBytes({64, 48}, Qt::darkCyan, "JPEG"), "image/jpeg"));
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, list));
        QVERIFY(show());
        QTRY_VERIFY(f->visible(u"featuredSongbookCard"_s));
        QList<QQuickItem *> covers;
        QTRY_VERIFY([&] {
            // Collected anew on each try, so two entries mean two covers that qualify at the same
            // moment, not one cover counted twice.
            covers.clear();
            visitItems(f->view->contentItem(), [&](QQuickItem *item) {
                if (item->objectName() == u"coverImage"_s && item->isVisible() &&
                    item->property("status").toInt() == 2)
                    covers.append(item);
            });
            return covers.size() == 2;
        }());
        QCOMPARE(f->service.count(u"GET"_s, u"/media/cover.jpg"_s), 1);
        f->screenshot(u"songbooks_workspace_cover_image.png"_s);
    }

    void libraryStates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("screenshot");
        // The status also selects the reply: 200 comes with an empty list and leads to the starter
        // page, while anything else comes with an error message.
        QTest::newRow("starter") << 200 << u"songbooksStarter"_s
                                 << u"songbooks_workspace_starter.png"_s;
        QTest::newRow("error") << 500 << u"songbooksError"_s << u"songbooks_workspace_error.png"_s;
    }
    void libraryStates()
    {
        QFETCH(int, status);
        QFETCH(QString, visible);
        QFETCH(QString, screenshot);
        f->service.on(u"GET"_s, u"/songbook"_s,
                      status == 200 ? FakeReply::json(200, envelope(Json::array()))
                                    : FakeReply::json(status, Json{{"message", "down"}}));
        QVERIFY(show());
        // Both rows may take up to 8 seconds, more than the 5 seconds QTRY_VERIFY waits by
        // default.
        QTRY_VERIFY_WITH_TIMEOUT(f->visible(visible), 8000);
        // Every text in English, none a bare key.
        QStringList texts;
        visitItems(f->visible(visible), [&](QQuickItem *item) {
            const QString shown = item->property("text").toString();
            if (item->isVisible() && !shown.isEmpty())
                texts.append(shown);
        });
        // A text that was not translated would show its key, and keys of this group contain
        // "songbooks.", so the filtered list must be empty.
        QCOMPARE(texts.filter(u"songbooks."_s), QStringList());
        // Reads as an implication: only the starter page, status 200, has to contain this text.
        QVERIFY(status != 200 || texts.contains(u"Give it a cover"_s));
        f->screenshot(screenshot);
        if (status == 200)
            return;
        // The error offers to load the list again.
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, library()));
        // The good reply is registered before the click, because the click sends the request.
        f->click(findLabelled(f->visible(visible), u"Try again"_s));
        QTRY_VERIFY(f->visible(u"songbookCard_2"_s));
    }

    void skeletonsWhileLoading()
    {
        // The request is accepted but left open, so the page stays in its loading state for as
        // long as the test needs.
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::noAnswer());
        QVERIFY(show());
        QTRY_VERIFY(f->visible(u"songbooksDesk"_s));
        QVERIFY(f->visible(u"songbooksCreateDisabledWhileLoading"_s) == nullptr);
        f->screenshot(u"songbooks_workspace_skeletons.png"_s);
        // The held list request ends before the test does.
        f->service.releaseHeld();
        // Letting go of the held request ends it as a failed load. Waiting for the error panel
        // makes sure that the page has dealt with it before cleanup() looks at the warnings.
        QTRY_VERIFY(f->visible(u"songbooksError"_s));
    }

    // Deleting the opened songbook with another closes it and counts both.
    void deletingTheOpenedSongbookClosesIt()
    {
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, library()));
        f->service.on(u"DELETE"_s, u"/songbook/2"_s, FakeReply::json(200, envelope(nullptr)));
        f->service.on(u"DELETE"_s, u"/songbook/5"_s, FakeReply::json(200, envelope(nullptr)));
        QVERIFY(show());
        QTRY_VERIFY(f->visible(u"songbookCard_2"_s));
        f->click(u"songbookCard_2"_s);
        QTRY_VERIFY(f->visible(u"openedSongbookWorkspace"_s));
        // The library (under the opened songbook) selects two and deletes them.
        QMetaObject::invokeMethod(library_(), "toggleSelectionMode");
        // In selection mode tapSongbook selects; outside it the same call would not add to the
        // selection.
        QMetaObject::invokeMethod(library_(), "tapSongbook", Q_ARG(qint64, 2));
        QMetaObject::invokeMethod(library_(), "tapSongbook", Q_ARG(qint64, 5));
        QTRY_COMPARE(library_()->property("selectedCount").toInt(), 2);
        QMetaObject::invokeMethod(library_(), "deleteSelected");
        QTRY_COMPARE(f->toasts, QStringList{u"2 songbooks deleted"_s});
        // An invalid variant means that no songbook is opened. The property is checked first and
        // the page's disappearance later, since the page may take a moment to leave.
        QTRY_VERIFY(!library_()->property("openedSongbook").isValid());
        QCOMPARE(f->service.count(u"DELETE"_s, u"/songbook/2"_s), 1);
        QCOMPARE(f->service.count(u"DELETE"_s, u"/songbook/5"_s), 1);
        QTRY_VERIFY(!f->visible(u"openedSongbookWorkspace"_s));
    }

    // Removing songs changes the count the cover page shows, which the listed songbook
    // carries.
    void removingSongsUpdatesTheCount()
    {
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, library()));
        f->service.on(u"DELETE"_s, u"/songbook/2/songs/101"_s,
                      FakeReply::json(200, envelope(nullptr)));
        QVERIFY(show());
        f->click(u"songbookCard_2"_s);
        QTRY_VERIFY(f->visible(u"songRow_11"_s));
        // The 16 is the song_count of songbook 2 in the list, although its page of songs holds
        // only five.
        QTRY_COMPARE(metric(0), u"16 songs"_s);
        f->click(findVisibleItem(f->visible(u"openedSongbookSelect"_s), u"selectPill"_s));
        f->click(u"songRow_11"_s);
        f->screenshot(u"opened_songbook_selection.png"_s);
        // The new list is registered before the removal is confirmed, because the changed count
        // arrives with a reload of the list. Entry 1 is songbook 2, so its pill goes from 16 to 15
        // songs.
        Json after = library();
        after["content"][1]["song_count"] = 15;
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, after));
        f->click(u"selectionIconAction_delete"_s);
        f->click(u"dialogPrimaryButton"_s);
        QTRY_COMPARE(f->toasts, QStringList{u"Song removed from the songbook"_s});
        QTRY_COMPARE(metric(0), u"15 songs"_s);
    }

    // A songbook whose songs fail to load says so and loads them again on request.
    void failedSongsLoadAgainOnRequest()
    {
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, library()));
        // Takes the place of the reply from init(), so the list loads while the songs of the
        // opened songbook fail.
        f->service.on(u"GET"_s, u"/songbook/2/songs"_s,
                      FakeReply::json(500, Json{{"message", "down"}}));
        QVERIFY(show());
        f->click(u"songbookCard_2"_s);
        QTRY_VERIFY_WITH_TIMEOUT(f->visible(u"songbookSongsError"_s), 8000);
        f->screenshot(u"opened_songbook_error.png"_s);
        Json rows = Json::array({songRow(100, 10, "Amazing Grace")});
        f->service.on(u"GET"_s, u"/songbook/2/songs"_s,
                      FakeReply::json(200, pageOf(rows, 1, 30, 1)));
        // A different, single row now answers, so seeing songRow_10 proves that the songs were
        // requested again.
        f->click(findLabelled(f->visible(u"songbookSongsError"_s), u"Try again"_s));
        QTRY_VERIFY(f->visible(u"songRow_10"_s));
        QVERIFY(!f->visible(u"songbookSongsError"_s));
    }

    // A failure stops the run: earlier deletions stay, later ones are not tried, and what was
    // not deleted stays selected.
    void secondOfThreeFailing()
    {
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, library()));
        f->service.on(u"DELETE"_s, u"/songbook/1"_s, FakeReply::json(200, envelope(nullptr)));
        f->service.on(u"DELETE"_s, u"/songbook/2"_s,
                      FakeReply::json(409, Json{{"detail", "locked"}}));
        // Answered with success on purpose: if the run went on after the failure, the request
        // would go through and be counted, and the check for 0 below would catch it.
        f->service.on(u"DELETE"_s, u"/songbook/3"_s, FakeReply::json(200, envelope(nullptr)));
        QVERIFY(show());
        QTRY_VERIFY(f->visible(u"songbookCard_3"_s));
        // Songbooks 1 and 3 are the organisation's: editable once its policy is in.
        const auto editable = [this] {
            int count = 0;
            for (const QVariant &songbook : library_()->property("songbooks").toList()) {
                const QVariantMap map = songbook.toMap();
                const qint64 id = map.value(u"id"_s).toLongLong();
                // Adds 1 for each of the two organization songbooks marked editable, so the sum is
                // 2 only when both are. The loop also passes the other songbooks, which add
                // nothing.
                count += (id == 1 || id == 3) && map.value(u"editable"_s).toBool();
            }
            return count == 2;
        };
        QTRY_VERIFY(editable());
        // Songbook 2 is opened first because its deletion is the one that fails; the end of the
        // test can then show that it is still open.
        QMetaObject::invokeMethod(library_(), "openSongbook", Q_ARG(qint64, 2));
        QMetaObject::invokeMethod(library_(), "toggleSelectionMode");
        for (qint64 id : {1, 2, 3})
            QMetaObject::invokeMethod(library_(), "tapSongbook", Q_ARG(qint64, id));
        QTRY_COMPARE(library_()->property("selectedCount").toInt(), 3);
        f->screenshot(u"songbooks_workspace_selection.png"_s);
        QMetaObject::invokeMethod(library_(), "deleteSelected");
        QTRY_COMPARE(f->toasts.size(), 1);
        // The wording of the failure is left open; it must only not claim that all three were
        // deleted.
        QVERIFY(f->toasts.first() != u"3 songbooks deleted"_s);
        QCOMPARE(f->service.count(u"DELETE"_s, u"/songbook/1"_s), 1);
        QCOMPARE(f->service.count(u"DELETE"_s, u"/songbook/2"_s), 1);
        QCOMPARE(f->service.count(u"DELETE"_s, u"/songbook/3"_s), 0);
        // The two that were not deleted stay selected.
        QCOMPARE(f->container().read(allSongbooksNotifierProvider).selectedSongbookIds,
                 QList<qint64>({2, 3}));
        QCOMPARE(library_()->property("isSelectionMode").toBool(), true);
        // The opened songbook was not deleted: it stays open.
        QCOMPARE(library_()->property("openedSongbook").toMap().value(u"id"_s).toLongLong(), 2);
    }

    // Losing the organisation of the scope resets the scope, also where it is stored; a
    // notice with the same number as the last one is not acted on again.
    void accessLossResetsTheScope()
    {
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, library()));
        QVERIFY(show());
        QTRY_VERIFY(f->visible(u"songbookCard_1"_s));
        f->click(u"songbooksScopeChip"_s);
        QTRY_VERIFY(menuOption(u"Grace Church"_s));
        QVERIFY(menuOption(u"All songbooks"_s));
        QVERIFY(menuOption(u"Personal"_s));
        f->screenshot(u"songbooks_workspace_scope_menu.png"_s);
        f->click(menuOption(u"Grace Church"_s));
        PreferencesStore &preferences = *f->container().read(sharedPreferencesProvider);
        // The choice is stored as well as shown, so the preference is awaited here and the visible
        // label after it.
        QTRY_COMPARE(
            readWorkspaceScopePreference(preferences, u"songbooks_scope_organization_id"_s),
            std::optional<qint64>(5));
        QTRY_COMPARE(library_()->property("scopeLabel").toString(), u"Grace Church"_s);

        // Organization 6 is not the scope, so nothing changes, but the notice still uses up number
        // 1. The following one names organization 5 with number 1 again and is passed over for
        // that reason; only number 2 takes effect.
        f->accessLoss().force(OrganizationAccessLoss{.sequence = 1, .organizationId = 6});
        f->proveNothingHappensFor(100);
        QCOMPARE(library_()->property("scope").toLongLong(), 5);
        OrganizationAccessLoss lost{.sequence = 1, .organizationId = 5};
        f->accessLoss().force(lost);
        f->proveNothingHappensFor(100);
        // The same number again: nothing happens.
        QCOMPARE(library_()->property("scope").toLongLong(), 5);
        lost.sequence = 2;
        f->accessLoss().force(lost);
        // An invalid scope stands for all songbooks, which is also what the label says at the end.
        QTRY_VERIFY(!library_()->property("scope").isValid());
        // The stored value must be gone too, or the lost organization would come back as the scope
        // the next time it is read.
        QTRY_COMPARE(
            readWorkspaceScopePreference(preferences, u"songbooks_scope_organization_id"_s),
            std::nullopt);
        QCOMPARE(library_()->property("scopeLabel").toString(), u"All songbooks"_s);
    }

    // The opened songbook as two pages, and stacked on a narrow page.
    void openedSongbookLayouts_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("two pages") << QSize(1280, 800) << u"opened_songbook_two_pages.png"_s;
        // The narrower size makes the page stack, and its height of 560 leaves the cards below the
        // visible part.
        QTest::newRow("stacked") << QSize(700, 560) << u"opened_songbook_stacked.png"_s;
    }
    void openedSongbookLayouts()
    {
        QFETCH(QSize, size);
        QFETCH(QString, screenshot);
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, library()));
        QVERIFY(show(size));
        // On the short page the card sits below the fold: the library scrolls it up first, once
        // its lists are in, and again while the cards still move (they are made anew as the
        // rest of the page's data comes in).
        QTRY_VERIFY(library_() && !library_()->property("listLoading").toBool() &&
                    !library_()->property("organizationsLoading").toBool());
        QQuickItem *library = f->visible(u"workspaceRefresh"_s);
        QVERIFY(library);
        const auto *content = library->property("contentItem").value<QQuickItem *>();
        QPointF last(-1, -1);
        // Counts successive looks at which the card has not moved. The first look only records the
        // position and the next five must match it, so six looks in a row are needed at the least.
        int stillLooks = 0;
        QVERIFY(QTest::qWaitFor([&] {
            QQuickItem *card = f->visible(u"songbookCard_2"_s);
            if (!card)
                return false;
            // Scrolls so that the card's top meets the top of the visible area. Repeated on each
            // look because the card's place in the content shifts while the rest of the data comes
            // in.
            library->setProperty("contentY", card->mapToItem(content, QPointF()).y());
            const QRectF shown = card->mapRectToItem(library, card->boundingRect());
            stillLooks = shown.topLeft() == last ? stillLooks + 1 : 0;
            last = shown.topLeft();
            // Being still is not enough: the card must also lie wholly inside the visible area,
            // give or take one pixel for rounding, or the click would miss it.
            return stillLooks >= 5 && shown.top() >= -1 && shown.bottom() <= library->height() + 1;
        }));
        f->click(u"songbookCard_2"_s);
        QTRY_VERIFY(f->visible(u"songRow_10"_s));
        QCOMPARE(text(u"openedSongbookName"_s), u"Christmas Carols"_s);
        f->screenshot(screenshot);
    }

    void openedSongbookMenus()
    {
        f->service.on(u"GET"_s, u"/songbook"_s, FakeReply::json(200, library()));
        QVERIFY(show());
        QTRY_VERIFY(f->visible(u"songbookCard_2"_s));
        f->click(u"songbookCard_2"_s);
        QTRY_VERIFY(f->visible(u"songRow_10"_s));
        // The actions menu ends selection mode even when it is dismissed.
        QObject *opened = qvariant_cast<QObject *>(
            f->visible(u"openedSongbookWorkspace"_s)->property("songbookState"));
        // The opened songbook's own select pill, not the library's under it.
        f->click(findVisibleItem(f->visible(u"openedSongbookSelect"_s), u"selectPill"_s));
        QTRY_VERIFY(opened->property("isSelectionMode").toBool());
        f->click(u"songRow_11"_s);
        QTRY_COMPARE(opened->property("selectedCount").toInt(), 1);
        f->click(u"openedSongbookActions"_s);
        QTRY_VERIFY(!opened->property("isSelectionMode").toBool());
        f->screenshot(u"opened_songbook_actions_menu.png"_s);
        QTest::keyClick(f->view.get(), Qt::Key_Escape);
        QVERIFY(f->settled());
        // The second look comes after Escape has closed the menu, since dismissing it must not
        // bring the selection back.
        QVERIFY(!opened->property("isSelectionMode").toBool());
        f->click(u"openedSongbookFilterButton"_s);
        QTRY_VERIFY(f->visible(u"openedSongbookFiltersPopover"_s));
        QTRY_VERIFY(f->visible(u"filterCard_title"_s));
        f->click(u"filterCard_title"_s);
        // The labels are read in scene order. The first three are skipped and the next two are the
        // order cards, whose wording follows the field just chosen: for the title they read A–Z
        // and Z–A.
        QTRY_COMPARE(cardLabels().mid(3, 2), (QStringList{u"Title A–Z"_s, u"Title Z–A"_s}));
        f->screenshot(u"opened_songbook_filters_popover.png"_s);
        // No order card was clicked, so the label expected next also shows that title starts with
        // A to Z.
        f->click(u"filtersApply"_s);
        QTRY_COMPARE(opened->property("sortLabel").toString(), u"Title A–Z"_s);
    }

private:
    // The default size of 1280 by 800 gives the layout with two pages; a test that needs another
    // passes its own.
    bool show(const QSize &size = {1280, 800})
    {
        return f->showOn(u"SongbooksWorkspaceScreen"_s, {}, u"songbooksWorkspaceScreen"_s, size);
    }
    // The state object of the visible screen, or null while there is none. The free function
    // library() is something else: it builds the JSON reply.
    QObject *library_()
    {
        QQuickItem *screen = f->visible(u"songbooksWorkspaceScreen"_s);
        return screen ? qvariant_cast<QObject *>(screen->property("library")) : nullptr;
    }
    // An item that is not visible reads as an empty string, so retrying checks go on until it
    // appears.
    QString text(const QString &name)
    {
        QQuickItem *item = f->visible(name);
        return item ? item->property("text").toString() : QString();
    }
    // The text of the opened songbook's metric pill at `index`.
    QString metric(int index)
    {
        QStringList texts;
        visitItems(f->scene(), [&](QQuickItem *item) {
            if (item->objectName() == u"openedSongbookMetric"_s && item->isVisible())
                texts.append(item->property("modelData").toMap().value(u"text"_s).toString());
        });
        // A pill that does not exist yet gives an empty string instead of reading past the end of
        // the list.
        return index < texts.size() ? texts.at(index) : QString();
    }
    // The option of the open selection menu labelled `label`.
    QQuickItem *menuOption(const QString &label)
    {
        QQuickItem *found = nullptr;
        visitItems(f->scene(), [&](QQuickItem *item) {
            // The first match is kept. The whole scene is searched, so the menu need not lie
            // inside the screen's own item.
            if (!found && item->isVisible() && item->property("labelText").toString() == label)
                found = item;
        });
        return found;
    }
    // Returns the visible labels in the order the scene is visited. openedSongbookMenus() picks
    // its two by position, so a card added before them would shift its result.
    QStringList cardLabels()
    {
        QStringList labels;
        visitItems(f->scene(), [&](QQuickItem *item) {
            if (item->objectName() == u"filterCardLabel"_s && item->isVisible())
                labels.append(item->property("text").toString());
        });
        return labels;
    }

    // Lives for one test: init() makes it and cleanup() releases it, so toasts and request counts
    // start from nothing each time.
    std::unique_ptr<SongbooksScreenFixture> f;
};

QTEST_MAIN(TestSongbooksWorkspace)
#include "test_songbooks_workspace.moc"
