/*
 * Drives the state objects behind the dashboard and its growth panel without any QML, with a
 * scripted service on the other end. A test scripts the routes, signs the admin in through
 * loadAdmin and then attaches the state to the fixture's container, in that order, so that the
 * state's first request already meets its script. A reply of noAnswer keeps a request open, which
 * lets a test look at the state between the request and its answer until releaseHeld ends the
 * wait. Two tests sign a second admin in over the first and check that nothing loaded for the
 * first is still shown.
 */
#include "admin_dashboard_screen_state.h"
#include "admin_fixture.h"
#include "admin_growth_panel_state.h"
#include "features/auth/application/auth_notifier.h"
#include "localization/translator.h"

#include "../../core/client_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The sum over the series equals its number of days: the tests read back a total of 30 for 30 days
// and of 90 for 90.
FakeReply seriesReply(const QString &metric, int days)
{
    return FakeReply::json(200, envelope(adminSeriesJson(metric, days)));
}

// last() must not be called on an empty list, so an empty series gives a null string and the
// comparison fails instead of the process.
QString lastDate(const AdminTimeSeries &series)
{
    return series.points.isEmpty() ? QString() : series.points.last().date;
}

} // namespace

// The dashboard's and the growth panel's states against the fake service.
class AdminScreenStatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row. The translator is one shared instance, and
    // the tests compare English texts such as "Loading…".
    void init() { Translator::instance().setLocale(AppLocale::english()); }

    // With the request held and nothing kept from before, the panel fills in a series of its own:
    // 30 points that sum to 0, the last one dated today.
    void firstDisplayShowsZerosOfTodayWhileLoading()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/timeseries"_s, FakeReply::noAnswer());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        AdminGrowthPanelState panel;
        panel.attach(*fixture.registry.container);
        QVERIFY(panel.loading());
        QVERIFY(panel.busy());
        QCOMPARE(panel.shownSeries().points.size(), 30);
        QCOMPARE(panel.total(), 0);
        // Today is taken from the fixture's clock and in UTC. A local date would differ by a day
        // for some hours around midnight.
        QCOMPARE(lastDate(panel.shownSeries()),
                 fixture.registry.clock.now().toUTC().date().toString(Qt::ISODate));
        fixture.service.releaseHeld();
    }

    void aChangeOfRangeKeepsTheRetainedSeries()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/timeseries"_s,
                           [](const RecordedRequest &request) {
                               // One script serves both ranges: the first load of 30 days is
                               // answered, the later one of 7 days stays open.
                               if (request.query.queryItemValue(u"days"_s) == u"7"_s)
                                   return FakeReply::noAnswer();
                               return seriesReply(u"signups"_s, 30);
                           });
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        AdminGrowthPanelState panel;
        panel.attach(*fixture.registry.container);
        QVERIFY(fixture.waitUntil([&] { return !panel.loading(); }));
        QCOMPARE(panel.shownSeries().points.size(), 30);
        QCOMPARE(panel.total(), 30);
        panel.setDays(7);
        // The request has to have reached the service before releaseHeld below can answer it with
        // the 7-day series.
        QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 1; }));
        QVERIFY(panel.loading());
        // The selected range is 7 days by now, but the panel goes on showing the 30 points it has.
        // They give way when the new answer arrives, not when the range is chosen.
        QCOMPARE(panel.shownSeries().points.size(), 30);
        QCOMPARE(panel.total(), 30);
        QCOMPARE(panel.shownMetric(), u"signups"_s);
        fixture.service.releaseHeld(seriesReply(u"signups"_s, 7));
        QVERIFY(fixture.waitUntil([&] { return !panel.loading(); }));
        QCOMPARE(panel.shownSeries().points.size(), 7);
    }

    void aFailureWithNothingRetainedShowsTheSelectedZeros()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/timeseries"_s,
                           FakeReply::json(500, Json{{"code", "BOOM"}}));
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        AdminGrowthPanelState panel;
        // Choosing the range before attaching means that 90 days is the first range asked for. The
        // count of 2 at the end depends on it: one failed request and one retry, none for the
        // default range.
        panel.setDays(90);
        panel.attach(*fixture.registry.container);
        QVERIFY(fixture.waitUntil([&] { return panel.failed(); }));
        QCOMPARE(panel.shownSeries().points.size(), 90);
        // busy() is wider than loading: it holds after a failure too while there is no series to
        // show, and ends here when the retry is answered.
        QVERIFY(panel.busy());
        QVERIFY(!panel.errorMessage().isEmpty());
        // Retrying asks the same series again, with the spinner.
        fixture.service.on(u"GET"_s, u"/admin/stats/timeseries"_s, seriesReply(u"signups"_s, 90));
        panel.retry();
        QVERIFY(fixture.waitUntil([&] { return !panel.busy(); }));
        QCOMPARE(panel.total(), 90);
        QCOMPARE(fixture.service.count(u"GET"_s, u"/admin/stats/timeseries"_s), 2);
    }

    void anotherAdminNeverSeesTheRetainedSeries()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/timeseries"_s, seriesReply(u"signups"_s, 30));
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        AdminGrowthPanelState panel;
        panel.attach(*fixture.registry.container);
        QVERIFY(fixture.waitUntil([&] { return panel.total() == 30; }));
        // The second user has to be in place before the login below. The statistics are held as
        // well: an answer of 30 days would bring the total back to 30, and the test could not tell
        // the new series from the old one.
        fixture.setMe(true, 9);
        fixture.service.on(u"GET"_s, u"/admin/stats/timeseries"_s, FakeReply::noAnswer());
        // The login's result is dropped; the wait below for admin 9 is what shows that the change
        // has reached the panel.
        static_cast<void>(await(fixture.registry.container->notifier(authProvider)
                                    .login(u"access-2"_s, u"eve@example.com"_s, u"refresh-2"_s)));
        QVERIFY(fixture.waitUntil(
            [&] { return panel.adminIdValue() == QVariant::fromValue(qint64(9)); }));
        QCOMPARE(panel.total(), 0);
        QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 1; }));
        // Checked a second time with the new admin's request under way, since loading is when a
        // retained series would otherwise be shown.
        QCOMPARE(panel.total(), 0);
        fixture.service.releaseHeld();
    }

    // An answer from the metric menu counts when it names a metric other than the selected one and
    // the admin captured for the menu is still the one signed in. The rows break one condition at
    // a time.
    void menuAnswers_data()
    {
        QTest::addColumn<QString>("metric");
        QTest::addColumn<bool>("sameAdmin");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("another metric") << u"songs"_s << true << true;
        QTest::newRow("the selected metric") << u"signups"_s << true << false;
        QTest::newRow("after the admin changed") << u"songs"_s << false << false;
    }

    void menuAnswers()
    {
        QFETCH(QString, metric);
        QFETCH(bool, sameAdmin);
        QFETCH(bool, chosen);
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/timeseries"_s, seriesReply(u"signups"_s, 30));
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        AdminGrowthPanelState panel;
        panel.attach(*fixture.registry.container);
        QStringList picked;
        // The signal is recorded in a list, not a flag, so a metric announced twice would fail the
        // comparison too. It is read straight after the answer, with no waiting.
        connect(&panel, &AdminGrowthPanelState::metricChosen, this,
                [&](const QString &value) { picked.append(value); });
        // The signed-in admin is 7, so a captured 8 plays a menu that was opened under somebody
        // else.
        const QVariant captured = sameAdmin ? panel.captureAdmin() : QVariant::fromValue(qint64(8));
        panel.answerMetricMenu(captured, metric);
        QCOMPARE(picked, chosen ? QStringList{metric} : QStringList());
    }

    void dashboardSectionsAndScroll()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s,
                           FakeReply::json(200, envelope(adminOverviewJson())));
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        AdminDashboardScreenState dashboard;
        dashboard.attach(*fixture.registry.container);
        QCOMPARE(dashboard.visitedSections(), QStringList{u"overview"_s});
        // Selecting the section that is already current returns false and adds no second entry to
        // the visited ones, which stay in order of first visit.
        QVERIFY(!dashboard.selectSection(u"overview"_s));
        QVERIFY(dashboard.selectSection(u"organizations"_s));
        QCOMPARE(dashboard.visitedSections(), (QStringList{u"overview"_s, u"organizations"_s}));
        // Positions are kept by section name, whichever section is current: the overview's is
        // stored here while the organizations are selected. A section with nothing stored answers
        // 0.
        dashboard.keepScrollPosition(u"overview"_s, 420);
        dashboard.keepScrollPosition(u"organizations"_s, 80);
        QCOMPARE(dashboard.scrollPosition(u"overview"_s), 420.0);
        QCOMPARE(dashboard.scrollPosition(u"organizations"_s), 80.0);
        QCOMPARE(dashboard.scrollPosition(u"users"_s), 0.0);
    }

    void desktopScrollbars_data()
    {
        QTest::addColumn<bool>("workspace");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("shown");
        QTest::newRow("workspace on Windows") << true << u"windows"_s << true;
        QTest::newRow("workspace on Linux") << true << u"linux"_s << true;
        QTest::newRow("workspace on macOS") << true << u"osx"_s << true;
        QTest::newRow("workspace on Android") << true << u"android"_s << false;
        QTest::newRow("phone layout on Windows") << false << u"windows"_s << false;
    }

    // Both conditions are needed: the workspace layout on Android and the phone layout on Windows
    // each go without scrollbars.
    void desktopScrollbars()
    {
        QFETCH(bool, workspace);
        QFETCH(QString, platform);
        QFETCH(bool, shown);
        QCOMPARE(AdminDashboardScreenState::desktopScrollbars(workspace, platform), shown);
    }

    void anotherAdminForgetsTheKeptOverview()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s, FakeReply::noAnswer());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        AdminDashboardScreenState dashboard;
        dashboard.attach(*fixture.registry.container);
        QCOMPARE(dashboard.statisticsTime(), u"Loading…"_s);
        // Before any overview the language list does not unfold.
        dashboard.toggleLanguages();
        QVERIFY(!dashboard.languagesExpanded());
        // The first overview must be waiting at the service before it can be released with an
        // answer.
        QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 1; }));
        fixture.service.releaseHeld(FakeReply::json(200, envelope(adminOverviewJson())));
        QVERIFY(fixture.waitUntil([&] { return dashboard.hasOverview(); }));
        QVERIFY(dashboard.statisticsTime().startsWith(u"Updated "_s));
        QCOMPARE(dashboard.figures().value(u"usersTotal"_s).toLongLong(), 120);
        dashboard.toggleLanguages();
        QVERIFY(dashboard.languagesExpanded());

        // Another admin signs in: the kept overview and the unfolded list go.
        fixture.setMe(true, 9);
        // Held before the login, because an answered request would give admin 9 an overview of his
        // own and hide whether the old one was dropped.
        fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s, FakeReply::noAnswer());
        static_cast<void>(await(fixture.registry.container->notifier(authProvider)
                                    .login(u"access-2"_s, u"eve@example.com"_s, u"refresh-2"_s)));
        QVERIFY(fixture.waitUntil(
            [&] { return dashboard.adminIdValue() == QVariant::fromValue(qint64(9)); }));
        QVERIFY(!dashboard.hasOverview());
        QVERIFY(!dashboard.languagesExpanded());
        // The same figure read 120 above. toLongLong also gives 0 for a key that is not there, so
        // this holds whether the figures are zeroed or left out.
        QCOMPARE(dashboard.figures().value(u"usersTotal"_s).toLongLong(), 0);
        fixture.service.releaseHeld();
    }

    void aRefreshEndsWhenBothRequestsEnded()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s,
                           FakeReply::json(200, envelope(adminOverviewJson())));
        // The series fails on purpose, on the first load and on the refresh: a refresh has to end
        // when a request fails as well as when it succeeds.
        fixture.service.on(u"GET"_s, u"/admin/stats/timeseries"_s,
                           FakeReply::json(500, Json{{"code", "BOOM"}}));
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        AdminDashboardScreenState dashboard;
        dashboard.attach(*fixture.registry.container);
        // The panel is attached so that the time series is in use; the refresh is expected to ask
        // for it again along with the overview.
        AdminGrowthPanelState panel;
        panel.attach(*fixture.registry.container);
        // Both first requests have to be over before the refresh starts. Then the counts of 2
        // below mean one load and one refresh for each route.
        QVERIFY(fixture.waitUntil([&] { return dashboard.hasOverview() && panel.failed(); }));
        int refreshed = 0;
        connect(&dashboard, &AdminDashboardScreenState::refreshed, this, [&] { ++refreshed; });
        dashboard.refresh();
        // Holds as soon as refresh() returns, before any reply can have been handled.
        QVERIFY(dashboard.refreshing());
        QVERIFY(fixture.waitUntil([&] { return refreshed == 1; }));
        QVERIFY(!dashboard.refreshing());
        QCOMPARE(fixture.service.count(u"GET"_s, u"/admin/stats/overview"_s), 2);
        QCOMPARE(fixture.service.count(u"GET"_s, u"/admin/stats/timeseries"_s), 2);
    }
};

// The states need no window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(AdminScreenStatesTest)
#include "test_admin_screen_states.moc"
