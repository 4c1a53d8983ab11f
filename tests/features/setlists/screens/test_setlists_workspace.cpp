/*
 * Tests the set lists board at two levels: the pure functions that sort, filter and size it, and
 * the screen state that drives it over a fake service. The pure tests hand buildSetsBoard a
 * finished input and compare its sections, body kind and content key. The state tests go through
 * Board, which registers the service's answers, ties the provider container to a QML engine and
 * completes the state by hand as QML would. Answers and timers move on when a test settles the
 * fixture or advances its clock, so most checks follow a settle or a retrying macro. Preferences
 * and extra answers that matter for the first load must be in place before the state is opened.
 */
#include "../setlists_fixture.h"
#include "components/app_toast_notifier.h"
#include "features/setlists/screens/workspace/sets_board.h"
#include "features/setlists/screens/workspace/sets_workspace_screen_state.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// 2026-01-01 13:00 in Zagreb is the fake clock's start.
const QDate kToday(2026, 1, 1);

// The default of 10:00 keeps a date well inside its day, so the conversion to UTC cannot move it
// to a neighbouring one. In Zagreb in January 10:00 is 09:00 UTC.
QDateTime local(QDate date, QTime time = QTime(10, 0))
{
    return QDateTime(date, time, Qt::LocalTime);
}

// Writes the date the way the service sends it, in UTC. Ten o'clock on 2 January 2026 in Zagreb
// becomes 2026-01-02T09:00:00Z, and the board has to turn it back into a local day.
Json dated(Json row, const QDateTime &date)
{
    row["performance_date"] = date.toUTC().toString(Qt::ISODate).toStdString();
    return row;
}

// Without a date the set counts as unscheduled, and without an organisation it is a personal one.
// Going through fromJson makes the records the same way a service answer does.
SetlistResponse set(qint64 id, const QString &title, std::optional<QDateTime> date = std::nullopt,
                    std::optional<qint64> organizationId = std::nullopt)
{
    Json row = setlistRowJson(id, title, organizationId);
    if (date)
        row = dated(row, *date);
    return SetlistResponse::fromJson(row);
}

QStringList titles(const QList<SetlistResponse> &setlists)
{
    QStringList list;
    for (const SetlistResponse &setlist : setlists)
        list.append(setlist.title());
    return list;
}

// The large board over one organisation the user owns, with three set lists.
struct Board : SetlistsFixture
{
    Board()
    {
        service.on(u"GET"_s, u"/organization"_s,
                   FakeReply::json(200, envelope(Json::array({choirJson(4)}))));
        // User 7 is the accepted owner of organisation 4, which is what lets the board edit sets 2
        // and 3.
        service.on(u"GET"_s, u"/organization/4/members"_s,
                   FakeReply::json(200, envelope(Json::array({Json{{"organization_id", 4},
                                                                   {"user_id", 7},
                                                                   {"status", "ACCEPTED"},
                                                                   {"role", "OWNER"}}}))));
        // One is personal and due tomorrow, Two belongs to organisation 4 and is due the day
        // after, and Three belongs to it without a date. So two sets are upcoming, one is
        // unscheduled and none is past, and the counts in the tests rest on that.
        service.on(u"GET"_s, u"/setlist"_s,
                   FakeReply::json(
                       200, listOf({dated(setlistRowJson(1, u"One"_s), local(kToday.addDays(1))),
                                    dated(setlistRowJson(2, u"Two"_s, 4), local(kToday.addDays(2))),
                                    setlistRowJson(3, u"Three"_s, 4)})));
        container().notifier(appToastProvider).attachHost();
        // The state is given a context of this engine in open(), which leads it to the container,
        // so the two must be tied together before a state is completed.
        setContainerForEngine(engine, container());
    }
    // Builds the state as QML would: properties first, then the context, then componentComplete.
    // The pending id has to be set before completion to count as the request the board opens with;
    // -1 means there is none.
    SetsWorkspaceScreenState &open(qint64 pendingId = -1)
    {
        state = std::make_unique<SetsWorkspaceScreenState>();
        state->setProperty("pendingSetlistId", pendingId);
        QQmlEngine::setContextForObject(state.get(), engine.rootContext());
        state->componentComplete();
        // A body that is no longer a skeleton is not enough. Set 2 belongs to organisation 4, so
        // its edit right arrives with the membership answer, and the tests that select and delete
        // need both.
        QTest::qWaitFor([this] {
            settle();
            return state->bodyKind() != u"skeleton"_s && state->canEditSetlist(2);
        });
        return *state;
    }
    QString toast() { return container().notifier(appToastProvider).message(); }

    QQmlEngine engine;
    // Declared after the engine so that it is destroyed first, while the engine and its context
    // still exist.
    std::unique_ptr<SetsWorkspaceScreenState> state;
};

} // namespace

class SetlistsWorkspaceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Set before any local date is made, since the data rows and the board both convert between
    // local time and UTC.
    void initTestCase() { qputenv("TZ", "Europe/Zagreb"); }
    // The tests compare visible texts, so each one starts from the English locale.
    void init() { Translator::instance().setLocale(AppLocale::english()); }

    void board_data();
    void board();
    void columns_data();
    void columns();
    void missingCharacters();
    void dateFilterIsStoredAndSearchHintNamesTheScope();
    void deletingTheOpenSetClosesIt();
    void aFailedDeleteKeepsTheSelection();
    void selectionChangedAfterTheLastDeletionStillSucceeds();
    void openRequestsReplaceTheOpenSetAndEndSelection();
    void aRequestOpensTheSetItNamesInEitherOrder_data();
    void aRequestOpensTheSetItNamesInEitherOrder();
    void accessLossClosesTheOpenSetAndKeepsTheScope();
    void accessLossOfTheScopeResetsIt();
    void savedScopeOfAMissingOrganisationIsKept();
    void longPressInSelectionModeAddsTheSet();
    void choosingTheCurrentScopeKeepsTheBoard();
};

void SetlistsWorkspaceTest::board_data()
{
    QTest::addColumn<QList<SetlistResponse>>("setlists");
    QTest::addColumn<QString>("search");
    QTest::addColumn<std::optional<qint64>>("scope");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("upcoming");
    QTest::addColumn<QStringList>("unscheduled");
    QTest::addColumn<QStringList>("past");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("controls");
    QTest::addColumn<QString>("key");

    // The input is deliberately out of order and mixes the cases the sections must tell apart.
    // Sets 3 and 5 differ in case alone, set 4 is due later today, set 6 belongs to organisation 4
    // and the other dated sets but the last are personal.
    const QList<SetlistResponse> mixed{
        set(1, u"Zebra"_s), set(2, u"later"_s, local(kToday.addDays(4))), set(3, u"apple"_s),
        set(4, u"Tonight"_s, local(kToday, QTime(20, 0))), set(5, u"Apple"_s),
        set(6, u"Last week"_s, local(kToday.addDays(-7)), 4),
        set(7, u"Yesterday"_s, local(kToday.addDays(-1))),
        // An organisation the user cannot reach any more.
        set(8, u"Hidden"_s, local(kToday.addDays(1)), 99)};
    const auto all = int(SetWorkspaceDateFilter::all);
    const auto upcoming = int(SetWorkspaceDateFilter::upcoming);
    const auto past = int(SetWorkspaceDateFilter::past);
    const std::optional<qint64> none;

    // Upcoming runs from the nearest date on and past from the latest date back. Titles compare
    // without case, so apple (3) and Apple (5) are equal and keep their input order, ahead of
    // Zebra.
    QTest::newRow("all: undated only unscheduled, by title, equal titles in order")
        << mixed << QString() << none << all << QStringList{u"Tonight"_s, u"later"_s}
        << QStringList{u"apple"_s, u"Apple"_s, u"Zebra"_s}
        << QStringList{u"Yesterday"_s, u"Last week"_s} << u"sections"_s << true
        << u"content-false-false"_s;
    QTest::newRow("upcoming leaves undated out")
        << mixed << QString() << none << upcoming << QStringList{u"Tonight"_s, u"later"_s}
        << QStringList() << QStringList() << u"sections"_s << true << u"content-false-false"_s;
    QTest::newRow("past leaves undated out")
        << mixed << QString() << none << past << QStringList() << QStringList()
        << QStringList{u"Yesterday"_s, u"Last week"_s} << u"sections"_s << true
        << u"content-false-false"_s;
    // The query is trimmed to two letters, one short of the three a search needs. Neither expected
    // title contains it, so both sections would be empty if it were applied.
    QTest::newRow("two letters narrow nothing")
        << mixed << u" ap "_s << none << past << QStringList() << QStringList()
        << QStringList{u"Yesterday"_s, u"Last week"_s} << u"sections"_s << true
        << u"content-false-false"_s;
    QTest::newRow("a query matches titles ignoring case")
        << QList<SetlistResponse>{set(1, u"The ABC set"_s), set(2, u"Other"_s)} << u" abc"_s << none
        << all << QStringList() << QStringList{u"The ABC set"_s} << QStringList() << u"sections"_s
        << true << u"content-false-false"_s;
    // Scope -1 stands for the personal sets. Last week belongs to organisation 4 and drops out,
    // which leaves Yesterday.
    QTest::newRow("personal scope")
        << mixed << QString() << std::optional<qint64>(-1) << past << QStringList() << QStringList()
        << QStringList{u"Yesterday"_s} << u"sections"_s << true << u"content-false-false"_s;
    // Organisation 4 owns Last week alone among the mixed sets, so the other two sections are
    // empty even with the filter on all.
    QTest::newRow("organisation scope")
        << mixed << QString() << std::optional<qint64>(4) << all << QStringList() << QStringList()
        << QStringList{u"Last week"_s} << u"sections"_s << true << u"content-false-false"_s;
    // In these rows the first flag of the key is true just where the controls are hidden, and the
    // second where no set is visible. This is the one row with both.
    QTest::newRow("no sets: the starter with the chip alone")
        << QList<SetlistResponse>() << QString() << none << all << QStringList() << QStringList()
        << QStringList() << u"starter"_s << false << u"content-true-true"_s;
    QTest::newRow("no sets, personal scope: the starter with every control")
        << QList<SetlistResponse>() << QString() << std::optional<qint64>(-1) << all
        << QStringList() << QStringList() << QStringList() << u"starter"_s << true
        << u"content-false-true"_s;
    // One letter is too short to narrow a list, but it still counts as a search: the body changes
    // from the starter to no results, and the controls appear so that the text can be changed.
    QTest::newRow("no sets and one letter: no results")
        << QList<SetlistResponse>() << u"a"_s << none << all << QStringList() << QStringList()
        << QStringList() << u"noResults"_s << true << u"content-false-true"_s;
    // The set exists but has no date, so the upcoming filter hides it. That is a result of the
    // filter and must not look like an account without sets.
    QTest::newRow("nothing matches a date filter: no results")
        << QList<SetlistResponse>{set(1, u"Undated"_s)} << QString() << none << upcoming
        << QStringList() << QStringList() << QStringList() << u"noResults"_s << true
        << u"content-false-true"_s;
}

void SetlistsWorkspaceTest::board()
{
    QFETCH(QList<SetlistResponse>, setlists);
    QFETCH(QString, search);
    QFETCH(std::optional<qint64>, scope);
    QFETCH(int, filter);
    QFETCH(QStringList, upcoming);
    QFETCH(QStringList, unscheduled);
    QFETCH(QStringList, past);
    QFETCH(QString, body);
    QFETCH(bool, controls);
    QFETCH(QString, key);

    SetsBoardInput input;
    input.setlists = setlists;
    // The organisations the user can reach. Set 8 of the mixed rows belongs to 99, so it must
    // appear in no section, although it is dated tomorrow.
    input.organizationIds = {4};
    input.search = search;
    input.scope = scope;
    input.dateFilter = SetWorkspaceDateFilter(filter);
    // The day is passed in instead of read from a clock, which keeps the split between past and
    // upcoming the same on every run.
    input.today = kToday;
    const SetsBoard board = buildSetsBoard(input);
    QCOMPARE(titles(board.upcoming), upcoming);
    QCOMPARE(titles(board.unscheduled), unscheduled);
    QCOMPARE(titles(board.past), past);
    // The count spans every section.
    QCOMPARE(board.visibleCount, int(upcoming.size() + unscheduled.size() + past.size()));
    QCOMPARE(board.bodyKind, body);
    QCOMPARE(board.showControls, controls);
    QCOMPARE(board.contentKey, key);
}

// The third column starts at exactly 1160. The row at 1159.5 shows that the width is not rounded
// first, as rounding up would already give three.
void SetlistsWorkspaceTest::columns_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("1159") << 1159.0 << 2;
    QTest::newRow("1159.5") << 1159.5 << 2;
    QTest::newRow("1160") << 1160.0 << 3;
    QTest::newRow("600") << 600.0 << 2;
}

void SetlistsWorkspaceTest::columns()
{
    QFETCH(qreal, width);
    QFETCH(int, columns);
    QCOMPARE(setSectionColumns(width), columns);
}

// Counts the letters still missing up to three, after trimming. The text " a " has one letter and
// misses two, while a blank text misses none because no search has begun.
void SetlistsWorkspaceTest::missingCharacters()
{
    QCOMPARE(setSearchMissingCharacters(QString()), 0);
    QCOMPARE(setSearchMissingCharacters(u"   "_s), 0);
    QCOMPARE(setSearchMissingCharacters(u" a "_s), 2);
    QCOMPARE(setSearchMissingCharacters(u"ab"_s), 1);
    QCOMPARE(setSearchMissingCharacters(u"abc"_s), 0);
}

void SetlistsWorkspaceTest::dateFilterIsStoredAndSearchHintNamesTheScope()
{
    Board f;
    // Stored before the board opens, so the state has to pick it up while it loads. None of the
    // three sets is past, hence the empty board that follows.
    f.registry.preferences->setString(u"sets_filter_date"_s, u"past"_s);
    SetsWorkspaceScreenState &sets = f.open();
    QCOMPARE(sets.dateFilter(), u"past"_s);
    QCOMPARE(sets.dateFilterLabel(), u"Past"_s);
    QCOMPARE(sets.bodyKind(), u"noResults"_s);
    QCOMPARE(sets.visibleCount(), 0);
    sets.setDateFilter(u"all"_s);
    QCOMPARE(f.registry.preferences->getString(u"sets_filter_date"_s), u"all"_s);
    QCOMPARE(sets.bodyKind(), u"sections"_s);
    QCOMPARE(sets.visibleCount(), 3);
    // Past holds nothing and gets no section, which leaves upcoming and unscheduled.
    QCOMPARE(sets.sections().size(), 2);
    QCOMPARE(sets.searchHint(), u"Search all set lists"_s);

    // Two letters leave one to go and all three sets in view. The third letter makes the query
    // count, and just Two matches.
    sets.setSearchText(u"tw"_s);
    QCOMPARE(sets.minLengthRemaining(), 1);
    QCOMPARE(sets.visibleCount(), 3);
    sets.setSearchText(u"two"_s);
    QCOMPARE(sets.visibleCount(), 1);

    sets.setScopeOrganizationId(-1);
    QCOMPARE(sets.searchHint(), u"Search set lists in Personal"_s);
    // Read straight after the change without settling: the board must not show the old scope's
    // sets while the new scope loads.
    QCOMPARE(sets.bodyKind(), u"skeleton"_s);
}

void SetlistsWorkspaceTest::deletingTheOpenSetClosesIt()
{
    Board f;
    f.service.on(u"DELETE"_s, u"/setlist/2"_s, FakeReply::json(200, envelope(Json::object())));
    SetsWorkspaceScreenState &sets = f.open();
    sets.tapSetlist(2);
    QCOMPARE(sets.openSetId(), 2);
    QCOMPARE(sets.openSetTitle(), u"Two"_s);
    // The long press starts selection mode with set 2 in it, so the set that is open is also the
    // one deleted.
    sets.longPressSetlist(2);
    sets.deleteSelected();
    QTRY_COMPARE(f.toast(), u"Deleted"_s);
    QCOMPARE(sets.openSetId(), -1);
    QVERIFY(!sets.isSelectionMode());
}

void SetlistsWorkspaceTest::aFailedDeleteKeepsTheSelection()
{
    Board f;
    f.service.on(u"DELETE"_s, u"/setlist/1"_s, FakeReply::json(500, Json{{"detail", "Refused"}}));
    SetsWorkspaceScreenState &sets = f.open();
    sets.longPressSetlist(1);
    // In selection mode a tap adds the set instead of opening it, which makes the selection 1 and
    // 2.
    sets.tapSetlist(2);
    sets.deleteSelected();
    // The toast shows the general text for a server error, not the detail the service sent.
    QTRY_COMPARE(f.toast(), u"Something went wrong on our side. Please try again later."_s);
    // Deletions run one after another and stop at the first failure, so set 2 is never asked for.
    // Both stay selected, so the user can try again.
    QCOMPARE(f.service.count(u"DELETE"_s, u"/setlist/2"_s), 0);
    QVERIFY(sets.isSelectionMode());
    QCOMPARE(sets.selectedCount(), 2);
}

void SetlistsWorkspaceTest::selectionChangedAfterTheLastDeletionStillSucceeds()
{
    Board f;
    f.service.on(u"DELETE"_s, u"/setlist/1"_s, FakeReply::json(200, envelope(Json::object())));
    SetsWorkspaceScreenState &sets = f.open();
    sets.longPressSetlist(1);
    // The call returns while the request is still under way, which leaves room for the toggle
    // before the answer is handled.
    sets.deleteSelected();
    // The toggle ends selection mode while the only deletion is on its way.
    sets.toggleSelectionMode();
    QTRY_COMPARE(f.toast(), u"Deleted"_s);
}

void SetlistsWorkspaceTest::openRequestsReplaceTheOpenSetAndEndSelection()
{
    Board f;
    SetsWorkspaceScreenState &sets = f.open(1);
    QCOMPARE(sets.openSetId(), 1);
    sets.longPressSetlist(2);
    QVERIFY(sets.isSelectionMode());

    // The signal is a counter whose change announces a request, and the two pending properties say
    // what it is about. The record passed along has a title of its own, which must win over the
    // title Two in the loaded list.
    sets.setProperty("pendingSetlistId", 2);
    sets.setProperty("pendingSetlist", QVariant::fromValue(set(2, u"Two from home"_s)));
    sets.setExternalSelectionSignal(1);
    f.settle();
    QCOMPARE(sets.openSetId(), 2);
    QCOMPARE(sets.openSetTitle(), u"Two from home"_s);
    QVERIFY(!sets.isSelectionMode());

    // A request for a song or a songbook names no set list.
    sets.setProperty("pendingSetlistId", -1);
    sets.setProperty("pendingSetlist", QVariant());
    sets.setExternalSelectionSignal(2);
    f.settle();
    // A request that names no set list still closes the open one, since the user asked for
    // something else.
    QCOMPARE(sets.openSetId(), -1);

    sets.tapSetlist(3);
    QCOMPARE(sets.openSetId(), 3);
    // The reset takes effect within the call, unlike a request, which these tests settle before
    // they look.
    sets.setSelectionResetSignal(1);
    QCOMPARE(sets.openSetId(), -1);
}

// The shell's bindings pass the request's signal and the set list it names one by one; on a
// board that is already shown the signal often lands first.
void SetlistsWorkspaceTest::aRequestOpensTheSetItNamesInEitherOrder_data()
{
    QTest::addColumn<bool>("signalFirst");
    QTest::newRow("the set list first") << false;
    QTest::newRow("the signal first") << true;
}

void SetlistsWorkspaceTest::aRequestOpensTheSetItNamesInEitherOrder()
{
    QFETCH(bool, signalFirst);
    Board f;
    SetsWorkspaceScreenState &sets = f.open();
    const auto name = [&] {
        sets.setProperty("pendingSetlistId", 2);
        sets.setProperty("pendingSetlist", QVariant::fromValue(set(2, u"Two from home"_s)));
    };
    if (!signalFirst)
        name();
    // With the signal first, the pending properties are still empty at this point. Reading them
    // right here would open nothing, so the state has to wait until both have arrived.
    sets.setExternalSelectionSignal(1);
    if (signalFirst)
        name();
    f.settle();
    QCOMPARE(sets.openSetId(), 2);
    QCOMPARE(sets.openSetTitle(), u"Two from home"_s);
}

void SetlistsWorkspaceTest::accessLossClosesTheOpenSetAndKeepsTheScope()
{
    Board f;
    SetsWorkspaceScreenState &sets = f.open();
    sets.tapSetlist(2);
    QCOMPARE(sets.openSetId(), 2);

    // Set 2 belongs to organisation 4 and was opened from the list, so the organisation's id is
    // enough to close it.
    f.container().notifier(organizationAccessLossProvider).publish(4);
    f.settle();
    QCOMPARE(sets.openSetId(), -1);
    // No scope may come as an invalid or a null variant, and both mean all set lists. The board
    // was not narrowed to organisation 4, so the loss has nothing to reset.
    QVERIFY(!sets.scope().isValid() || sets.scope().isNull());

    // Opened by id alone, only the notice's set-list ids count.
    sets.setProperty("pendingSetlistId", 3);
    sets.setExternalSelectionSignal(1);
    // Set 3 belongs to organisation 4 in the served list too, yet a notice without set-list ids
    // leaves it open. The second notice names it and closes it.
    f.container().notifier(organizationAccessLossProvider).publish(4);
    f.settle();
    QCOMPARE(sets.openSetId(), 3);
    f.container().notifier(organizationAccessLossProvider).publish(4, {}, {}, {3});
    f.settle();
    QCOMPARE(sets.openSetId(), -1);
}

void SetlistsWorkspaceTest::accessLossOfTheScopeResetsIt()
{
    Board f;
    SetsWorkspaceScreenState &sets = f.open();
    sets.setScopeOrganizationId(4);
    // The load after a scope change waits on the fake clock, which real waiting does not move. So
    // every retry advances it by 40 ms and settles before it looks. The outer parentheses keep the
    // macro from splitting the expression at its commas.
    QTRY_VERIFY((f.registry.clock.advance(40ms), f.settle(), sets.bodyKind() == u"sections"_s));
    QCOMPARE(sets.scopeLabel(), u"Choir"_s);
    QCOMPARE(sets.searchHint(), u"Search set lists in Choir"_s);

    f.container().notifier(organizationAccessLossProvider).publish(4);
    f.settle();
    QVERIFY(!sets.scope().isValid() || sets.scope().isNull());
    // The stored scope has to go as well, or the next start would read the lost organisation back.
    QCOMPARE(readWorkspaceScopePreference(*f.registry.preferences, u"sets_scope_organization_id"_s),
             std::nullopt);
    QCOMPARE(sets.searchHint(), u"Search all set lists"_s);
}

void SetlistsWorkspaceTest::savedScopeOfAMissingOrganisationIsKept()
{
    Board f;
    f.registry.preferences->setInt(u"sets_scope_organization_id"_s, 99);
    // Built by hand instead of through open(), whose wait also asks for the right to edit set 2.
    // This test waits for the starter body instead.
    auto state = std::make_unique<SetsWorkspaceScreenState>();
    QQmlEngine::setContextForObject(state.get(), f.engine.rootContext());
    state->componentComplete();
    QTRY_COMPARE(state->bodyKind(), u"starter"_s);
    f.settle();
    // An organisation that is merely absent from the list is not a loss of access, so the saved 99
    // stays. The label falls back to all set lists because there is no name to show, and the
    // controls stay visible so that the scope can be changed.
    QCOMPARE(state->scope().toLongLong(), 99);
    QCOMPARE(state->scopeLabel(), u"All set lists"_s);
    QVERIFY(state->showControls());
}

void SetlistsWorkspaceTest::longPressInSelectionModeAddsTheSet()
{
    Board f;
    SetsWorkspaceScreenState &sets = f.open();
    sets.longPressSetlist(1);
    sets.longPressSetlist(2);
    QVERIFY(sets.isSelectionMode());
    QCOMPARE(sets.selectedCount(), 2);
    // Pressed again, a selected set stays selected.
    sets.longPressSetlist(2);
    QCOMPARE(sets.selectedCount(), 2);
    QVERIFY(sets.isSelected(2));
}

void SetlistsWorkspaceTest::choosingTheCurrentScopeKeepsTheBoard()
{
    Board f;
    SetsWorkspaceScreenState &sets = f.open();
    sets.longPressSetlist(1);
    // The number of list requests so far. Choosing the scope already in force must neither add one
    // nor end the selection.
    const int loads = f.service.count(u"GET"_s, u"/setlist"_s);
    sets.setOrganizationScope(QVariant());
    f.settle();
    QCOMPARE(sets.bodyKind(), u"sections"_s);
    QVERIFY(sets.isSelectionMode());
    QCOMPARE(f.service.count(u"GET"_s, u"/setlist"_s), loads);

    // A real change does both at once: the board goes back to the skeleton and the selection ends,
    // as its sets may not be part of the new scope.
    sets.setOrganizationScope(4);
    QCOMPARE(sets.bodyKind(), u"skeleton"_s);
    QVERIFY(!sets.isSelectionMode());
    QCOMPARE(sets.scope().toLongLong(), 4);
}

QTEST_MAIN(SetlistsWorkspaceTest)
#include "test_setlists_workspace.moc"
