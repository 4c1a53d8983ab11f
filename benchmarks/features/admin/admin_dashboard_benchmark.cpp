// The admin dashboard's costs: the overview reply read and every figure derived from it, one
// tick of a 90-day chart's bars, and the dashboard's first frame with the overview held.
#include "admin_daily_chart_state.h"
#include "admin_fixture.h"
#include "admin_screens.h"
#include "await.h"
#include "features/admin/application/admin_stats_providers.h"
#include "features/admin/presentation/admin_overview_figures.h"
#include "test_host_view.h"
#include "theme/app_fonts.h"
#include "theme/theme_holders.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QSignalSpy>

#include <benchmark/benchmark.h>

using namespace melodeck;
using namespace melodeck::test;

namespace {

// Three benchmarks follow the dashboard from reply text to pixels: parsing a reply and deriving
// its figures, blending two sets of chart bars, and building a window up to its first swapped
// frame. Test data is made before the timed loops, so they measure the program's own work. Daily
// counts come from a fixed formula with values from 0 to 22, which keeps runs comparable. The
// frame benchmark depends on main having set the platform, application, fonts and theme first.
AdminTimeSeries series(int days, int seed)
{
    AdminTimeSeries result{QStringLiteral("songs"), 0, {}};
    for (int i = 0; i < days; ++i) {
        result.points.append(
            {QDate(2026, 9, 1).addDays(i).toString(Qt::ISODate), qint64((i * 7 + seed) % 23)});
    }
    return result;
}

void BM_OverviewReadAndDerived(benchmark::State &state)
{
    Json reply = adminOverviewJson();
    Json languages = Json::array();
    // Two spellings of one tag, pt_BR and pt-br, and a script subtag make the derivation meet more
    // than plain two-letter codes.
    for (const char *code : {"en", "de", "pt_BR", "pt-br", "fr", "es", "sr-Latn", "nl", "xx"})
        languages.push_back({{"key", code}, {"count", 17}});
    reply["users"]["by_language"] = languages;
    const std::string text = Json{{"meta", {{"message", "ok"}}}, {"content", reply}}.dump();
    for (auto _ : state) {
        const Json decoded = Json::parse(text);
        const AdminStatsOverview overview = AdminStatsOverview::fromJson(decoded["content"]);
        benchmark::DoNotOptimize(adminOverviewFiguresMap(overview));
    }
}
BENCHMARK(BM_OverviewReadAndDerived)->Unit(benchmark::kMicrosecond);

void BM_CurrentBarsOf90(benchmark::State &state)
{
    const QList<DailyBarGeometry> start = dailyChartGeometry(series(90, 1));
    // Seeds 1 and 5 start 1, 8, 15, 22 and 5, 12, 19, 3: no day has the same count in both series.
    const QList<DailyBarGeometry> target = dailyChartGeometry(series(90, 5));
    double t = 0;
    for (auto _ : state) {
        // The first pass uses 0.05, and t returns to 0 once it has reached 1, so the cost is
        // averaged over the whole animation.
        t = t >= 1 ? 0 : t + 0.05;
        benchmark::DoNotOptimize(dailyChartBarsAt(start, target, t));
    }
}
BENCHMARK(BM_CurrentBarsOf90)->Unit(benchmark::kMicrosecond);

void BM_DashboardFirstFrame(benchmark::State &state)
{
    AdminFixture fixture(true, adminScreensProviderOverrides());
    fixture.service.on(QStringLiteral("GET"), QStringLiteral("/admin/stats/overview"),
                       FakeReply::json(200, envelope(adminOverviewJson())));
    fixture.service.on(
        QStringLiteral("GET"), QStringLiteral("/admin/stats/timeseries"),
        FakeReply::json(200, envelope(adminSeriesJson(QStringLiteral("signups"), 30))));
    fixture.loadAdmin();
    auto &container = *fixture.registry.container;
    // The overview held, as when the console opens again.
    Subscription held = container.listen(adminOverviewProvider, [](auto &&...) {});
    static_cast<void>(await(container.notifier(adminOverviewProvider).future()));
    for (auto _ : state) {
        QQuickView view;
        // Connected before the view is shown, so a frame swapped during showScreen is counted too.
        QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
        showScreen(view, container,
                   QUrl(QStringLiteral("qrc:/Melodeck/Admin/AdminDashboardScreen.qml")),
                   QSize(1280, 800), {{QStringLiteral("workspaceLayout"), true}});
        // Waiting after a swap has already come would time a second frame.
        if (swapped.isEmpty())
            swapped.wait(5000);
        state.PauseTiming();
        view.close();
        fixture.registry.settle();
        // The spy and the view are destroyed after this line, so their destructors fall within the
        // timed part.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DashboardFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while constructing the application, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerAppFonts();
    registerThemeHolders();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
