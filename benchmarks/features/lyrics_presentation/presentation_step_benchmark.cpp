// A presenter's "next slide" reaching the output window on the projector: the presentation
// notifier steps, the output window service sends the live snapshot through the multi-window
// facility (inside the process, as the program does), the output window's screen state takes it
// and the window swaps the frame that shows it. Two placed offscreen screens, the output full
// screen on the second at 1920 × 1080 and a device pixel ratio of 1.5; 200 steps a run.
#include "../../../tests/features/lyrics_presentation/presentation_fixtures.h"
#include "../../percentile.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_payload.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_screen_state.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_service.h"
#include "features/lyrics_presentation/presentation_output_displays.h"
#include "multi_window/process_multi_window.h"
#include "placed_screens.h"
#include "registry/qml_holder.h"
#include "screen_test_case.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The output window as the program starts it beside the control window.
class OutputHost final : public HostedWindow
{
public:
    // The members' order matters here: the engine is declared last and so destroyed first, which
    // takes the QML window down while the screen state it was given still exists.
    OutputHost(qint64 id, const QString &argument, MultiWindowHub &hub,
               ProviderContainer &container)
        : m_windows(std::make_shared<ProcessMultiWindow>(id, hub))
    {
        const QByteArray text = argument.toUtf8();
        // With a null callback and exceptions turned off, malformed text yields a discarded JSON
        // value instead of a throw, and that value is what fromJson then receives.
        const auto payload = nlohmann::ordered_json::parse(
            text.constData(), text.constData() + text.size(), nullptr, false);
        screen = std::make_unique<LyricsPresentationOutputWindowScreenState>(
            id, LyricsPresentationOutputPayload::fromJson(payload), m_windows);
        m_engine.addImportPath(u"qrc:/"_s);
        // The container and the initial properties have to be in place before load(), which
        // creates the root object from the qrc file and evaluates its first bindings against them.
        setContainerForEngine(m_engine, container);
        m_engine.setInitialProperties(
            {{u"screen"_s, QVariant::fromValue<QObject *>(screen.get())}});
        m_engine.load(
            QUrl(u"qrc:/Melodeck/LyricsPresentation/LyricsPresentationOutputWindow.qml"_s));
        // If loading fails the engine has no root objects, so value(0) gives null, the cast stays
        // null and the run stops below.
        quickWindow = qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
        if (!quickWindow)
            qFatal("The output window did not load");
        screen->attach(quickWindow);
    }
    QWindow *window() const override { return quickWindow; }

    std::unique_ptr<LyricsPresentationOutputWindowScreenState> screen;
    QQuickWindow *quickWindow = nullptr;

private:
    std::shared_ptr<ProcessMultiWindow> m_windows;
    QQmlApplicationEngine m_engine;
};

QList<SetlistSongResponse> thirtySongs()
{
    QList<SetlistSongResponse> songs;
    for (int i = 1; i <= 30; ++i)
        songs.append(
            entry(i, 100 + i, u"Song %1"_s.arg(i), verse(24, u"Amazing grace %1"_s.arg(i))));
    return songs;
}

// The time reported is the one measured by hand in each pass, from just before the notifier steps
// to the frame that follows the payload's arrival, so the wrap-around to the first slide is not
// counted.
void BM_NextSlideToTheOutputFrame(benchmark::State &state)
{
    PresentationFixture fixture;
    MultiWindowHub hub;
    auto control = std::make_shared<ProcessMultiWindow>(0, hub);
    // The starter hands the host's unique_ptr to the hub, so this pointer only observes it. It
    // stays null until the starter has run, which is why it is checked after the opening has been
    // awaited.
    OutputHost *output = nullptr;
    hub.setStarter([&](qint64 id, const QString &argument) {
        auto host = std::make_unique<OutputHost>(id, argument, hub, *fixture.registry.container);
        output = host.get();
        return host;
    });
    LyricsPresentationNotifier &notifier = fixture.notifier();
    notifier.configure(u"Thirty songs"_s, thirtySongs());
    const QList<PresentationOutputDisplay> displays =
        presentationOutputDisplaysOf(QtDisplays().displays());
    LyricsPresentationOutputWindowService service(
        std::static_pointer_cast<MultiWindow>(control), fixture.registry.clock, [displays] {
            return PresentationOutputDisplays{displays, displays.constFirst().id};
        });
    // The second display is the target; value(1) would give a default-constructed display if there
    // were fewer than two.
    auto opening = service.open(notifier.state().outputSnapshot(), displays.value(1));
    if (!melodeck::test::await(std::move(opening)) || !output)
        qFatal("The output window did not open");
    QQuickWindow *window = output->quickWindow;
    // A swapped frame counts only once a payload has been received, so a frame drawn for another
    // reason before that does not end a step.
    bool shown = false;
    bool received = false;
    QEventLoop waiting;
    QObject::connect(output->screen.get(),
                     &LyricsPresentationOutputWindowScreenState::payloadChanged,
                     [&] { received = true; });
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        if (received) {
            shown = true;
            waiting.quit();
        }
    });
    // Runs the loop once before anything is timed, until a payload and a later frame have come or
    // five seconds have passed.
    QTimer::singleShot(5000, &waiting, &QEventLoop::quit);
    waiting.exec();

    std::vector<double> steps;
    for (auto _ : state) {
        // Both flags are cleared before the step, otherwise the previous step's payload and frame
        // would end this one at once.
        received = false;
        shown = false;
        QElapsedTimer step;
        step.start();
        notifier.nextSlide();
        auto sending = service.update(notifier.state().outputSnapshot());
        melodeck::test::await(std::move(sending));
        // The frame may already have been swapped while the send was awaited. A quit() on a loop
        // that is not running is lost, so entering the loop then would wait for a frame that has
        // already gone by.
        if (!shown) {
            QTimer::singleShot(5000, &waiting, &QEventLoop::quit);
            waiting.exec();
        }
        if (!shown)
            qFatal("The output never showed the step");
        // The counters are kept in milliseconds while the manual time is in seconds: 8,000,000 ns
        // gives 8.0 here and 0.008 below.
        steps.push_back(double(step.nsecsElapsed()) / 1e6);
        state.SetIterationTime(double(step.nsecsElapsed()) / 1e9);
        // At the last slide the notifier returns to the first, so the next pass has a slide to
        // step to. With 10 slides, index 9 gives 9 + 1 >= 10. This jump is not sent by itself; the
        // next update carries the slide after it.
        if (notifier.state().draftSlideIndex() + 1 >= notifier.state().draftSlides().size())
            notifier.showSlide(0);
    }
    state.counters["median_ms"] = bench::percentile(steps, 0.5);
    state.counters["p95_ms"] = bench::percentile(steps, 0.95);
    auto closing = service.close();
    melodeck::test::await(std::move(closing));
    // The hub's windows end while it is whole, and its deferred clean-up runs before it goes.
    hub.closeAll();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_NextSlideToTheOutputFrame)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Declared before the application, so the directory is removed only after the application is
    // gone. The screens are placed first because QGuiApplication sets up its platform and screens
    // while it is constructed.
    QTemporaryDir dir;
    if (!placeTwoScreens(dir.path()))
        return 1;
    QGuiApplication application(argc, argv);
    setUpScreenTests();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
