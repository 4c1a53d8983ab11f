// What the operator sees of the presentation workspace, frame by frame: the control screen of a
// 40-song set list pushed on a root navigator like the program's until its first frame is on
// screen, and the frames of the slide browser and the timeline while they scroll. Offscreen with
// the software renderer (as the screen tests draw), 1440 × 900, against the fake service.
#include "../../../tests/features/presentation_cockpit/control_screen_fixture.h"
#include "../../percentile.h"
#include "await.h"
#include "features/lyrics_presentation/lyrics_presentation_holders.h"
#include "features/presentation_cockpit/workspace/control_screen_preparation.h"
#include "features/presentation_cockpit/workspace/custom_slides_panel_state.h"
#include "features/presentation_media/presentation_media_overrides.h"
#include "organizations/application/organizations_qml_holders.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQuickTest/quicktest.h>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Like the program's root view, it imports nothing of the cockpit.
const QByteArray hostQml = navigatorHostQml("", R"(
    function openControl(properties) {
        return nav.push("qrc:/Melodeck/PresentationCockpit/LyricsPresentationControlScreen.qml",
                        properties)
    }
    function closeControl() { nav.pop(null, StackView.Immediate) }
)");

// Set list 5 of the choir with 40 songs of 24 chorded lines in three sections.
Json fortySongs()
{
    Json songs = Json::array();
    for (int s = 1; s <= 40; ++s) {
        QStringList lines;
        for (int section = 0; section < 3; ++section) {
            lines.append(section == 1 ? u"[Chorus]"_s : u"[Verse]"_s);
            for (int line = 0; line < 8; ++line)
                lines.append(u"[G]Amazing [D/F#]grace, how [Em]sweet the [C]sound %1"_s.arg(line));
            lines.append(QString());
        }
        const std::string title = u"Song %1"_s.arg(s).toStdString();
        songs.push_back(songEntry(s, 100 + s, title.c_str(), lines.join(u'\n')));
    }
    return songs;
}

// The fixture's registry behind a root navigator in a 1440 × 900 window. `prepared`: as the
// program does after its first frame, the control screen is compiled before it is opened.
struct Cockpit
{
    explicit Cockpit(bool prepared = true)
    {
        fixture.detail = detailJson(5, fortySongs(), 3);
        fixture.screenState.reset();
        view = showHostView(fixture.container(), hostQml, u"cockpit_frames_host.qml"_s);
        if (!view)
            qFatal("The navigator did not load");
        view->resize(1440, 900);
        // As the program does: work after a frame waits for that frame.
        Scheduler &scheduler = fixture.container().scheduler();
        scheduler.setFramesReported(true);
        QObject::connect(view.get(), &QQuickWindow::frameSwapped, view.get(),
                         [&scheduler] { scheduler.frameRendered(); });
        for (const SetlistSongResponse &entry : entriesOf(fixture.detail["songs"]))
            songs.append(QVariant::fromValue(entry));
        if (prepared && !await(prepareLyricsPresentationControlScreen(*view->engine())))
            qFatal("The control screen did not compile");
    }

    // Pushes the control screen; the time until the first frame that holds it is swapped.
    double open()
    {
        bool pushed = false;
        bool shown = false;
        QEventLoop waiting;
        const QMetaObject::Connection frames =
            QObject::connect(view.get(), &QQuickWindow::frameSwapped, [&] {
                if (pushed) {
                    shown = true;
                    waiting.quit();
                }
            });
        QElapsedTimer timer;
        timer.start();
        const QVariantMap properties{{u"setlistId"_s, 5},
                                     {u"title"_s, u"Forty songs"_s},
                                     {u"songs"_s, songs},
                                     {u"organizationId"_s, 3}};
        QVariant page;
        QMetaObject::invokeMethod(view->rootObject(), "openControl", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, properties));
        pushed = true;
        if (!shown) {
            QTimer::singleShot(10000, &waiting, &QEventLoop::quit);
            waiting.exec();
        }
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        QObject::disconnect(frames);
        this->page = page.value<QQuickItem *>();
        if (!shown || !this->page)
            qFatal("The control screen never showed");
        return elapsed;
    }
    // Waits until the pushed screen has its slides and settled.
    void settle()
    {
        if (!QTest::qWaitFor([this] { return !view->rootObject()->property("busy").toBool(); }) ||
            !fixture.waitUntil([&] { return fixture.settingsController().loaded(); }))
            qFatal("The control screen never loaded");
        fixture.settle();
        QQuickTest::qWaitForPolish(view.get());
        const qsizetype last = fixture.presentation().state().draftSlides().size() - 1;
        if (last < 100 || !waitUntilStill(page) ||
            !findVisibleItem(view->contentItem(), u"slideTile%1"_s.arg(last)))
            qFatal("The browser never showed the last slide");
    }
    void close()
    {
        QMetaObject::invokeMethod(view->rootObject(), "closeControl");
        page = nullptr;
        QTest::qWaitFor([this] { return !view->rootObject()->property("busy").toBool(); });
        fixture.settle();
    }

    // Moves `property` of the flickable from its start to its end and back in steps of
    // `step` pixels, one step a frame; the time of each frame from its change to its swap.
    std::vector<double> scroll(QQuickItem *flickable, const char *property, const char *extent,
                               double step)
    {
        const double end =
            std::max(0.0, flickable->property(extent).toDouble() -
                              (QByteArray(property) == "contentY" ? flickable->height()
                                                                  : flickable->width()));
        if (end <= 0)
            qFatal("Nothing to scroll");
        // Every position differs from the one before it, so each one draws a frame.
        std::vector<double> positions;
        for (double x = step; x < end; x += step)
            positions.push_back(x);
        positions.push_back(end);
        for (double x = end - step; x > 0; x -= step)
            positions.push_back(x);
        positions.push_back(0);
        std::vector<double> frames;
        QEventLoop waiting;
        const QMetaObject::Connection swaps =
            QObject::connect(view.get(), &QQuickWindow::frameSwapped, &waiting, &QEventLoop::quit);
        for (const double at : positions) {
            QElapsedTimer frame;
            frame.start();
            flickable->setProperty(property, at);
            QTimer::singleShot(2000, &waiting, &QEventLoop::quit);
            waiting.exec();
            frames.push_back(double(frame.nsecsElapsed()) / 1e6);
        }
        QObject::disconnect(swaps);
        return frames;
    }

    ControlFixture fixture;
    std::unique_ptr<QQuickView> view;
    QVariantList songs;
    QQuickItem *page = nullptr;
};

// Made on first use, gone before the application.
std::unique_ptr<Cockpit> &cockpitHost()
{
    static std::unique_ptr<Cockpit> host;
    return host;
}

Cockpit &cockpit()
{
    if (!cockpitHost())
        cockpitHost() = std::make_unique<Cockpit>();
    return *cockpitHost();
}

// The push of the control screen to its first frame. The first run is the process's first
// opening, after the program's preparation; it is reported on its own.
void BM_CockpitFirstFrameFortySongs(benchmark::State &state)
{
    Cockpit &host = cockpit();
    std::vector<double> opens;
    for (auto _ : state) {
        const double elapsed = host.open();
        opens.push_back(elapsed);
        state.SetIterationTime(elapsed / 1e3);
        state.PauseTiming();
        host.settle();
        host.close();
        state.ResumeTiming();
    }
    state.counters["slides"] = double(host.fixture.presentation().state().draftSlides().size());
    state.counters["first_ms"] = opens.front();
    const std::vector<double> later(opens.begin() + 1, opens.end());
    state.counters["later_median_ms"] = bench::percentile(later, 0.5);
    state.counters["later_p95_ms"] = bench::percentile(later, 0.95);
}
BENCHMARK(BM_CockpitFirstFrameFortySongs)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first opening on a fresh engine each time, prepared (1) as the program does or not (0):
// what the preparation saves. The process's fonts and caches are warm by then.
void BM_CockpitFirstOpeningFreshEngine(benchmark::State &state)
{
    const bool prepared = state.range(0) != 0;
    std::vector<double> opens;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Cockpit>(prepared);
        state.ResumeTiming();
        opens.push_back(host->open());
        state.SetIterationTime(opens.back() / 1e3);
        state.PauseTiming();
        host->settle();
        host->close();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = bench::percentile(opens, 0.5);
    state.counters["p95_ms"] = bench::percentile(opens, 0.95);
}
BENCHMARK(BM_CockpitFirstOpeningFreshEngine)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The program's preparation on a fresh engine: the time until the control screen is compiled,
// and the longest the UI thread went without turning meanwhile (a 1 ms timer's widest gap).
void BM_ControlScreenPreparation(benchmark::State &state)
{
    std::vector<double> gaps;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Cockpit>(false);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        double last = 0;
        double widest = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const double now = double(timer.nsecsElapsed()) / 1e6;
            widest = std::max(widest, now - last);
            last = now;
        });
        tick.start();
        if (!await(prepareLyricsPresentationControlScreen(*host->view->engine())))
            qFatal("The control screen did not compile");
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        gaps.push_back(widest);
        state.PauseTiming();
        tick.stop();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["ui_gap_median_ms"] = bench::percentile(gaps, 0.5);
    state.counters["ui_gap_max_ms"] = bench::percentile(gaps, 1.0);
}
BENCHMARK(BM_ControlScreenPreparation)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One frame of a scroll: a step of 24 pixels a frame through every slide of the browser, or
// of 12 pixels through the timeline's 40 tiles.
void scrollBenchmark(benchmark::State &state, const QString &name, const char *property,
                     const char *extent, double step)
{
    Cockpit &host = cockpit();
    host.open();
    host.settle();
    QQuickItem *flickable = findVisibleItem(host.view->contentItem(), name);
    if (!flickable)
        qFatal("No %s", qPrintable(name));
    std::vector<double> frames;
    for (auto _ : state) {
        const std::vector<double> pass = host.scroll(flickable, property, extent, step);
        double total = 0;
        for (const double frame : pass)
            total += frame;
        frames.insert(frames.end(), pass.begin(), pass.end());
        state.SetIterationTime(total / 1e3 / double(pass.size()));
    }
    const double median = bench::percentile(frames, 0.5);
    state.counters["frame_median_ms"] = median;
    state.counters["frame_p95_ms"] = bench::percentile(frames, 0.95);
    state.counters["fps_median"] = median > 0 ? 1000.0 / median : 0;
    host.close();
}

// The operator's step to the next slide, to the control screen's frame that marks it: the
// browser's and the timeline's tiles are updated in place.
void BM_CockpitStepFrame(benchmark::State &state)
{
    Cockpit &host = cockpit();
    host.open();
    host.settle();
    LyricsPresentationNotifier &presentation = host.fixture.presentation();
    QEventLoop waiting;
    const QMetaObject::Connection swaps =
        QObject::connect(host.view.get(), &QQuickWindow::frameSwapped, &waiting, &QEventLoop::quit);
    std::vector<double> steps;
    for (auto _ : state) {
        if (presentation.state().draftSlideIndex() + 1 >= presentation.state().draftSlides().size())
            presentation.showSlide(0);
        QElapsedTimer step;
        step.start();
        presentation.nextSlide();
        QTimer::singleShot(2000, &waiting, &QEventLoop::quit);
        waiting.exec();
        steps.push_back(double(step.nsecsElapsed()) / 1e6);
        state.SetIterationTime(steps.back() / 1e3);
    }
    QObject::disconnect(swaps);
    state.counters["median_ms"] = bench::percentile(steps, 0.5);
    state.counters["p95_ms"] = bench::percentile(steps, 0.95);
    host.close();
}
BENCHMARK(BM_CockpitStepFrame)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BrowserScrollFrame(benchmark::State &state)
{
    scrollBenchmark(state, u"slideBrowserScroll"_s, "contentY", "contentHeight", 24);
}
BENCHMARK(BM_BrowserScrollFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TimelineScrollFrame(benchmark::State &state)
{
    scrollBenchmark(state, u"timelineStrip"_s, "contentX", "contentWidth", 12);
}
BENCHMARK(BM_TimelineScrollFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A drag among 200 custom slides on the slides tab: the lifted tile carried 8 pixels a frame
// over three cells and back, the tiles it passes making room; the time of each frame from the
// pointer's move to its swap.
void BM_CustomSlideDragFrame(benchmark::State &state)
{
    Cockpit &host = cockpit();
    host.open();
    host.settle();
    LyricsPresentationNotifier &presentation = host.fixture.presentation();
    for (int i = 0; i < 200; ++i)
        presentation.addCountdownCustomSlide();
    host.page->findChild<LyricsPresentationControlScreenState *>()->setWorkspaceTab(u"slides"_s);
    QQuickItem *grid = nullptr;
    if (!QTest::qWaitFor([&] {
            grid = findVisibleItem(host.view->contentItem(), u"customSlidesGrid"_s);
            return grid && findVisibleItem(grid, u"customSlideDragArea"_s) &&
                   host.page->findChild<CustomSlidesPanelState *>() &&
                   host.page->findChild<CustomSlidesPanelState *>()->canEdit();
        }) ||
        !waitUntilStill(grid))
        qFatal("The custom slides never showed");
    QEventLoop waiting;
    const QMetaObject::Connection swaps =
        QObject::connect(host.view.get(), &QQuickWindow::frameSwapped, &waiting, &QEventLoop::quit);
    const double cell = grid->property("cellWidth").toDouble();
    std::vector<double> frames;
    for (auto _ : state) {
        const qint64 first = presentation.state().draftCustomSlides().first().id();
        QQuickItem *area =
            findItem(findItem(grid, u"custom-slide-%1"_s.arg(first)), u"customSlideDragArea"_s);
        const QPoint start = area->mapToScene({area->width() / 2, area->height() / 2}).toPoint();
        QTest::mousePress(host.view.get(), Qt::LeftButton, {}, start);
        if (!QTest::qWaitFor([&] { return grid->property("liftedFrom").toInt() == 0; }))
            qFatal("The tile was never lifted");
        std::vector<int> offsets;
        for (int x = 8; x <= int(3 * cell); x += 8)
            offsets.push_back(x);
        for (int x = int(3 * cell) - 8; x >= 0; x -= 8)
            offsets.push_back(x);
        double total = 0;
        for (const int x : offsets) {
            QElapsedTimer frame;
            frame.start();
            QTest::mouseMove(host.view.get(), start + QPoint(x, 0));
            QTimer::singleShot(2000, &waiting, &QEventLoop::quit);
            waiting.exec();
            frames.push_back(double(frame.nsecsElapsed()) / 1e6);
            total += frames.back();
        }
        state.SetIterationTime(total / 1e3 / double(offsets.size()));
        state.PauseTiming();
        QTest::mouseRelease(host.view.get(), Qt::LeftButton, {}, start);
        if (!QTest::qWaitFor([&] { return grid->property("liftedFrom").toInt() < 0; }))
            qFatal("The tile was never dropped");
        state.ResumeTiming();
    }
    QObject::disconnect(swaps);
    const double median = bench::percentile(frames, 0.5);
    state.counters["frame_median_ms"] = median;
    state.counters["frame_p95_ms"] = bench::percentile(frames, 0.95);
    state.counters["fps_median"] = median > 0 ? 1000.0 / median : 0;
    presentation.removeCustomSlidesByIds([&] {
        QSet<qint64> ids;
        for (const auto &slide : presentation.state().draftCustomSlides())
            ids.insert(slide.id());
        return ids;
    }());
    host.close();
}
BENCHMARK(BM_CustomSlideDragFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// The screens' set-up for the program's main: fonts, theme holders and the registry's holders.
void setUpCockpitFrameBenchmarks()
{
    setUpScreenTests();
    registerLyricsPresentationQmlHolders();
    registerPresentationMediaQmlHolders();
    registerOrganizationsQmlHolders();
}

void tearDownCockpitFrameBenchmarks()
{
    cockpitHost().reset();
}
