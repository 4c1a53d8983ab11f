/*
 * Runs the set lists board in a Qt Quick window against a fake service and checks what a user
 * would see and press. A test builds a Pages fixture from the rows the service should answer with,
 * shows SetsWorkspaceScreen, then finds items by their names. Content arrives asynchronously, so
 * the first lookup after a show is a waiting QTRY check, and plain checks follow once that item
 * exists. What the picture can't tell, such as the open set or the selection, is read from the
 * page's SetsWorkspaceScreenState.
 */
#include "features/setlists/screens/workspace/sets_workspace_screen_state.h"
#include "idle_frames.h"
#include "setlist_pages_fixture.h"
#include "setlists_screen_test_case.h"

using namespace melodeck;
using namespace melodeck::test;

namespace {

const QSize kDesktop(1280, 800);

// Gives the three sections something to show: offsets 2 and 9 put sets 1 and 2 among the upcoming
// ones, -5 puts set 4 in the past, and set 3 has no date, so it is unscheduled. Sets 1 and 3
// belong to organisation 4, the others to none.
Json boardRows()
{
    return listOf({dated(setlistRowJson(1, u"Evensong"_s, 4), 2),
                   dated(setlistRowJson(2, u"Carol service"_s), 9),
                   setlistRowJson(3, u"Spring concert"_s, 4),
                   dated(setlistRowJson(4, u"Advent"_s), -5)});
}

} // namespace

// Qt Test runs the private slots as tests; the one ending in _data fills the rows for the slot of
// the same name.
class SetlistsWorkspaceScreensTest : public SetlistsScreenTestCase
{
    Q_OBJECT
private Q_SLOTS:
    void boardShowsItsSectionsAndOpensASet();
    void aShorterRowKeepsItsOwnHeight();
    void emptyBoardShowsTheStarter();
    void shortSearchOnAnEmptyBoardHasNoResults();
    void selectionPicksTilesAndShowsTheBar();
    void theBoardDrawsNothingAtRest();
    void theScopeChipKeepsTheBoardForTheCurrentScope_data();
    void theScopeChipKeepsTheBoardForTheCurrentScope();
};

void SetlistsWorkspaceScreensTest::boardShowsItsSectionsAndOpensASet()
{
    Pages f(boardRows());
    QVERIFY(f.show(u"SetsWorkspaceScreen"_s, {}, kDesktop));
    // Once one tile is there the board has been built, so the sections and the search field below
    // need no wait of their own.
    QTRY_VERIFY(f.item(u"setsWorkspaceTile_1"_s));
    QVERIFY(f.item(u"setSection_upcoming"_s));
    QVERIFY(f.item(u"setSection_unscheduled"_s));
    QVERIFY(f.item(u"setSection_past"_s));
    QVERIFY(f.item(u"setsWorkspaceSearch"_s));
    // The count rolls for up to 1.2 s.
    QVERIFY(waitUntilSettled(f.view));
    f.shoot(u"setlists-workspace-board.png"_s);

    f.press(u"setsWorkspaceTile_3"_s);
    QTRY_VERIFY(f.item(u"setWorkspaceDetail_3"_s));
    // The cast gives null for a page state of another type, and the check after it ends the test
    // before the pointer is used.
    auto *sets = qobject_cast<SetsWorkspaceScreenState *>(f.pageState("sets"));
    QVERIFY(sets);
    QCOMPARE(sets->openSetId(), 3);

    // The page's own back closes the set.
    QMetaObject::invokeMethod(f.item(u"setWorkspaceDetail_3"_s), "close");
    // -1 stands for no open set. The board must then come back with its tiles.
    QTRY_COMPARE(sets->openSetId(), -1);
    QTRY_VERIFY(f.item(u"setsWorkspaceTile_1"_s));
}

// Two columns: the choir's two sets (with their participants line) fill the first row, the
// personal one below is its own, shorter height, and the cards of a row line up.
void SetlistsWorkspaceScreensTest::aShorterRowKeepsItsOwnHeight()
{
    // Sets 1 to 3 are dated and share the upcoming section, two in the first row and one in the
    // second. Set 5 has no date, which keeps it out of that section and leaves set 3 alone in the
    // last row.
    Pages f(listOf({dated(setlistRowJson(1, u"Evensong"_s, 4), 2),
                    dated(setlistRowJson(2, u"Carol service with a title of two lines"_s, 4), 3),
                    dated(setlistRowJson(3, u"Rehearsal"_s), 4),
                    setlistRowJson(5, u"Spring concert"_s)}));
    QVERIFY(f.show(u"SetsWorkspaceScreen"_s, {}, {1100, 900}));
    QTRY_VERIFY(f.item(u"setsWorkspaceTile_3"_s));
    QVERIFY(waitUntilSettled(f.view));
    // Tiles and sections may have different parents, so their rectangles are compared in scene
    // coordinates. A missing item gives an empty rectangle instead of a null access.
    const auto sceneRect = [&](const QString &name) {
        QQuickItem *item = f.item(name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    const QRectF first = sceneRect(u"setsWorkspaceTile_1"_s);
    const QRectF second = sceneRect(u"setsWorkspaceTile_2"_s);
    const QRectF third = sceneRect(u"setsWorkspaceTile_3"_s);
    QCOMPARE(first.top(), second.top());
    QCOMPARE(first.height(), second.height());
    QVERIFY(third.top() > first.bottom());
    // The tile has the height its own content asks for; stretching it to the height of the row
    // above would break this.
    QCOMPARE(third.height(), f.item(u"setsWorkspaceTile_3"_s)->implicitHeight());
    QVERIFY(third.height() < first.height());
    // The section ends with the shorter row.
    QQuickItem *upcoming = f.item(u"setSection_upcoming"_s);
    // Both edges are rounded to whole pixels, so a fraction left by the layout doesn't count as a
    // gap.
    QCOMPARE(
        qRound(
            upcoming->mapRectToScene(QRectF(0, 0, upcoming->width(), upcoming->height())).bottom()),
        qRound(third.bottom()));
    f.shoot(u"setlists-workspace-board-rows.png"_s);
}

void SetlistsWorkspaceScreensTest::emptyBoardShowsTheStarter()
{
    Pages f;
    QVERIFY(f.show(u"SetsWorkspaceScreen"_s, {}, kDesktop));
    QTRY_VERIFY(f.item(u"setsWorkspaceStarter"_s));
    // Scope all and nothing to narrow: the chip alone, and create.
    QVERIFY(f.item(u"setsWorkspaceScopeChip"_s));
    // These absences mean something because the starter is already shown; before that nothing
    // would be found and they would pass for the wrong reason.
    QVERIFY(!f.item(u"setsWorkspaceSearch"_s));
    QVERIFY(!f.item(u"setsWorkspaceDateFilter"_s));
    QVERIFY(f.item(u"setsWorkspaceCreate"_s));
    f.shoot(u"setlists-workspace-starter.png"_s);
}

void SetlistsWorkspaceScreensTest::shortSearchOnAnEmptyBoardHasNoResults()
{
    Pages f;
    // The scope is stored before the page is shown. With it an empty board still offers its search
    // field, which the starter board above does not.
    f.registry.preferences->setInt(u"sets_scope_organization_id"_s, -1);
    QVERIFY(f.show(u"SetsWorkspaceScreen"_s, {}, kDesktop));
    QTRY_VERIFY(f.item(u"setsWorkspaceSearch"_s));
    auto *sets = qobject_cast<SetsWorkspaceScreenState *>(f.pageState("sets"));
    QVERIFY(sets);
    // A single letter is enough to bring up the no-results panel, and the badge about the minimum
    // length shows along with it.
    sets->setSearchText(u"e"_s);
    QTRY_VERIFY(f.item(u"setsWorkspaceNoResults"_s));
    QCOMPARE(f.item(u"setsWorkspaceNoResults"_s)->property("title").toString(),
             u"No set lists found"_s);
    QTRY_VERIFY(f.item(u"search-min-length-badge"_s));
    f.shoot(u"setlists-workspace-no-results.png"_s);
}

void SetlistsWorkspaceScreensTest::selectionPicksTilesAndShowsTheBar()
{
    Pages f(boardRows());
    QVERIFY(f.show(u"SetsWorkspaceScreen"_s, {}, kDesktop));
    QTRY_VERIFY(f.item(u"setsWorkspaceTile_2"_s));
    auto *sets = qobject_cast<SetsWorkspaceScreenState *>(f.pageState("sets"));
    QVERIFY(sets);
    // The right to edit may arrive later than the tiles, so the test waits for it before it turns
    // selection on.
    QTRY_VERIFY(sets->canEditSetlist(1));
    sets->toggleSelectionMode();
    QTRY_VERIFY(sets->isSelectionMode());
    // In selection mode a press picks a tile, where in the first test it opened the set. Two
    // different tiles make a count of 2.
    f.press(u"setsWorkspaceTile_2"_s);
    f.press(u"setsWorkspaceTile_1"_s);
    QCOMPARE(sets->selectedCount(), 2);
    QTRY_VERIFY(f.item(u"setsWorkspaceSelectionBar"_s));
    f.shoot(u"setlists-workspace-selection.png"_s);
}

// With its tiles shown and nothing moving, the board draws no frame.
void SetlistsWorkspaceScreensTest::theBoardDrawsNothingAtRest()
{
    Pages f(boardRows());
    QVERIFY(f.show(u"SetsWorkspaceScreen"_s, {}, kDesktop));
    QTRY_VERIFY(f.item(u"setsWorkspaceTile_1"_s));
    // Lets pending work run out first, so that frames belonging to the load aren't counted as
    // frames at rest.
    f.pump();
    // On failure the message lists the running animations, which points to what kept the board
    // drawing.
    QVERIFY2(framesAtRest(f.view) == 0, qPrintable(runningAnimations(f.scene()).join(u'\n')));
}

// The chip's menu hands its choice to the board: the scope already shown keeps the board as
// it is (its selection, no new reading); another scope reads its set lists afresh.
void SetlistsWorkspaceScreensTest::theScopeChipKeepsTheBoardForTheCurrentScope_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("kept");
    // The board starts with all set lists in scope, so picking that label again changes nothing,
    // while the choir's label is a real change.
    QTest::newRow("the current scope") << u"All set lists"_s << true;
    QTest::newRow("another scope") << u"St. Columba Choir"_s << false;
}
void SetlistsWorkspaceScreensTest::theScopeChipKeepsTheBoardForTheCurrentScope()
{
    QFETCH(QString, option);
    QFETCH(bool, kept);
    Pages f(boardRows());
    QVERIFY(f.show(u"SetsWorkspaceScreen"_s, {}, kDesktop));
    QTRY_VERIFY(f.item(u"setsWorkspaceTile_2"_s));
    auto *sets = qobject_cast<SetsWorkspaceScreenState *>(f.pageState("sets"));
    QVERIFY(sets);
    QTRY_VERIFY(sets->canEditSetlist(1));
    sets->toggleSelectionMode();
    f.press(u"setsWorkspaceTile_2"_s);
    QCOMPARE(sets->selectedCount(), 1);
    f.pump();
    // Counted after the pump, so a late read from the first load isn't put down to the menu
    // choice.
    const int reads = f.service.count(u"GET"_s, u"/setlist"_s);

    f.press(u"setsWorkspaceScopeChip"_s);
    // Finds the first visible item with the given label, or null. It searches afresh on every
    // call, so it can tell both when the menu has opened and when it has closed, and no pointer to
    // a closed option is kept.
    const auto menuOption = [&f](const QString &label) {
        QQuickItem *found = nullptr;
        visitItems(f.view.contentItem(), [&](QQuickItem *item) {
            if (!found && item->isVisible() && item->property("labelText").toString() == label)
                found = item;
        });
        return found;
    };
    QTRY_VERIFY(menuOption(option));
    // The click goes to a point in the window, so the option must have stopped moving before its
    // centre is taken.
    QVERIFY(waitUntilStill(menuOption(option)));
    QTest::mouseClick(&f.view, Qt::LeftButton, {}, centreOf(menuOption(option)));
    QTRY_VERIFY(!menuOption(option));
    // Gives an unwanted read the time to show up before the counts are compared.
    f.pump();
    QCOMPARE(sets->isSelectionMode(), kept);
    QCOMPARE(sets->selectedCount(), kept ? 1 : 0);
    if (kept) {
        QCOMPARE(f.service.count(u"GET"_s, u"/setlist"_s), reads);
        QVERIFY(f.item(u"setsWorkspaceTile_2"_s));
    } else {
        // The new scope must cause at least one more read; how many it takes is left open.
        QTRY_VERIFY(f.service.count(u"GET"_s, u"/setlist"_s) > reads);
    }
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here as well.
QTEST_MAIN(SetlistsWorkspaceScreensTest)
#include "test_setlists_workspace_screens.moc"
