// The songs library's import area and the home's import card: what they show of the running
// import and of earlier ones, their one action, the haptic signal and the songs screens'
// review points.
#include "fake_push_messaging.h"
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/application/song_import_notifier.h"
#include "features/song_import/application/song_import_overrides.h"
#include "features/song_import/screens/home_import_activity_state.h"
#include "features/song_import/screens/songs_import_activity_state.h"
#include "features/songs/songs_import_points.h"
#include "import_fixture.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "recording_navigator.h"
#include "screen_test_case.h"
#include "shell/main_screen/shell_navigator.h"
#include "test_host_view.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Works on its own copy of the item and returns it, so calls nest inside the item list of
// detailJson. The results key is written even for an empty list.
Json withResults(Json item, const std::vector<Json> &results)
{
    item["results"] = Json::array();
    for (const Json &result : results)
        item["results"].push_back(result);
    return item;
}

Json reviewResult(qint64 songId)
{
    Json result = resultJson(songId);
    // This flag is the difference between the two endings of a finished import: with it the card's
    // action is review, while plain resultJson entries lead to viewSongs.
    result["chord_review_required"] = true;
    return result;
}

// A holder of the running import whose state the test sets.
class ScriptedImport final : public SongImportNotifier
{
public:
    using SongImportNotifier::SongImportNotifier;
    // Makes the protected state change public, so a test can jump straight to a status such as
    // polling or failed without submitting an import first.
    void show(SongImportState state) { setState(std::move(state)); }
};

// The detail goes through the same fromJson as a reply of the service, so a misspelt key in a
// test's JSON is read as missing data. Without a detail the state keeps its default one.
SongImportState stateOf(SongImportUiStatus status, std::optional<Json> detail = {})
{
    SongImportState state;
    state.status = status;
    if (detail)
        state.detail = SongImportDetailResponse::fromJson(*detail);
    return state;
}

// Records the pushed pages with their route names.
class NamedRecordingNavigator final : public ShellNavigator
{
public:
    QObject *push(const QUrl &screen, const QVariantMap &properties) override
    {
        // Forwards with an empty route name, so screens, pushed and routes keep the same length
        // and an index means the same push in each of them.
        return pushNamed(screen, properties, {});
    }
    QObject *pushNamed(const QUrl &screen, const QVariantMap &properties,
                       const QString &routeName) override
    {
        screens.append(screen);
        pushed.append(properties);
        routes.append(routeName);
        // A bare object stands for the opened page and has no parent, so the test that caused the
        // push deletes it. That deletion is also the signal that the page has gone, which the
        // review actions wait for before they close the review. The QPointer turns null with it.
        page = new QObject;
        return page;
    }
    void popToFirst() override { ++pops; }

    QList<QUrl> screens;
    QList<QVariantMap> pushed;
    QStringList routes;
    QPointer<QObject> page;
    int pops = 0;
};

} // namespace

// Each test gets a new container, navigator and haptics recorder from init(). Tests set the
// running import with running().show(), then read either the state object, which follows at once,
// or the drawn items, which may need the fixture's clock to move and the event loop to run.
class ImportActivityCardsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpScreenTests(); }
    void init()
    {
        // Warnings collect in one shared list, so leftovers of an earlier test would otherwise
        // fail this one in cleanup().
        qmlWarnings().clear();
        m_navigator = std::make_shared<NamedRecordingNavigator>();
        m_haptics = std::make_shared<RecordingHaptics>();
        // The lambdas capture copies of the shared pointers, so the container and the test hold
        // the same recorders and the test can read what the program code did.
        auto navigator = m_navigator;
        auto haptics = m_haptics;
        std::vector<Override> overrides{
            songImportProvider.overrideWith(
                [](Ref &ref) { return std::make_unique<ScriptedImport>(ref); }),
            shellNavigatorProvider.overrideWith(
                [navigator](Ref &) -> std::shared_ptr<ShellNavigator> { return navigator; }),
            hapticsProvider.overrideWith(
                [haptics](Ref &) -> std::shared_ptr<Haptics> { return haptics; })};
        m_fixture = std::make_unique<ImportFixture>(overrides);
        // The clock lives inside the fixture's registry, so it can only be handed over once the
        // fixture exists. The recorder stamps its impacts with it, which lets hapticsMarkTheEnd
        // measure exact gaps.
        m_haptics->clock = &m_fixture->registry.clock;
    }
    void cleanup()
    {
        // The view goes first because its screen still uses the fixture's container. The warnings
        // are compared last, so those raised while the screen is torn down count as well.
        m_view.reset();
        m_fixture.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void theRunningImportShowsItsProgressThenItsAction();
    void storedCardsListEarlierImportsNewestFirst();
    void aStoredBatchWithoutNotificationLooksItUp();
    void theReviewActionOpensTheResultsAndClosesTheReview();
    void viewSongsShowsThemInTheLibrary();
    void theHomeCardFollowsTheImport();
    void theEndedCardCountsInTheLanguage_data();
    void theEndedCardCountsInTheLanguage();
    void theHomeHandsTheReviewToTheMainScreen();
    void hapticsMarkTheEnd();
    void theSongsScreensFollowTheReview();
    void theIssueCardShowsWhatTheDigestHandsIt();
    void reducedMotionShowsEveryChangeAtOnce_data();
    void reducedMotionShowsEveryChangeAtOnce();
    void gallery();

private:
    ScriptedImport &running()
    {
        // The cast holds only while songImportProvider is overridden as in init(). A test that
        // builds its own fixture without that override must not call this.
        return static_cast<ScriptedImport &>(m_fixture->container().notifier(songImportProvider));
    }
    ImportedSongsNotifier &imported()
    {
        return m_fixture->container().notifier(importedSongsProvider);
    }
    QQuickItem *show(const QString &screen, QSize size, const QVariantMap &properties = {})
    {
        // Replaces the previous view, which destroys its items: pointers found in an earlier
        // screen are dead after the next call. A view that could not be made gives null, so
        // callers verify the result before they use it.
        m_view =
            showScreen(m_fixture->container(),
                       QUrl(u"qrc:/Melodeck/SongImport/%1.qml"_s.arg(screen)), size, properties);
        return m_view ? m_view->rootObject() : nullptr;
    }
    // Once the reveal and the rows that entered (on the screen's clock) have settled.
    void shoot(const QString &name)
    {
        m_fixture->registry.clock.advance(400ms);
        // Only a revealed card is waited for, since a folded one would never reach full opacity.
        // When the wait fails, the macro leaves just this helper: the picture is skipped and the
        // calling test goes on, already marked as failed.
        if (QQuickItem *reveal = findItem(m_view->rootObject(), u"compactImportReveal"_s);
            reveal && reveal->property("revealed").toBool())
            QTRY_COMPARE(reveal->opacity(), 1.0);
        saveScreenshot(m_view->grabWindow(), name + u".png"_s);
    }

    std::unique_ptr<ImportFixture> m_fixture;
    std::shared_ptr<NamedRecordingNavigator> m_navigator;
    std::shared_ptr<RecordingHaptics> m_haptics;
    std::unique_ptr<QQuickView> m_view;
};

void ImportActivityCardsTest::theRunningImportShowsItsProgressThenItsAction()
{
    QQuickItem *root = show(u"SongsImportActivityCard"_s, {480, 300});
    QVERIFY(root);
    auto *area = root->findChild<SongsImportActivityState *>();
    QVERIFY(area);
    QVERIFY(!area->shown());
    std::vector<Json> items;
    // Items 1 to 3 are done, 4 and 5 are being parsed and 6 to 10 are queued.
    for (int i = 1; i <= 10; ++i)
        items.push_back(itemJson(i, i <= 3 ? "done" : i <= 5 ? "parsing_response" : "queued"));
    Json archive = detailJson(4, "processing", items, "zip_archive");
    // importJson reports a total of 1, which would not fit the ten items.
    archive["total_items_count"] = 10;
    running().show(stateOf(SongImportUiStatus::polling, archive));
    QVERIFY(area->shown());
    // Three finished items of ten would give only 30%, so 54% shows that items still underway add
    // their share to the progress too.
    QCOMPARE(area->compact().value(u"progressText"_s).toString(), u"54%"_s);
    QCOMPARE(area->compact().value(u"running"_s).toBool(), true);
    // The reveal runs on the screen's clock.
    m_fixture->registry.clock.advance(500ms);
    QTRY_VERIFY(findVisibleItem(root, u"compactImportRunning"_s));
    shoot(u"songs_import_activity_running"_s);

    // Ended without issues: view songs, in green.
    running().show(
        stateOf(SongImportUiStatus::completed,
                detailJson(4, "completed",
                           {withResults(itemJson(1, "done", "completed"), {resultJson(41)})})));
    // The one result carries no review flag, so the ending offers the songs themselves instead of
    // a review.
    QCOMPARE(area->compact().value(u"kind"_s).toString(), u"viewSongs"_s);
    QCOMPARE(area->compact().value(u"title"_s).toString(), u"Import complete"_s);
    QCOMPARE(area->compact().value(u"color"_s).value<QColor>(), QColor(0x4A, 0xDE, 0x80));
    QTRY_VERIFY(findVisibleItem(root, u"compactImportEnded"_s));
    shoot(u"songs_import_activity_ended"_s);

    // Dismissed: the card keeps its last content while it folds away.
    running().show(SongImportState{});
    QVERIFY(!area->shown());
    QCOMPARE(area->compact().value(u"kind"_s).toString(), u"viewSongs"_s);
}

void ImportActivityCardsTest::storedCardsListEarlierImportsNewestFirst()
{
    imported().trackImportIssue(41, u"a.txt"_s, {1}, 0);
    imported().trackImportIssue(57, u"b.txt"_s, {2}, 0);
    imported().trackImportIssue(60, u"c.txt"_s, {3}, 0);
    // Held answers keep both cards on what was tracked locally while the list is checked and
    // drawn. They are released at the end, with an error, so that no request is left open when the
    // fixture goes.
    m_fixture->service.on(u"GET"_s, u"/song-imports/41"_s, FakeReply::noAnswer());
    m_fixture->service.on(u"GET"_s, u"/song-imports/57"_s, FakeReply::noAnswer());
    QQuickItem *root = show(u"SongsImportActivityCard"_s, {480, 300});
    QVERIFY(root);
    auto *area = root->findChild<SongsImportActivityState *>();
    // The running import is never a stored card too.
    running().show(stateOf(SongImportUiStatus::polling,
                           detailJson(60, "processing", {itemJson(1, "queued")})));
    // Imports 41, 57 and 60 were tracked in that order. 60 is the running one and drops out, which
    // leaves 57 before 41.
    QCOMPARE(area->storedIds(), (QVariantList{57, 41}));
    QTRY_VERIFY(findVisibleItem(root, u"storedImportCard-57"_s));
    shoot(u"songs_import_activity_stored"_s);
    m_fixture->service.releaseHeld(FakeReply::json(503, Json::object()));
}

void ImportActivityCardsTest::aStoredBatchWithoutNotificationLooksItUp()
{
    imported().trackImportIssue(41, u"a.txt"_s, {1}, 0);
    // The service no longer knows import 41, so the card has to live on its tracked data: it still
    // asks for a review and takes its title from the tracked file name.
    m_fixture->service.on(u"GET"_s, u"/song-imports/41"_s, FakeReply::json(404, Json::object()));
    m_fixture->service.on(u"GET"_s, u"/notification"_s,
                          FakeReply::json(200, pageOf(Json::array(), 1, 100, 0)));
    // The state object is driven directly, without a QML screen, so only its own logic and the
    // navigator are involved.
    StoredImportCardState card;
    card.setProperty("importId", 41);
    card.attach(m_fixture->container());
    QVERIFY(card.needsReview());
    QCOMPARE(card.card().value(u"title"_s).toString(), u"a.txt"_s);
    // The task is kept in a variable rather than run to its end with ran(), as the results page it
    // opens stays open until the test deletes it.
    auto acting = card.runAction();
    QTRY_COMPARE(m_navigator->routes.size(), 1);
    QCOMPARE(m_navigator->routes.first(), u"import-results-41"_s);
    QVERIFY(m_fixture->service.count(u"GET"_s, u"/notification"_s) >= 1);
    // The tracked issue names no notification, so the list is asked. It comes back empty, and the
    // page opens all the same with 0 as the id.
    QCOMPARE(m_navigator->pushed.first().value(u"notificationId"_s).toLongLong(), 0);
    delete m_navigator->page;
}

void ImportActivityCardsTest::theReviewActionOpensTheResultsAndClosesTheReview()
{
    imported().trackImportIssue(7, u"set.zip"_s, {70}, 0);
    // The 12 is the notification id that has to arrive at the results page below. As the review
    // already carries it, this test sets up no answer for the notification list.
    imported().showImportReview(7, u"set.zip"_s, 0, 12, std::nullopt,
                                {SongResponse::fromJson(songJson(70))},
                                {SongResponse::fromJson(songJson(70))});
    SongImportState state =
        stateOf(SongImportUiStatus::completed,
                detailJson(7, "completed",
                           {withResults(itemJson(1, "done", "completed"), {reviewResult(70)})}));
    SongsImportActivityState area;
    area.attach(m_fixture->container());
    QCOMPARE(area.compactKind(state), HomeImportActionKind::review);
    auto acting = area.handleCompactImportAction(state, HomeImportActionKind::review);
    QTRY_COMPARE(m_navigator->routes.size(), 1);
    QCOMPARE(m_navigator->routes.first(), u"import-results-7"_s);
    QCOMPARE(m_navigator->pushed.first().value(u"notificationId"_s).toLongLong(), 12);
    // The review must stay active for as long as the page is open. Deleting the page lets the
    // waiting action go on, and only then may the review end, a little later through the event
    // loop, hence the retrying check.
    QVERIFY(imported().state().hasActiveReview());
    delete m_navigator->page;
    QTRY_VERIFY(!imported().state().hasActiveReview());
}

void ImportActivityCardsTest::viewSongsShowsThemInTheLibrary()
{
    m_fixture->service.on(u"GET"_s, u"/notification"_s,
                          FakeReply::json(200, pageOf(Json::array(), 1, 100, 0)));
    const SongImportState state = stateOf(
        SongImportUiStatus::completed, detailJson(8, "completed",
                                                  {withResults(itemJson(1, "done", "completed"),
                                                               {resultJson(80), resultJson(81)})}));
    // The action gets the state as an argument, but it dismisses the import held by the provider.
    // Making it the running one first gives the idle check at the end something to prove.
    running().show(state);
    SongsImportActivityState area;
    area.attach(m_fixture->container());
    // This action opens no page, so it can run to its end here. It asks for the songs tab once,
    // marks both created songs and clears the import.
    QVERIFY(ran(area.handleCompactImportAction(state, HomeImportActionKind::viewSongs)));
    QCOMPARE(imported().state().songsTabRequest, 1);
    QCOMPARE(imported().state().highlightedSongIds.values(), (QList<qint64>{80, 81}));
    QCOMPARE(running().state().status, SongImportUiStatus::idle);
}

void ImportActivityCardsTest::theHomeCardFollowsTheImport()
{
    QQuickItem *root = show(u"HomeImportActivityCard"_s, {480, 260});
    QVERIFY(root);
    auto *home = root->findChild<HomeImportActivityState *>();
    QVERIFY(home);
    QVERIFY(!home->isVisible());
    running().show(stateOf(SongImportUiStatus::submitting));
    // The identity names the kind of card, processing or terminal, and is also the suffix of the
    // card's object name. A change of identity therefore means another card, which has to fade in
    // before it is photographed.
    QCOMPARE(home->identity(), u"processing"_s);
    QCOMPARE(home->card().value(u"message"_s).toString(), u"Sending to the service…"_s);
    QTRY_VERIFY(findVisibleItem(root, u"homeImportFocusCard-processing"_s));
    QTRY_COMPARE(findVisibleItem(root, u"homeImportFocusCard-processing"_s)->opacity(), 1.0);
    shoot(u"home_import_card_running"_s);

    running().show(stateOf(
        SongImportUiStatus::completed,
        detailJson(9, "completed",
                   {withResults(itemJson(1, "done", "completed"),
                                {resultJson(1), resultJson(2), resultJson(3), resultJson(4)})})));
    QCOMPARE(home->identity(), u"terminal"_s);
    const QVariantMap card = home->card();
    QCOMPARE(card.value(u"actionLabel"_s).toString(), u"View"_s);
    QVERIFY(card.value(u"hasDismiss"_s).toBool());
    QTRY_VERIFY(findVisibleItem(root, u"homeImportFocusCard-terminal"_s));
    QTRY_COMPARE(findVisibleItem(root, u"homeImportFocusCard-terminal"_s)->opacity(), 1.0);
    QVERIFY(findVisibleItem(root, u"focusDismiss"_s));
    shoot(u"home_import_card_ended"_s);

    // The phone pushes the review itself and closes it once the page has gone.
    imported().trackImportIssue(10, u"x.txt"_s, {5}, 0);
    m_fixture->service.on(u"GET"_s, u"/notification"_s,
                          FakeReply::json(200, pageOf(Json::array(), 1, 100, 0)));
    const SongImportState review =
        stateOf(SongImportUiStatus::completed,
                detailJson(10, "completed",
                           {withResults(itemJson(1, "done", "completed"), {reviewResult(5)})}));
    // The state is passed in directly and is not the running import, which is still number 9: the
    // action works on its argument, as the route name with 10 shows.
    auto reviewing = home->runAction(review, HomeImportActionKind::review);
    QTRY_COMPARE(m_navigator->routes.size(), 1);
    QCOMPARE(m_navigator->routes.first(), u"import-results-10"_s);
    // Makes a review active while the page is open, so that the last check shows the closed page
    // ending it.
    imported().showImportReview(10, u"x.txt"_s, 0, 0, std::nullopt,
                                {SongResponse::fromJson(songJson(5))},
                                {SongResponse::fromJson(songJson(5))});
    delete m_navigator->page;
    QTRY_VERIFY(!imported().state().hasActiveReview());
}

// Polish counts take three forms (1 błąd, 3 błędy, 5 błędów, 22 błędy): each figure of the
// ended card is one counted text with its number where the language puts it.
void ImportActivityCardsTest::theEndedCardCountsInTheLanguage_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("pills");
    QTest::newRow("1") << 1
                       << QStringList{u"1 zapisana"_s, u"1 do sprawdzenia"_s, u"1 błąd"_s,
                                      u"1 pominięta"_s};
    QTest::newRow("3") << 3
                       << QStringList{u"3 zapisane"_s, u"3 do sprawdzenia"_s, u"3 błędy"_s,
                                      u"3 pominięte"_s};
    QTest::newRow("5") << 5
                       << QStringList{u"5 zapisanych"_s, u"5 do sprawdzenia"_s, u"5 błędów"_s,
                                      u"5 pominiętych"_s};
    // 22 ends in 2 and is not one of 12 to 14, so it takes the form of 3 again. A rule that treats
    // everything from 5 upwards alike would pass the other rows and fail here.
    QTest::newRow("22") << 22
                        << QStringList{u"22 zapisane"_s, u"22 do sprawdzenia"_s, u"22 błędy"_s,
                                       u"22 pominięte"_s};
}

void ImportActivityCardsTest::theEndedCardCountsInTheLanguage()
{
    QFETCH(int, count);
    Translator::instance().setLocale(AppLocale::fromTag(u"pl"_s));
    // The translator is shared by the whole process. The guard restores English even when a failed
    // check leaves the function early, so the following tests still compare English texts.
    const auto english =
        qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
    // `count` songs saved, all to review, `count` items failed and `count` entries skipped.
    std::vector<Json> results;
    std::vector<Json> items;
    for (int i = 1; i <= count; ++i) {
        results.push_back(reviewResult(i));
        // Ids from 101 upwards keep the failed items apart from the finished item with id 1.
        items.push_back(failedItemJson(100 + i, "parse_failed", "unreadable"));
    }
    // One finished item holds the results. With a count of 3 the detail has four items, one
    // completed with three songs to review and three failed, which gives 3 in each of the first
    // three pills.
    items.insert(items.begin(), withResults(itemJson(1, "done", "completed"), results));
    SongImportState ended = stateOf(SongImportUiStatus::completed,
                                    detailJson(9, "completed_with_errors", items, "zip_archive"));
    for (int i = 1; i <= count; ++i)
        ended.skipped.append(ZipImportSkippedItem(u"cover-%1.png"_s.arg(i), u"unsupported"_s));

    QQuickItem *root = show(u"HomeImportActivityCard"_s, {480, 260});
    QVERIFY(root);
    running().show(ended);
    QQuickItem *card = nullptr;
    // The assignment inside the check is repeated until the card is there, and leaves the found
    // item in the variable for the lines below.
    QTRY_VERIFY((card = findVisibleItem(root, u"homeImportFocusCard-terminal"_s)));
    QTRY_COMPARE(card->opacity(), 1.0);
    QStringList drawn;
    visitItems(findVisibleItem(card, u"focusMetrics"_s), [&](QQuickItem *item) {
        // The textStyle property tells the pills' texts from icons and containers. The texts are
        // gathered in visiting order, so the comparison covers the order of the pills as well.
        if (item->property("textStyle").isValid() && item->isVisible())
            drawn.append(item->property("text").toString());
    });
    QTEST(drawn, "pills");
    if (count == 22)
        shoot(u"home_import_card_ended_pl"_s);
}

void ImportActivityCardsTest::theHomeHandsTheReviewToTheMainScreen()
{
    m_fixture->service.on(u"GET"_s, u"/notification"_s,
                          FakeReply::json(200, pageOf(Json::array(), 1, 100, 0)));
    QQuickItem *root = show(u"HomeImportActivityCard"_s, {480, 260});
    QVERIFY(root);
    auto *home = root->findChild<HomeImportActivityState *>();
    // Builds a JavaScript function that stores the arguments of each call in its own calls
    // property, where the test can read them from C++.
    QJSValue handed = m_view->engine()->evaluate(
        u"(function() { var calls = []; var f = function(id, name, n) { calls.push([id, name, n]) }; f.calls = calls; return f })()"_s);
    home->setOpenImportResults(handed);
    const SongImportState review =
        stateOf(SongImportUiStatus::completed,
                detailJson(11, "completed",
                           {withResults(itemJson(1, "done", "completed"), {reviewResult(5)})}));
    // With a handler set, the action hands the review over and does not wait for a page, so it can
    // run to its end. The navigator must stay untouched, or the results would open twice.
    QVERIFY(ran(home->runAction(review, HomeImportActionKind::review)));
    QCOMPARE(handed.property(u"calls"_s).property(u"length"_s).toInt(), 1);
    QCOMPARE(handed.property(u"calls"_s).property(0).property(0).toInt(), 11);
    QVERIFY(m_navigator->routes.isEmpty());
}

void ImportActivityCardsTest::hapticsMarkTheEnd()
{
    const auto &haptics = m_haptics;
    HomeImportActivityState home;
    home.attach(m_fixture->container());
    // The running state comes first because the signal belongs to the change from running to
    // ended, not to the ended state itself.
    running().show(stateOf(SongImportUiStatus::polling));
    running().show(stateOf(SongImportUiStatus::completed));
    QCOMPARE(haptics->impacts, QStringList{u"light"_s});
    // Success is a light tap at once and a medium one 90 ms later: after 89 ms there is still one
    // impact, and the next millisecond brings the second.
    m_fixture->registry.clock.advance(89ms);
    QCOMPARE(haptics->impacts.size(), 1);
    m_fixture->registry.clock.advance(1ms);
    QCOMPARE(haptics->impacts, (QStringList{u"light"_s, u"medium"_s}));
    QCOMPARE(haptics->times[0].msecsTo(haptics->times[1]), 90);
    // Completed again is no new end.
    running().show(stateOf(SongImportUiStatus::completed, detailJson(1, "completed", {})));
    m_fixture->registry.clock.advance(200ms);
    QCOMPARE(haptics->impacts.size(), 2);
    // Running again arms the signal for a new end. A failure is a single heavy tap, so the count
    // goes from 2 to 3.
    running().show(stateOf(SongImportUiStatus::polling));
    running().show(stateOf(SongImportUiStatus::failed));
    QCOMPARE(haptics->impacts.last(), u"heavy"_s);
    QCOMPARE(haptics->impacts.size(), 3);
}

void ImportActivityCardsTest::theSongsScreensFollowTheReview()
{
    // As the program fills the shell's import port.
    m_fixture = std::make_unique<ImportFixture>(songImportProviderOverrides());
    SongsImportPoints points;
    points.attach(m_fixture->container());
    QVERIFY(!points.hasActiveReview());
    QCOMPARE(points.activityCard(),
             QUrl(u"qrc:/Melodeck/SongImport/SongsImportActivityCard.qml"_s));
    imported().trackImportIssue(3, u"hymns.txt"_s, {31}, 0);
    imported().showImportReview(
        3, u"hymns.txt"_s, 0, 0, std::nullopt,
        {SongResponse::fromJson(songJson(30)), SongResponse::fromJson(songJson(31))},
        {SongResponse::fromJson(songJson(31))});
    QVERIFY(points.hasActiveReview());
    QCOMPARE(points.activeReviewName(), u"hymns.txt"_s);
    // Songs 30 and 31 belong to the review although only 31 has an issue. The count follows the
    // first list, the songs of the import, and not the second.
    QCOMPARE(points.reviewSongCount(), 2);

    // The banner says the name and the count; its close ends the review.
    m_view = showScreen(m_fixture->container(),
                        QUrl(u"qrc:/Melodeck/SongImport/ImportReviewContextBanner.qml"_s),
                        {480, 90}, {{u"name"_s, u"hymns.txt"_s}, {u"count"_s, 2}});
    QVERIFY(m_view);
    QCOMPARE(findItem(m_view->rootObject(), u"reviewBannerTitle"_s)->property("text").toString(),
             u"Reviewing hymns.txt"_s);
    QCOMPARE(findItem(m_view->rootObject(), u"reviewBannerCount"_s)->property("text").toString(),
             u"2 songs from this import"_s);
    shoot(u"import_review_context_banner"_s);
    points.closeReview();
    QVERIFY(!points.hasActiveReview());

    // An edited song the service now accepts is marked reviewed without a toast.
    Json valid = songJson(31);
    valid["chord_validation"] = Json{{"status", "valid"}, {"issues", Json::array()}};
    // After an edit the song is read again from the service, and this answer reports valid chords.
    m_fixture->service.on(u"GET"_s, u"/song/31"_s, FakeReply::json(200, envelope(valid)));
    // closeReview() ended the first review, so a new one is opened to have song 31 among the songs
    // to review before the edit removes it.
    imported().showImportReview(3, u"hymns.txt"_s, 0, 0, std::nullopt,
                                {SongResponse::fromJson(songJson(31))},
                                {SongResponse::fromJson(songJson(31))});
    points.songEdited(31);
    QTRY_VERIFY(!imported().state().reviewSongIds.contains(31));
}

// The digest's inputs as properties: its texts, pills and one callbacks object whose tap and
// action each run once, and a dismiss button only with a dismiss callback.
void ImportActivityCardsTest::theIssueCardShowsWhatTheDigestHandsIt()
{
    const QVariantList metrics{
        QVariantMap{
            {u"icon"_s, 0xE182}, {u"text"_s, u"3 songs saved"_s}, {u"color"_s, u"#4ADE80"_s}},
        QVariantMap{{u"icon"_s, 0xE4E0}, {u"text"_s, u"1 skipped"_s}, {u"color"_s, u"#FFB649"_s}}};
    QQuickItem *root = show(u"HomeImportIssueCard"_s, {480, 220},
                            {{u"badge"_s, u"Import"_s},
                             {u"title"_s, u"hymns.zip"_s},
                             {u"description"_s, u"2 songs need a look"_s},
                             {u"metrics"_s, metrics},
                             {u"actionLabel"_s, u"Review songs"_s}});
    QVERIFY(root);
    QJSValue callbacks = m_view->engine()->evaluate(
        u"(function() { var o = { calls: [], dismiss: null };"
        " o.tap = function() { o.calls.push('tap') };"
        " o.action = function() { o.calls.push('action') }; return o })()"_s);
    // The callbacks are functions of the view's own engine, which exists only once the screen is
    // shown, so they cannot be among the initial properties.
    root->setProperty("callbacks", QVariant::fromValue(callbacks));
    QCoreApplication::processEvents();
    const auto text = [&](const QString &name) {
        QQuickItem *item = findVisibleItem(root, name);
        return item ? item->property("text").toString() : QString();
    };
    // The badge was given as "Import"; the card draws it in capitals.
    QCOMPARE(text(u"focusEyebrow"_s), u"IMPORT"_s);
    QCOMPARE(text(u"focusTitle"_s), u"hymns.zip"_s);
    QCOMPARE(text(u"focusMessage"_s), u"2 songs need a look"_s);
    QStringList pills;
    visitItems(findVisibleItem(root, u"focusMetrics"_s), [&](QQuickItem *item) {
        if (item->property("textStyle").isValid() && item->isVisible())
            pills.append(item->property("text").toString());
    });
    QCOMPARE(pills, (QStringList{u"3 songs saved"_s, u"1 skipped"_s}));
    QVERIFY(!findVisibleItem(root, u"focusDismiss"_s));
    shoot(u"home_import_issue_card"_s);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                      centreOf(findVisibleItem(root, u"focusTitle"_s)));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                      centreOf(findVisibleItem(root, u"focusAction"_s)));
    // The exact list shows that a click on the action button does not count as a tap on the card
    // around it, which would add a second tap.
    QCOMPARE(callbacks.property(u"calls"_s).toVariant().toStringList(),
             (QStringList{u"tap"_s, u"action"_s}));
    callbacks.setProperty(u"dismiss"_s, m_view->engine()->evaluate(u"(function() {})"_s));
    // Changing a field of a JavaScript object notifies nobody, so the property is assigned again
    // to make the card read the callbacks anew.
    root->setProperty("callbacks", QVariant::fromValue(callbacks));
    QVERIFY(findVisibleItem(root, u"focusDismiss"_s));
}

void ImportActivityCardsTest::reducedMotionShowsEveryChangeAtOnce_data()
{
    QTest::addColumn<bool>("reduced");
    QTest::newRow("motion") << false;
    QTest::newRow("reduced motion") << true;
}

// With reduced motion the card shows, fills its bar and ends in the frame of the change, and
// the sending bar stands still; with motion each of them moves on the clock.
void ImportActivityCardsTest::reducedMotionShowsEveryChangeAtOnce()
{
    QFETCH(bool, reduced);
    m_fixture->registry.desktopAccessibility->set({reduced, 1.0});
    // The setting has to reach the providers before the screen is built, so that its first change
    // already follows it.
    m_fixture->registry.settle();
    QQuickItem *root = show(u"SongsImportActivityCard"_s, {480, 300});
    QVERIFY(root);
    QQuickItem *reveal = findItem(root, u"compactImportReveal"_s);
    QVERIFY(reveal);
    running().show(stateOf(SongImportUiStatus::submitting));
    QCoreApplication::processEvents();
    // No time has passed on the clock here. With reduced motion the reveal already has the card's
    // full height, with motion it has not. The check for more than 0 keeps two heights of zero
    // from counting as revealed.
    QCOMPARE(reveal->property("implicitHeight").toReal() > 0 &&
                 findItem(root, u"compactImportCard"_s)->height() ==
                     reveal->property("implicitHeight").toReal(),
             reduced);
    m_fixture->registry.clock.advance(500ms);
    QTRY_VERIFY(findVisibleItem(root, u"compactImportRunning"_s));

    Json archive =
        detailJson(4, "processing", {itemJson(1, "done"), itemJson(2, "queued")}, "zip_archive");
    archive["total_items_count"] = 2;
    running().show(stateOf(SongImportUiStatus::polling, archive));
    QCoreApplication::processEvents();
    QQuickItem *fill = findVisibleItem(root, u"progressFill"_s);
    QVERIFY(fill);
    // The bar is reached as the grandparent of its fill, so this line depends on how the QML nests
    // the two and has to follow any change there.
    QQuickItem *bar = fill->parentItem()->parentItem();
    const auto target = [&] { return bar->width() * bar->property("shown").toReal(); };
    QVERIFY(fill->width() > 0);
    archive["items"][1]["status"] = "done";
    archive["completed_items_count"] = 2;
    running().show(stateOf(SongImportUiStatus::polling, archive));
    QCoreApplication::processEvents();
    // Both items are done but the import is still polling, and the bar stays short of full in
    // either mode.
    QVERIFY(fill->width() < bar->width());
    // With reduced motion the fill is already at its target width in this turn. With motion it is
    // still on its way and arrives in the retrying check below.
    QCOMPARE(qFuzzyCompare(fill->width(), target()), reduced);
    QTRY_COMPARE(fill->width(), target());

    running().show(
        stateOf(SongImportUiStatus::completed,
                detailJson(4, "completed",
                           {withResults(itemJson(1, "done", "completed"), {resultJson(41)})})));
    QCoreApplication::processEvents();
    QCOMPARE(findItem(root, u"compactImportEnded"_s)->opacity() == 1.0, reduced);
    QTRY_COMPARE(findItem(root, u"compactImportEnded"_s)->opacity(), 1.0);

    // A bar without progress sweeps only with motion.
    root = show(u"ImportFocusCard"_s, {480, 200}, {{u"isProcessing"_s, true}});
    QVERIFY(root);
    QVERIFY(findVisibleItem(root, u"indeterminateBar"_s));
    QObject *sweep = root->findChild<QObject *>(u"indeterminateSweep"_s);
    QVERIFY(sweep);
    QCOMPARE(sweep->property("running").toBool(), !reduced);
}

void ImportActivityCardsTest::gallery()
{
    // The failed import is set before the screen loads, so the gallery has an ended home card to
    // draw.
    running().show(stateOf(SongImportUiStatus::failed));
    QQuickItem *root = show(u"SongImportGallery"_s, {});
    QVERIFY(root);
    QTRY_VERIFY(findVisibleItem(root, u"homeImportFocusCard-terminal"_s));
    QTRY_COMPARE(findVisibleItem(root, u"homeImportFocusCard-terminal"_s)->opacity(), 1.0);
    shoot(u"song_import_gallery"_s);
}

// Provides main() with an application object. The test class is declared in a source file, so the
// .moc include below has to stay for its slots to be found.
QTEST_MAIN(ImportActivityCardsTest)
#include "test_import_activity_cards.moc"
