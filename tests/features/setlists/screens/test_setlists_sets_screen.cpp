/*
 * Exercises the set list screen's state object without any QML: date label helpers are called
 * directly, and the other tests drive a SetsScreenState against stubbed HTTP replies, a fake clock
 * and a recording navigator. Each screen test builds its own Sets fixture, registers replies and
 * stored preferences first, then calls open(), which loads the state until it shows data. After
 * that it acts on the state and checks tabs, request counts, toasts, preferences or pushed routes.
 * Dates are built in local time around a fixed day, so the process time zone is pinned before any
 * test data is made.
 */
#include "../setlists_fixture.h"
#include "components/app_toast_notifier.h"
#include "features/setlists/screens/detail/setlist_date_texts.h"
#include "features/setlists/screens/sets/sets_screen_state.h"
#include "localization/translator.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "recording_navigator.h"
#include "registry/qml_holder.h"
#include "shell/main_screen/shell_navigator.h"

#include <QQmlEngine>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// 2026-01-01 13:00 in Zagreb is the fake clock's start.
const QDate kToday(2026, 1, 1);

// Returns an optional because the label helpers take one, with an empty value meaning no date;
// callers that need the plain date dereference it.
std::optional<QDateTime> local(QDate date, QTime time = QTime(10, 0))
{
    return QDateTime(date, time, Qt::LocalTime);
}

// Works on its own copy of the row and writes the date as a UTC ISO string, so the screen has to
// convert back to local time. 08:00 on 1 January in Zagreb is sent as 07:00Z.
Json dated(Json row, const QDateTime &date)
{
    row["performance_date"] = date.toUTC().toString(Qt::ISODate).toStdString();
    return row;
}

// A separate base listed before SetlistsFixture, because bases are constructed in order: the
// navigator must already exist when the fixture's constructor receives the override. As a member
// of Sets it would still be unconstructed at that point.
struct HeldNavigator
{
    std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
};

// The phone's set lists over one organisation the user owns.
struct Sets : HeldNavigator, SetlistsFixture
{
    // The override shares ownership of the same navigator the tests read, so whatever the screen
    // pushes can be checked through f.navigator.
    Sets()
        : SetlistsFixture({shellNavigatorProvider.overrideWithValue(
              std::shared_ptr<ShellNavigator>(navigator))})
    {
        service.on(u"GET"_s, u"/organization"_s,
                   FakeReply::json(200, envelope(Json::array({choirJson(4)}))));
        service.on(u"GET"_s, u"/organization/4/members"_s,
                   FakeReply::json(200, envelope(Json::array({Json{{"organization_id", 4},
                                                                   {"user_id", 7},
                                                                   {"status", "ACCEPTED"},
                                                                   {"role", "OWNER"}}}))));
        container().notifier(appToastProvider).attachHost();
        // Ties the container to the engine; open() then gives the state this engine's root
        // context, which is its link to the container.
        setContainerForEngine(engine, container());
    }
    // Plays the part of the QML engine: context first, then componentComplete(). Replies for the
    // set list and any stored preferences must be in place before the call, since loading starts
    // here. Each round of the wait settles pending work, and the wait ends at the "data" state or
    // at Qt's default timeout.
    SetsScreenState &open()
    {
        state = std::make_unique<SetsScreenState>();
        QQmlEngine::setContextForObject(state.get(), engine.rootContext());
        state->componentComplete();
        QTest::qWaitFor([this] {
            settle();
            return state->contentState() == u"data"_s;
        });
        return *state;
    }
    // Keeps the order of the rows, so comparing the result checks sorting as well as membership.
    QStringList titles(const QVariantList &rows)
    {
        QStringList list;
        for (const QVariant &row : rows)
            list.append(row.toMap().value(u"setlist"_s).value<SetlistResponse>().title());
        return list;
    }
    QString toast() { return container().notifier(appToastProvider).message(); }

    QQmlEngine engine;
    // Declared after the engine so that it is destroyed first, while the context it was given
    // still exists.
    std::unique_ptr<SetsScreenState> state;
};

} // namespace

class SetlistsSetsScreenTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before the data functions, so their local dates are already built in this zone.
    void initTestCase() { qputenv("TZ", "Europe/Zagreb"); }
    // Expected labels and toasts are English text, so the locale is set again before each test.
    void init() { Translator::instance().setLocale(AppLocale::english()); }

    void dateLabels_data();
    void dateLabels();
    void scheduleLabels_data();
    void scheduleLabels();
    void reminderAndBadgeTexts();
    void tabsSplitByLocalDay();
    void storedAllOpensUpcomingAndTabsAreStored();
    void choosingTheSameScopeReloadsUnderTheSkeleton();
    void inaccessibleScopeFallsBackToAll();
    void deletingStopsAtTheFirstFailure();
    void selectionChangedAfterTheLastDeletionStillSucceeds();
    void openRequestPushesOnPhonesOnly();
    void aWithdrawnOpenRequestPushesNothing();
};

void SetlistsSetsScreenTest::dateLabels_data()
{
    // The column type must match the QFETCH type exactly, optional included, or Qt Test aborts.
    QTest::addColumn<std::optional<QDateTime>>("date");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("label");

    QTest::newRow("none") << std::optional<QDateTime>() << kToday << u"Performance time"_s;
    QTest::newRow("today, hour passed") << local(kToday, QTime(8, 0)) << kToday << u"Today"_s;
    QTest::newRow("tomorrow") << local(kToday.addDays(1)) << kToday << u"Tomorrow"_s;
    // 2026-01-04 is a Sunday.
    QTest::newRow("in three days") << local(kToday.addDays(3)) << kToday << u"Sunday"_s;
    QTest::newRow("yesterday") << local(kToday.addDays(-1)) << kToday << u"Yesterday"_s;
    QTest::newRow("three days ago") << local(kToday.addDays(-3)) << kToday << u"3 days ago"_s;
    // Three days ahead gives a weekday name, while nine days ahead, 1 + 9 = 10 January, gives the
    // full date.
    QTest::newRow("in nine days") << local(kToday.addDays(9)) << kToday << u"Jan 10, 2026"_s;
    // The day the clocks go forward has 23 hours: the set after it is still tomorrow.
    QTest::newRow("after a 23-hour day")
        << local(QDate(2026, 3, 30), QTime(10, 0)) << QDate(2026, 3, 29) << u"Tomorrow"_s;
}

void SetlistsSetsScreenTest::dateLabels()
{
    QFETCH(std::optional<QDateTime>, date);
    QFETCH(QDate, today);
    QFETCH(QString, label);
    QCOMPARE(formatSetDateLabel(date, today, u"en-US"_s), label);
}

// Unlike the set date label, this one keeps counting days at a distance of ten. The 23:50 and
// 00:30 rows lie only 40 minutes apart yet differ, because calendar days are counted and not
// elapsed hours.
void SetlistsSetsScreenTest::scheduleLabels_data()
{
    QTest::addColumn<std::optional<QDateTime>>("date");
    QTest::addColumn<QString>("label");

    QTest::newRow("none") << std::optional<QDateTime>() << u"Unscheduled"_s;
    QTest::newRow("late tonight") << local(kToday, QTime(23, 50)) << u"Today"_s;
    QTest::newRow("just after midnight") << local(kToday.addDays(1), QTime(0, 30)) << u"Tomorrow"_s;
    QTest::newRow("in ten days") << local(kToday.addDays(10)) << u"In 10 days"_s;
    QTest::newRow("ten days ago") << local(kToday.addDays(-10)) << u"10 days ago"_s;
}

void SetlistsSetsScreenTest::scheduleLabels()
{
    QFETCH(std::optional<QDateTime>, date);
    QFETCH(QString, label);
    QCOMPARE(relativeDateLabel(date, kToday), label);
}

void SetlistsSetsScreenTest::reminderAndBadgeTexts()
{
    // 4320 minutes is 3 × 1440, so whole days only; 75 is 60 + 15, so both hours and minutes
    // appear.
    QCOMPARE(formatReminderLeadTime(4320), u"3 days before"_s);
    QCOMPARE(formatReminderLeadTime(75), u"1 h 15 min before"_s);
    // Zero gives an empty text, 99 is the last exact number, and from 100 the text is capped.
    QCOMPARE(unreadBadgeText(0), QString());
    QCOMPARE(unreadBadgeText(99), u"99"_s);
    QCOMPARE(unreadBadgeText(100), u"99+"_s);
    // Local midnight counts as a date without a time; five minutes past it counts as a chosen
    // time.
    QVERIFY(!hasExplicitTime(local(kToday, QTime(0, 0))));
    QVERIFY(hasExplicitTime(local(kToday, QTime(0, 5))));
}

// The rows arrive unsorted. The 08:00 set is five hours behind the clock's 13:00 but belongs to
// today, so it stays upcoming. Upcoming runs from the nearest date forwards, past from the most
// recent backwards, and the undated set is in neither list.
void SetlistsSetsScreenTest::tabsSplitByLocalDay()
{
    Sets f;
    f.service.on(
        u"GET"_s, u"/setlist"_s,
        FakeReply::json(
            200, listOf({dated(setlistRowJson(1, u"Later"_s), *local(kToday.addDays(5))),
                         dated(setlistRowJson(2, u"Passed today"_s), *local(kToday, QTime(8, 0))),
                         setlistRowJson(3, u"Undated"_s),
                         dated(setlistRowJson(4, u"Last week"_s), *local(kToday.addDays(-7))),
                         dated(setlistRowJson(5, u"Yesterday"_s), *local(kToday.addDays(-1)))})));
    SetsScreenState &sets = f.open();
    QCOMPARE(f.titles(sets.upcoming()), (QStringList{u"Passed today"_s, u"Later"_s}));
    QCOMPARE(f.titles(sets.past()), (QStringList{u"Yesterday"_s, u"Last week"_s}));
}

void SetlistsSetsScreenTest::storedAllOpensUpcomingAndTabsAreStored()
{
    Sets f;
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, listOf({})));
    // Stored before open() so the state finds it while starting; "all" matches neither tab and
    // falls back to the first.
    f.registry.preferences->setString(u"sets_filter_date"_s, u"all"_s);
    SetsScreenState &sets = f.open();
    QCOMPARE(sets.selectedTab(), 0);
    sets.setSelectedTab(1);
    QCOMPARE(f.registry.preferences->getString(u"sets_filter_date"_s), u"past"_s);
    sets.setSelectedTab(0);
    QCOMPARE(f.registry.preferences->getString(u"sets_filter_date"_s), u"upcoming"_s);
}

// A null scope means all set lists, which is already the current one. Choosing it still ends
// selection mode, shows the skeleton and sends exactly one new request.
void SetlistsSetsScreenTest::choosingTheSameScopeReloadsUnderTheSkeleton()
{
    Sets f;
    f.service.on(u"GET"_s, u"/setlist"_s,
                 FakeReply::json(200, listOf({dated(setlistRowJson(1, u"Mine"_s),
                                                    *local(kToday.addDays(1)))})));
    SetsScreenState &sets = f.open();
    sets.longPressSetlist(1);
    QVERIFY(sets.isSelectionMode());
    // Opening has already fetched the list, so the reload is measured against this count.
    const int before = f.service.count(u"GET"_s, u"/setlist"_s);

    sets.setScopeOrganizationId(QVariant());
    QVERIFY(!sets.isSelectionMode());
    QCOMPARE(sets.contentState(), u"scope-loading"_s);
    QTRY_COMPARE(f.service.count(u"GET"_s, u"/setlist"_s), before + 1);
    // Lets the reply arrive before time moves, so that only the clock holds the skeleton. It stays
    // at 319 ms and goes at 319 + 1 = 320 ms.
    f.settle();
    f.registry.clock.advance(319ms);
    f.settle();
    QCOMPARE(sets.contentState(), u"scope-loading"_s);
    f.registry.clock.advance(1ms);
    f.settle();
    QCOMPARE(sets.contentState(), u"data"_s);
}

void SetlistsSetsScreenTest::inaccessibleScopeFallsBackToAll()
{
    Sets f;
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, listOf({})));
    // The only organisation in the stubbed reply is 4, so a stored 99 cannot be matched.
    f.registry.preferences->setString(u"sets_scope_organization_id"_s, u"99"_s);
    SetsScreenState &sets = f.open();
    // The fallback may come after the first data state, hence the retry. An invalid and a null
    // QVariant both stand for all set lists.
    QTRY_VERIFY(!sets.scope().isValid() || sets.scope().isNull());
    QCOMPARE(sets.scopeLabel(), u"All set lists"_s);
    f.settle();
    // The stored value is dropped too, so the next start does not try 99 again.
    QCOMPARE(readWorkspaceScopePreference(*f.registry.preferences, u"sets_scope_organization_id"_s),
             std::nullopt);
}

// Deletions go out one at a time in order: 1 succeeds, 2 gets a 500, and 3 is never requested.
// Selection mode ends even so.
void SetlistsSetsScreenTest::deletingStopsAtTheFirstFailure()
{
    Sets f;
    f.service.on(
        u"GET"_s, u"/setlist"_s,
        FakeReply::json(200,
                        listOf({dated(setlistRowJson(1, u"One"_s), *local(kToday.addDays(1))),
                                dated(setlistRowJson(2, u"Two"_s), *local(kToday.addDays(2))),
                                dated(setlistRowJson(3, u"Three"_s), *local(kToday.addDays(3)))})));
    f.service.on(u"DELETE"_s, u"/setlist/1"_s, FakeReply::json(200, envelope(Json::object())));
    f.service.on(u"DELETE"_s, u"/setlist/2"_s, FakeReply::json(500, Json{{"detail", "Refused"}}));
    SetsScreenState &sets = f.open();
    sets.longPressSetlist(1);
    sets.tapSetlist(2);
    sets.tapSetlist(3);
    QCOMPARE(sets.selectedCount(), 3);

    sets.deleteSelected();
    QTRY_VERIFY(!sets.isSelectionMode());
    f.settle();
    QCOMPARE(f.service.count(u"DELETE"_s, u"/setlist/1"_s), 1);
    QCOMPARE(f.service.count(u"DELETE"_s, u"/setlist/2"_s), 1);
    QCOMPARE(f.service.count(u"DELETE"_s, u"/setlist/3"_s), 0);
    // The list stub still contains One, so its absence shows that the screen leaves out the
    // deleted row itself.
    QCOMPARE(f.titles(sets.upcoming()), (QStringList{u"Two"_s, u"Three"_s}));
    // The toast shows the general server error text and not the reply's "Refused".
    QCOMPARE(f.toast(), u"Something went wrong on our side. Please try again later."_s);
}

// No events are processed between deleteSelected() and the toggle, so the selection is already
// gone when the deletion finishes. Success must still be reported.
void SetlistsSetsScreenTest::selectionChangedAfterTheLastDeletionStillSucceeds()
{
    Sets f;
    f.service.on(u"GET"_s, u"/setlist"_s,
                 FakeReply::json(
                     200, listOf({dated(setlistRowJson(1, u"One"_s), *local(kToday.addDays(1)))})));
    f.service.on(u"DELETE"_s, u"/setlist/1"_s, FakeReply::json(200, envelope(Json::object())));
    SetsScreenState &sets = f.open();
    sets.longPressSetlist(1);
    sets.deleteSelected();
    // The toggle ends selection mode while the only deletion is on its way.
    sets.toggleSelectionMode();
    QTRY_COMPARE(f.service.count(u"DELETE"_s, u"/setlist/1"_s), 1);
    QTRY_COMPARE(f.toast(), u"Deleted"_s);
}

void SetlistsSetsScreenTest::openRequestPushesOnPhonesOnly()
{
    Sets f;
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, listOf({})));
    SetsScreenState &sets = f.open();
    // setProperty() finds properties by name at run time; a misspelt name would compile and merely
    // create a dynamic property.
    sets.setProperty("pendingSetlistId", 42);
    sets.setProperty("isMobile", false);
    sets.setExternalSelectionSignal(1);
    f.settle();
    QCOMPARE(f.navigator->pushed.size(), 0);

    sets.setProperty("isMobile", true);
    // The pending id is still 42; the new signal value is what makes this a second request.
    sets.setExternalSelectionSignal(2);
    f.settle();
    QCOMPARE(f.navigator->pushed.size(), 1);
    QCOMPARE(f.navigator->pushed.first().value(u"setlistId"_s).toLongLong(), 42);
    // Only the id is passed along, without a set list object.
    QVERIFY(!f.navigator->pushed.first().value(u"setlist"_s).isValid());
    // Named as a set's phone page, so a widened window shows the set in its large form.
    QCOMPARE(f.navigator->routeNames.first(), u"setlist-42"_s);
}

// A request withdrawn before the frame it would open in (the shell narrowed under another page)
// pushes nothing.
void SetlistsSetsScreenTest::aWithdrawnOpenRequestPushesNothing()
{
    // open() is not used here, because the request has to be set before componentComplete().
    Sets f;
    f.service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, listOf({})));
    // Made with the request, as a phone's tab is when the window narrows.
    f.state = std::make_unique<SetsScreenState>();
    QQmlEngine::setContextForObject(f.state.get(), f.engine.rootContext());
    f.state->setProperty("isMobile", true);
    f.state->setProperty("pendingSetlistId", 42);
    f.state->componentComplete();
    // Withdrawn before events run. isMobile is true, so the missing push is due to the withdrawal
    // and not to a wide window.
    f.state->setProperty("pendingSetlistId", -1);
    f.settle();
    QCOMPARE(f.navigator->pushed.size(), 0);
}

QTEST_MAIN(SetlistsSetsScreenTest)
#include "test_setlists_sets_screen.moc"
