// The import history screen and the import workspace on a root navigator like the program's,
// against the fake service and on the fake clock.
#include "features/auth/presentation/root_navigator.h"
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/application/song_import_history_notifier.h"
#include "features/song_import/screens/import_history_screen_state.h"
#include "features/song_import/screens/import_workspace_state.h"
#include "import_fixture.h"
#include "localization/translator.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The list and its pages share this path, since the fake service keeps the query apart from it. A
// test that cares about the page number has to read the request's query. Details and deletions add
// "/<id>" and are counted separately.
const QString listPath = u"/song-imports"_s;

// open() calls openPage by name, so renaming it here breaks that call at run time rather than at
// build time. The function returns the pushed page, which is how the tests get hold of it.
const QByteArray hostQml = navigatorHostQml("import Melodeck.SongImport\n", R"(
    function openPage(url, properties) { return nav.push(url, properties) }
)");

// The counts do not follow from the status: summary(4, "completed") still says 0 of 1 completed. A
// test that checks numbers has to pass them, as summary(6, "completed_with_errors", 2, 1, 1) does
// for one done and one failed out of two.
Json summary(qint64 id, const char *status, qint64 total = 1, qint64 completed = 0,
             qint64 failed = 0, const char *kind = "single_file")
{
    Json json = importJson(id, status, kind);
    json["total_items_count"] = total;
    json["completed_items_count"] = completed;
    json["failed_items_count"] = failed;
    json["source_filename"] = "import-" + std::to_string(id) + ".txt";
    return json;
}

// The total is what the service claims to hold, not the number of items passed in. With 30 to a
// page, 30 items and a total of 45 leave 15 for a second page, which is what makes the paging
// tests ask for more.
FakeReply page(const Json &items, qint64 pageNumber, qint64 total)
{
    return FakeReply::json(200, pageOf(items, pageNumber, 30, total));
}

// Both ends are included and the highest id comes first, so manyImports(31, 60) gives 30 rows from
// 60 down to 31. Tests that overwrite rows by index rely on this order: in manyImports(1, 7),
// items[0] is import 7.
Json manyImports(qint64 first, qint64 last, const char *status = "completed")
{
    Json items = Json::array();
    for (qint64 id = last; id >= first; --id)
        items.push_back(summary(id, status));
    return items;
}

} // namespace

class ImportHistoryScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpScreenTests(); }
    void init()
    {
        // Warnings are collected globally, so they are emptied before each test and cleanup() then
        // blames a test only for its own. The new fixture likewise starts the request counts and
        // provider state afresh.
        qmlWarnings().clear();
        m_fixture = std::make_unique<ImportFixture>();
    }
    void cleanup()
    {
        // The view goes first because its QML still uses the fixture's container. The warnings are
        // compared last, so that those raised while the page is torn down also fail the test.
        m_view.reset();
        m_fixture.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void aPartialImportShowsItsCountsAndCanBeDeleted();
    void theTimerRefreshesOnlyWhileAnImportRuns();
    void pagingAsksOnceNearTheEnd();
    void aCancelledConfirmationSendsNothing();
    void deletingTheOpenDetailClosesIt();
    void anActivityOnlyDetail();
    void aFailedDetailOffersARetry();
    void theWorkspaceCountsAndListsTheLatestImports();
    void theRecentRowsCountInTheLanguage();
    void theFirstImportAsksForTheDestinationOnce();
    void theCameraCardDoesNothing();
    void thePersonalLibraryShowsAsChosen();
    void detailsReturnToTheHistoryPage();
    void theHistoryPageFiltersAndPages();

private:
    // The host view is made on the first call and kept until cleanup. On failure the result is
    // null, which history() and workspace() accept, so a test needs to check only the state it
    // gets from them.
    QObject *open(const QString &screen, const QVariantMap &properties, QSize size = {900, 900})
    {
        if (!m_view) {
            m_view = showHostView(m_fixture->container(), hostQml, u"import_history_host.qml"_s);
            if (!m_view)
                return nullptr;
            // The root navigator gets the engine once, before the first page is pushed. The view
            // owns that engine, so both last until cleanup.
            m_fixture->container().read(rootNavigatorProvider)->setEngine(m_view->engine());
        }
        // Sized before the push, so the page is created and laid out at the size the test asked
        // for.
        m_view->resize(size);
        QVariant page;
        // Functions written in QML take and return QVariant, and the argument types must match
        // exactly for the call to be found. If it fails, the variant stays empty and the page
        // comes out as null.
        QMetaObject::invokeMethod(m_view->rootObject(), "openPage", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, u"qrc:/Melodeck/SongImport/%1.qml"_s.arg(screen)),
                                  Q_ARG(QVariant, properties));
        // Once the push has slid it into place.
        if (auto *item = qobject_cast<QQuickItem *>(page.value<QObject *>()))
            waitUntilStill(item);
        return page.value<QObject *>();
    }
    // Null comes back for a null page, a missing property or a property of another type, so one
    // QVERIFY on the result covers all three.
    ImportHistoryScreenState *history(QObject *page)
    {
        return page ? qobject_cast<ImportHistoryScreenState *>(
                          page->property("historyState").value<QObject *>())
                    : nullptr;
    }
    ImportWorkspaceState *workspace(QObject *page)
    {
        return page ? qobject_cast<ImportWorkspaceState *>(
                          page->property("workspaceState").value<QObject *>())
                    : nullptr;
    }
    // Reads the provider anew on each call and returns a value. The QTRY macros therefore see
    // later changes when they repeat the expression, which they would not with a state kept in a
    // local variable.
    SongImportHistoryState historyState()
    {
        return m_fixture->container().read(songImportHistoryProvider);
    }
    // A page body that is on screen may still be fading in, so the picture waits for full opacity;
    // a body that is not there is skipped. Only these two names are awaited, so tests of other
    // fading bodies wait by themselves.
    void shoot(const QString &name)
    {
        QQuickItem *root = m_view->rootObject();
        for (const QString &body : {u"importHistoryBody"_s, u"importDetailBody"_s})
            if (QQuickItem *item = findVisibleItem(root, body))
                QTRY_COMPARE(item->opacity(), 1.0);
        saveScreenshot(m_view->grabWindow(), name + u".png"_s);
    }
    // A failed check returns from this helper only. The test is marked as failed, but the caller
    // carries on with its next line.
    void click(const QString &name)
    {
        QQuickItem *item = nullptr;
        // The assignment sits inside the macro so that each retry looks the item up again. The
        // item found last is the one used below.
        QTRY_VERIFY((item = findVisibleItem(m_view->contentItem(), name)));
        // The centre is worked out once, so a click on an item that is still sliding would land
        // where it no longer is.
        QVERIFY(waitUntilStill(item));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
    }

    // Declared before the view so that default destruction, which runs in reverse, also drops the
    // view before the fixture.
    std::unique_ptr<ImportFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
};

void ImportHistoryScreensTest::aPartialImportShowsItsCountsAndCanBeDeleted()
{
    Json partial = summary(5, "completed_with_errors", 5, 3, 2);
    partial["songs_created_count"] = 3;
    partial["organization_id"] = 2;
    m_fixture->service.on(u"GET"_s, listPath,
                          page(Json::array({partial, summary(4, "completed")}), 1, 2));
    // The importId of -1 opens the list with no detail on top. The 420 width gives the phone
    // layout.
    QObject *screen = open(u"ImportHistoryScreen"_s, {{u"importId"_s, -1}}, {420, 900});
    ImportHistoryScreenState *state = history(screen);
    QVERIFY(state);
    QTRY_COMPARE(state->phase(), u"loaded"_s);
    const QVariantMap tile = state->rows().first().toMap();
    QCOMPARE(tile.value(u"statusLabel"_s).toString(), u"3 of 5 done, 2 failed"_s);
    QCOMPARE(tile.value(u"errorLabel"_s).toString(), u"3 of 5 done, 2 failed"_s);
    // Progress counts finished items whether they succeeded or not: 3 completed and 2 failed make
    // 5 of 5, hence 100% although the label says only 3 are done.
    QCOMPARE(tile.value(u"percentText"_s).toString(), u"100%"_s);
    QCOMPARE(tile.value(u"barColor"_s).value<QColor>(), QColor(0xFF, 0xB6, 0x49));
    QVERIFY(tile.value(u"terminal"_s).toBool());
    QStringList chips;
    for (const QVariant &chip : tile.value(u"chips"_s).toList())
        chips.append(chip.toMap().value(u"label"_s).toString());
    // The order is part of the check. The labels come from songs_created_count 3,
    // total_items_count 5 and the presence of an organization_id.
    QCOMPARE(chips, QStringList({u"3 songs created"_s, u"5 items"_s, u"Organization"_s}));
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importTileDelete"_s));
    shoot(u"import_history_list_phone"_s);
}

void ImportHistoryScreensTest::theTimerRefreshesOnlyWhileAnImportRuns()
{
    m_fixture->service.on(u"GET"_s, listPath, page(Json::array({summary(1, "completed")}), 1, 1));
    QObject *screen = open(u"ImportHistoryScreen"_s, {{u"importId"_s, -1}});
    ImportHistoryScreenState *state = history(screen);
    QVERIFY(state);
    QTRY_COMPARE(state->phase(), u"loaded"_s);
    QTRY_VERIFY(!historyState().isInitialLoading());
    // Taken only once the first load is over, so that its request is not mistaken for one made by
    // the timer.
    const int before = m_fixture->service.count(u"GET"_s, listPath);
    // Three seconds would hold three ticks, since one second is enough to cause a refresh further
    // down. With only a completed import in the list, the count must not move.
    m_fixture->registry.clock.advance(3s);
    m_fixture->registry.settle();
    QCOMPARE(m_fixture->service.count(u"GET"_s, listPath), before);

    // A running import: each tick refreshes, never two at a time.
    m_fixture->service.on(u"GET"_s, listPath, page(Json::array({summary(2, "pending")}), 1, 1));
    // Set before the refresh, so that a request for the pending import's detail finds an answer as
    // soon as the list shows it.
    m_fixture->service.on(
        u"GET"_s, u"/song-imports/2"_s,
        FakeReply::json(200, envelope(detailJson(2, "pending", {itemJson(1, "queued")}))));
    state->refresh();
    QTRY_COMPARE(historyState().items().first().id(), 2);
    QTRY_VERIFY(!historyState().isInitialLoading());
    const int running = m_fixture->service.count(u"GET"_s, listPath);
    // From here a list request stays open. The first tick sends one and leaves it hanging, so the
    // next two ticks happen during a refresh and the count must stay at running + 1.
    m_fixture->service.on(u"GET"_s, listPath, FakeReply::noAnswer());
    m_fixture->registry.clock.advance(1s);
    QTRY_COMPARE(m_fixture->service.count(u"GET"_s, listPath), running + 1);
    m_fixture->registry.clock.advance(1s);
    m_fixture->registry.clock.advance(1s);
    m_fixture->registry.settle();
    QCOMPARE(m_fixture->service.count(u"GET"_s, listPath), running + 1);
    // Answers the request still held, so that it is not left open when the test ends. The import
    // now reads completed, so nothing is running any more.
    m_fixture->service.releaseHeld(page(Json::array({summary(2, "completed")}), 1, 1));
}

void ImportHistoryScreensTest::pagingAsksOnceNearTheEnd()
{
    // Page one holds imports 60 to 31 of 45. Page two is left unanswered to keep the load in
    // progress while the test scrolls further.
    m_fixture->service.on(u"GET"_s, listPath, [](const RecordedRequest &request) {
        if (request.query.queryItemValue(u"page"_s) == u"2"_s)
            return FakeReply::noAnswer();
        return page(manyImports(31, 60), 1, 45);
    });
    QObject *screen = open(u"ImportHistoryScreen"_s, {{u"importId"_s, -1}});
    ImportHistoryScreenState *state = history(screen);
    QVERIFY(state);
    QTRY_COMPARE(state->rows().size(), 30);
    QTRY_VERIFY(!historyState().isInitialLoading());
    auto pageTwoRequests = [this] {
        int count = 0;
        for (const RecordedRequest &request : m_fixture->service.requests(u"GET"_s, listPath))
            count += request.query.queryItemValue(u"page"_s) == u"2"_s;
        return count;
    };
    // At 400 of 1000 it is too early to ask for more; at 500 it is not. The settle in between
    // gives a wrong request time to show up before the zero is checked.
    state->handleScroll(400, 1000);
    m_fixture->registry.settle();
    QCOMPARE(pageTwoRequests(), 0);
    state->handleScroll(500, 1000);
    QTRY_VERIFY(state->isLoadingMore());
    // The second page is still loading, so this deeper scroll must not ask for it again.
    state->handleScroll(900, 1000);
    m_fixture->registry.settle();
    QTRY_COMPARE(pageTwoRequests(), 1);
    // The retrying compare stops as soon as it sees one request. Settling and comparing once more
    // catches a second one that arrives late.
    m_fixture->registry.settle();
    QCOMPARE(pageTwoRequests(), 1);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importHistoryMore"_s));
    m_fixture->service.releaseHeld(page(manyImports(16, 30), 2, 45));
}

void ImportHistoryScreensTest::aCancelledConfirmationSendsNothing()
{
    m_fixture->service.on(u"GET"_s, listPath, page(Json::array({summary(4, "completed")}), 1, 1));
    QObject *screen = open(u"ImportHistoryScreen"_s, {{u"importId"_s, -1}});
    QVERIFY(history(screen));
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importTileDelete"_s));
    // The confirmation belongs to the page's QML, so the test calls the page's function and not
    // the state. A direct deleteImport() on the state, as in the next test, shows no dialog.
    QMetaObject::invokeMethod(screen, "askDelete", Q_ARG(QVariant, 4));
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s));
    click(u"dialogCloseButton"_s);
    m_fixture->registry.settle();
    QCOMPARE(m_fixture->service.count(u"DELETE"_s, u"/song-imports/4"_s), 0);
    QCOMPARE(history(screen)->rows().size(), 1);
}

void ImportHistoryScreensTest::deletingTheOpenDetailClosesIt()
{
    // The batch never learnt its notification: the inbox's is looked up, id 0 never sent.
    m_fixture->container().notifier(importedSongsProvider).trackImportIssue(6, u"a.txt"_s, {61}, 0);
    m_fixture->service.on(u"GET"_s, listPath, page(Json::array({summary(6, "completed")}), 1, 1));
    Json detail = detailJson(6, "completed", {itemJson(1, "done", "completed")});
    // The spaces around the name are deliberate: the subtitle checked below must come out trimmed.
    detail["source_filename"] = " import-6.txt ";
    // Result 61 is the same song that the review batch above was tracked with, and its id is also
    // part of the card name looked for below.
    detail["items"][0]["results"] = Json::array({resultJson(61, "Amazing Grace")});
    m_fixture->service.on(u"GET"_s, u"/song-imports/6"_s, FakeReply::json(200, envelope(detail)));
    m_fixture->service.on(u"DELETE"_s, u"/song-imports/6"_s, FakeReply::json(204, Json::object()));
    QObject *screen = open(u"ImportHistoryScreen"_s, {{u"importId"_s, 6}});
    ImportHistoryScreenState *state = history(screen);
    QVERIFY(state);
    QTRY_COMPARE(state->detailPhase(), u"loaded"_s);
    QCOMPARE(state->detailSubtitle(), u"import-6.txt"_s);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"detailResultCard-61"_s));
    shoot(u"import_history_detail_phone"_s);
    // The pointer turns null when the page is destroyed, which is how the test sees it go. The
    // plain screen pointer would dangle, so it must not be used after the deletion.
    QPointer<QObject> page(screen);
    QVERIFY(ran(state->deleteImport(6)));
    QCOMPARE(m_fixture->service.count(u"DELETE"_s, u"/song-imports/6"_s), 1);
    // Deleting the import must also drop the batch tracked at the start; otherwise a review would
    // remain for an import that is gone.
    QVERIFY(!m_fixture->container().read(importedSongsProvider).reviewBatches.find(6));
    for (const RecordedRequest &request : m_fixture->service.requests())
        QVERIFY(!request.path.contains(u"/notification/0"_s));
    // The detail page was popped.
    QTRY_VERIFY(!page);
}

void ImportHistoryScreensTest::anActivityOnlyDetail()
{
    // The list is empty on purpose: import 8 must open from its own request without having a row
    // in the history.
    m_fixture->service.on(u"GET"_s, listPath, page(Json::array(), 1, 0));
    m_fixture->service.on(
        u"GET"_s, u"/song-imports/8"_s,
        FakeReply::json(200,
                        envelope(detailJson(8, "completed", {itemJson(1, "done", "completed")}))));
    QObject *screen =
        open(u"ImportHistoryScreen"_s, {{u"importId"_s, 8}, {u"embedded"_s, true}}, {1000, 800});
    ImportHistoryScreenState *state = history(screen);
    QVERIFY(state);
    QTRY_COMPARE(state->detailPhase(), u"loaded"_s);
    const QVariantList sections = state->detailSections();
    // The one item has no results, so the activity is the only section. The size is checked first
    // because first() needs a list that is not empty.
    QCOMPARE(sections.size(), 1);
    QCOMPARE(sections.first().toMap().value(u"kind"_s).toString(), u"activity"_s);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importDetailReport"_s));
    shoot(u"import_history_detail_embedded"_s);
}

void ImportHistoryScreensTest::aFailedDetailOffersARetry()
{
    m_fixture->service.on(u"GET"_s, listPath, page(Json::array(), 1, 0));
    m_fixture->service.on(u"GET"_s, u"/song-imports/9"_s,
                          FakeReply::json(404, Json{{"detail", "gone"}}));
    QObject *screen = open(u"ImportHistoryScreen"_s, {{u"importId"_s, 9}});
    ImportHistoryScreenState *state = history(screen);
    QVERIFY(state);
    QTRY_COMPARE(state->detailPhase(), u"error"_s);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importDetailError"_s));
    // A later reply for the same path replaces the earlier one, so the retry gets a detail where
    // the first request got a 404.
    m_fixture->service.on(
        u"GET"_s, u"/song-imports/9"_s,
        FakeReply::json(200,
                        envelope(detailJson(9, "completed", {itemJson(1, "done", "completed")}))));
    state->retryDetail();
    QTRY_COMPARE(state->detailPhase(), u"loaded"_s);
}

void ImportHistoryScreensTest::theWorkspaceCountsAndListsTheLatestImports()
{
    Json items = manyImports(1, 7);
    items[0] = summary(7, "processing");
    items[1] = summary(6, "completed_with_errors", 2, 1, 1);
    items[2] = summary(5, "failed");
    m_fixture->service.on(u"GET"_s, listPath, page(items, 1, 42));
    m_fixture->service.on(
        u"GET"_s, u"/song-imports/7"_s,
        FakeReply::json(200,
                        envelope(detailJson(7, "processing", {itemJson(1, "uploading_to_ai")}))));
    // Shown on its own, as the shell's tab shows it.
    m_view = showScreen(m_fixture->container(),
                        QUrl(u"qrc:/Melodeck/SongImport/ImportWorkspaceScreen.qml"_s), {1280, 900});
    QVERIFY(m_view);
    // No navigator host is involved here, so the view's root object is the workspace page itself.
    ImportWorkspaceState *state = workspace(m_view->rootObject());
    QVERIFY(state);
    // Three different counts meet here: 7 imports are loaded, 5 of them are shown as recent rows,
    // and 42 is the total the service reports.
    QTRY_COMPARE(state->recentCount(), 7);
    QCOMPARE(state->recentRows().size(), 5);
    QCOMPARE(state->activeCount(), 1);
    // Import 6 finished with errors and import 5 failed, yet only one counts here. The needsReview
    // filter of the history page is wider and keeps both statuses.
    QCOMPARE(state->reviewCount(), 1);
    QCOMPARE(state->totalCount(), 42);
    // The summary says only "processing". The finer label comes from the import's detail, whose
    // item is at "uploading_to_ai".
    QCOMPARE(state->recentRows().first().toMap().value(u"workspaceStatusLabel"_s).toString(),
             u"Uploading"_s);
    // Five rows from 7 downwards end at import 3, so import 2 is the first one left out.
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"recentImportRow-3"_s));
    QVERIFY(!findVisibleItem(m_view->contentItem(), u"recentImportRow-2"_s));
    QVERIFY(waitUntilStill(findVisibleItem(m_view->contentItem(), u"recentImportsPanel"_s)));
    shoot(u"import_workspace_main_wide"_s);
    m_view->resize(700, 900);
    // The new width takes effect in the next layout pass, and the picture must not be taken before
    // that.
    QQuickTest::qWaitForPolish(m_view.get());
    shoot(u"import_workspace_main_narrow"_s);
}

// The recent rows' chips in Polish, whose counts take three forms: each is one counted text
// with its number where the language puts it ("5 błędów", never "5 5 błędów").
void ImportHistoryScreensTest::theRecentRowsCountInTheLanguage()
{
    // The translator is shared by the whole program. The guard below puts English back even when a
    // failed check leaves the function early, as later tests compare English texts.
    Translator::instance().setLocale(AppLocale::fromTag(u"pl"_s));
    const auto english =
        qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
    Json items = Json::array();
    // Each number serves as both id and failure count, with one completed item added to the total.
    // Import 22 thus has 22 failures among 23 items, and the ids still run downwards.
    for (const qint64 failed : {22, 5, 3, 1}) {
        Json import = summary(failed, "completed_with_errors", failed + 1, 1, failed);
        import["songs_created_count"] = 1;
        items.push_back(import);
    }
    m_fixture->service.on(u"GET"_s, listPath, page(items, 1, 4));
    m_view = showScreen(m_fixture->container(),
                        QUrl(u"qrc:/Melodeck/SongImport/ImportWorkspaceScreen.qml"_s), {1280, 900});
    QVERIFY(m_view);
    // Reads the texts as drawn, not the state's rows, so a number added in QML would show up. A
    // chip is recognised by having an iconName and its text by having a textStyle; the order is
    // that of the visit.
    const auto chipsOf = [&](qint64 id) {
        QStringList drawn;
        visitItems(findVisibleItem(m_view->contentItem(), u"recentImportRow-%1"_s.arg(id)),
                   [&](QQuickItem *chip) {
                       if (!chip->property("iconName").isValid())
                           return;
                       visitItems(chip, [&](QQuickItem *text) {
                           if (text->property("textStyle").isValid())
                               drawn.append(text->property("text").toString());
                       });
                   });
        return drawn;
    };
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"recentImportRow-1"_s));
    QCOMPARE(chipsOf(1), (QStringList{u"Utworzono 1 piosenkę"_s, u"2 pozycje"_s, u"1 błąd"_s}));
    QCOMPARE(chipsOf(3), (QStringList{u"Utworzono 1 piosenkę"_s, u"4 pozycje"_s, u"3 błędy"_s}));
    QCOMPARE(chipsOf(5), (QStringList{u"Utworzono 1 piosenkę"_s, u"6 pozycji"_s, u"5 błędów"_s}));
    // In Polish 22 and 23 take the same form as 3 and 4, while 5 and 6 take another. A rule that
    // looked only for numbers above four would pass the other rows and fail here.
    QCOMPARE(chipsOf(22), (QStringList{u"Utworzono 1 piosenkę"_s, u"23 pozycje"_s, u"22 błędy"_s}));
    QVERIFY(waitUntilStill(findVisibleItem(m_view->contentItem(), u"recentImportsPanel"_s)));
    // Once the header's counters have rolled to their values.
    QTRY_VERIFY([&] {
        // One pill still rolling is enough to make this false, and the whole tree is visited again
        // on each retry.
        bool rolled = true;
        visitItems(m_view->contentItem(), [&](QQuickItem *item) {
            if (item->objectName() == u"pillValue"_s)
                rolled = rolled && item->property("currentValue") == item->property("value");
        });
        return rolled;
    }());
    shoot(u"import_workspace_recent_pl"_s);
}

void ImportHistoryScreensTest::theFirstImportAsksForTheDestinationOnce()
{
    m_fixture->service.on(u"GET"_s, listPath, page(Json::array(), 1, 0));
    m_fixture->service.on(u"GET"_s, u"/user/me"_s, FakeReply::json(200, envelope(meJson())));
    m_fixture->service.on(u"GET"_s, u"/organization"_s,
                          FakeReply::json(200, envelope(Json::array())));
    QObject *screen = open(u"ImportWorkspaceScreen"_s, {}, {1280, 900});
    ImportWorkspaceState *state = workspace(screen);
    QVERIFY(state);
    // No destination yet: the picker comes first; closing it starts nothing.
    state->startImport(u"text"_s);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"songImportTargetPicker"_s));
    click(u"dialogCloseButton"_s);
    QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"songImportTargetPicker"_s));
    // Closing the picker must neither count as a choice nor let the text import go ahead.
    QVERIFY(!state->hasDestination());
    QVERIFY(!findVisibleItem(m_view->contentItem(), u"importTextDialog"_s));

    // Chosen once, the next import goes straight to its source.
    state->chooseDestination(-1);
    // The -1 stands for the personal library, so no organization is needed to have a destination.
    state->startImport(u"text"_s);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importTextDialog"_s));
    QVERIFY(!findVisibleItem(m_view->contentItem(), u"songImportTargetPicker"_s));
}

void ImportHistoryScreensTest::theCameraCardDoesNothing()
{
    m_fixture->service.on(u"GET"_s, listPath, page(Json::array(), 1, 0));
    QObject *screen = open(u"ImportWorkspaceScreen"_s, {}, {1280, 900});
    ImportWorkspaceState *state = workspace(screen);
    QVERIFY(state);
    QQuickItem *camera = nullptr;
    QTRY_VERIFY((camera = findVisibleItem(m_view->contentItem(), u"importSourceCamera"_s)));
    QCOMPARE(camera->property("description").toString(), u"This device can't take photos."_s);
    // The card is dimmed but still visible, so the click below really reaches its place.
    QVERIFY(camera->opacity() < 0.5);
    click(u"importSourceCamera"_s);
    m_fixture->registry.settle();
    // With no destination chosen, an import that starts brings up the picker first. Its absence
    // therefore shows that the click started nothing.
    QVERIFY(!findVisibleItem(m_view->contentItem(), u"songImportTargetPicker"_s));
}

void ImportHistoryScreensTest::thePersonalLibraryShowsAsChosen()
{
    m_fixture->service.on(u"GET"_s, listPath, page(Json::array(), 1, 0));
    QObject *screen = open(u"ImportWorkspaceScreen"_s, {}, {1280, 900});
    ImportWorkspaceState *state = workspace(screen);
    QVERIFY(state);
    QCOMPARE(state->destinationLabel(), u"Select"_s);
    // No choice is an invalid variant, not a number. Converting it would give 0, so callers have
    // to test isValid() before they read the id; -1 is a real choice.
    QVERIFY(!state->destinationValue().isValid());
    state->chooseDestination(-1);
    QCOMPARE(state->destinationValue().toLongLong(), -1);
    QVERIFY(state->destinationPersonal());
    QCOMPARE(state->destinationLabel(), u"Personal"_s);
}

void ImportHistoryScreensTest::detailsReturnToTheHistoryPage()
{
    m_fixture->service.on(u"GET"_s, listPath, page(manyImports(1, 3), 1, 3));
    m_fixture->service.on(
        u"GET"_s, u"/song-imports/2"_s,
        FakeReply::json(200,
                        envelope(detailJson(2, "completed", {itemJson(1, "done", "completed")}))));
    QObject *screen = open(u"ImportWorkspaceScreen"_s, {}, {1280, 900});
    ImportWorkspaceState *state = workspace(screen);
    QVERIFY(state);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importHistoryTitleButton"_s));
    state->openHistory();
    QVERIFY(state->showHistory());
    // Set before the details open, so that the check after closing them shows the filter was kept.
    state->setHistoryFilter(u"completed"_s);
    state->openImportDetails(2);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importDetailTile"_s));
    state->closeImportDetails();
    QVERIFY(state->showHistory());
    QCOMPARE(state->historyFilter(), u"completed"_s);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"import-workspace-history"_s));
    // The page stack's own removal of the details, then of the history.
    state->openImportDetails(2);
    // The stack reports a removed page by name, and the details' name carries the import id. The
    // state has to follow: only the details close, and the history beneath stays open.
    state->pageRemoved(u"import-workspace-detail-2"_s);
    QCOMPARE(state->openImportId(), -1);
    QVERIFY(state->showHistory());
    state->pageRemoved(u"import-workspace-history"_s);
    QVERIFY(!state->showHistory());

    // The workspace's navigator removing pages by itself: Escape takes the details, Back the
    // history, and a pop to the first page both at once.
    auto *screenItem = qobject_cast<QQuickItem *>(screen);
    QQuickItem *pages = findItem(screenItem, u"importWorkspacePages"_s);
    QVERIFY(pages);
    state->openHistory();
    state->openImportDetails(2);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importDetailTile"_s));
    // The depth counts the first page, the history and the details. It is compared along with the
    // state throughout, since the two must not drift apart.
    QCOMPARE(pages->property("depth").toInt(), 3);
    QTest::keyClick(m_view.get(), Qt::Key_Escape);
    QCOMPARE(state->openImportId(), -1);
    QVERIFY(state->showHistory());
    QCOMPARE(pages->property("depth").toInt(), 2);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"import-workspace-history"_s));
    QTest::keySequence(m_view.get(), QKeySequence::Back);
    QVERIFY(!state->showHistory());
    QCOMPARE(pages->property("depth").toInt(), 1);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importLaunchPanel"_s));
    // Escape on the first page is left to whoever is below.
    QTest::keyClick(m_view.get(), Qt::Key_Escape);
    QCOMPARE(pages->property("depth").toInt(), 1);

    state->openHistory();
    state->openImportDetails(2);
    QTRY_COMPARE(pages->property("depth").toInt(), 3);
    // Evaluated in the page's own context, where the id "pages" can be resolved. Popping to null
    // leaves only the first page, so the state has to take in two removals from one call.
    QQmlExpression popAll(QQmlEngine::contextForObject(screen), screen, u"pages.pop(null)"_s);
    popAll.evaluate();
    QVERIFY2(!popAll.hasError(), qPrintable(popAll.error().toString()));
    QCOMPARE(state->openImportId(), -1);
    QVERIFY(!state->showHistory());
    QCOMPARE(pages->property("depth").toInt(), 1);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importLaunchPanel"_s));
}

void ImportHistoryScreensTest::theHistoryPageFiltersAndPages()
{
    Json items = manyImports(1, 30);
    items[0] = summary(30, "completed_with_errors", 2, 1, 1);
    items[1] = summary(29, "failed");
    // The handler keeps its own copy of the items because it stays in the service after this
    // function's locals are gone.
    m_fixture->service.on(u"GET"_s, listPath, [items](const RecordedRequest &request) {
        if (request.query.queryItemValue(u"page"_s) == u"2"_s)
            return FakeReply::noAnswer();
        return page(items, 1, 42);
    });
    QObject *screen = open(u"ImportWorkspaceScreen"_s, {}, {1280, 900});
    ImportWorkspaceState *state = workspace(screen);
    QVERIFY(state);
    QTRY_COMPARE(state->recentCount(), 30);
    // The history page closed: no paging.
    state->handleHistoryScroll(1000, 1000);
    m_fixture->registry.settle();
    QVERIFY(!historyState().isLoadingMore());
    state->openHistory();
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importHistoryFeedRows"_s));
    state->setHistoryFilter(u"needsReview"_s);
    QCOMPARE(state->feedRows().size(), 2);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importHistoryFeedRows"_s));
    // One body at a time while the filter fades in.
    int bodies = 0;
    // Hidden items keep their name in the tree, so visibility is checked as well. Two visible
    // bodies would mean the old one is still drawn beneath the new.
    visitItems(m_view->rootObject(), [&](QQuickItem *item) {
        bodies += item->objectName() == u"importHistoryFeedBody"_s && item->isVisible();
    });
    QCOMPARE(bodies, 1);
    QQuickItem *body = findVisibleItem(m_view->contentItem(), u"importHistoryFeedBody"_s);
    QTRY_COMPARE(body->opacity(), 1.0);
    // The rows that left fold away on the screen's clock.
    m_fixture->registry.clock.advance(400ms);
    // The state has its 2 rows at once, but the list still counts the leaving ones until their
    // animation ends. That runs on the fake clock, so it would never finish without the advance.
    QTRY_COMPARE(
        findItem(m_view->contentItem(), u"importHistoryFeedRows"_s)->property("count").toInt(), 2);
    saveScreenshot(m_view->grabWindow(), u"import_workspace_history_wide.png"_s);
    // Nothing in this list is pending or processing, so the filter leaves no rows and the empty
    // message takes their place.
    state->setHistoryFilter(u"active"_s);
    QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importHistoryFeedEmpty"_s));

    state->setHistoryFilter(u"all"_s);
    // Pins the exact limit: 499 of 1000 asks for nothing and 500 does. The filter is back on "all"
    // before this.
    state->handleHistoryScroll(499, 1000);
    QVERIFY(!historyState().isLoadingMore());
    state->handleHistoryScroll(500, 1000);
    QTRY_VERIFY(historyState().isLoadingMore());
    state->handleHistoryScroll(900, 1000);
    auto pageTwo = [this] {
        int count = 0;
        for (const RecordedRequest &request : m_fixture->service.requests(u"GET"_s, listPath))
            count += request.query.queryItemValue(u"page"_s) == u"2"_s;
        return count;
    };
    QTRY_COMPARE(pageTwo(), 1);
    m_fixture->registry.settle();
    QCOMPARE(pageTwo(), 1);
    m_view->resize(700, 500);
    QQuickTest::qWaitForPolish(m_view.get());
    saveScreenshot(m_view->grabWindow(), u"import_workspace_history_narrow.png"_s);
    m_fixture->service.releaseHeld(page(manyImports(1, 12), 2, 42));
}

// The class is declared in this source file, so the generated meta-object code has to be included
// below it. Without that the Q_OBJECT class does not link.
QTEST_MAIN(ImportHistoryScreensTest)
#include "test_import_history_screens.moc"
