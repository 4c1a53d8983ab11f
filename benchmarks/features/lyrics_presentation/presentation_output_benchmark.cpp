/*
 * Times the path of a lyrics slide to an output window and the painting done there: encoding and
 * decoding the payload, the call between windows, the text layout, the background and text
 * painting, and a full step up to the swapped frame. twelveLines and pageOf supply the two
 * extremes, a short text slide and a page image of many megabytes. The painting benchmarks draw
 * into a QImage and need no window, while the step benchmark shows a real QQuickWindow and runs
 * the event loop itself.
 */
#include "features/lyrics_presentation/canvas/lyrics_presentation_canvas_item.h"
#include "features/lyrics_presentation/canvas/presentation_background_painter.h"
#include "features/lyrics_presentation/canvas/presentation_glyph_cache.h"
#include "features/lyrics_presentation/canvas/presentation_text_layout.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_payload.h"
#include "multi_window/process_multi_window.h"
#include "theme/app_fonts.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

LyricsPresentationOutputSnapshot twelveLines(int first = 1)
{
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines.append(u"Amazing grace, how sweet the sound %1"_s.arg(first + i));
    LyricsPresentationSlide::Fields slide;
    slide.setlistSongId = 5;
    slide.lyrics = lines.join(u'\n');
    LyricsPresentationStyle::Fields style;
    style.aspectRatio = LyricsPresentationAspectRatio::wide;
    return {LyricsPresentationSlide(slide), LyricsPresentationStyle(style)};
}

LyricsPresentationOutputSnapshot pageOf(qsizetype bytes)
{
    LyricsPresentationSlide::Fields slide;
    slide.songIndex = -1;
    // Each character takes two bytes in a QString, so 15 MiB of text occupies 30 MiB before it is
    // encoded.
    slide.documentImageBase64 = QString::fromLatin1(QByteArray(bytes, 'A'));
    return {LyricsPresentationSlide(slide), LyricsPresentationStyle()};
}

// Encode, the call to the output window inside the process, decode and the text's layout.
void BM_TwelveLineSlideToTheOutput(benchmark::State &state)
{
    MultiWindowHub hub;
    ProcessMultiWindow control(0, hub);
    ProcessMultiWindow output(1, hub);
    hub.setStarter([](qint64, const QString &) {
        struct Plain final : HostedWindow
        {
            // Held by value and therefore const inside window(); the cast yields the mutable
            // pointer that the interface asks for.
            QWindow w;
            QWindow *window() const override { return const_cast<QWindow *>(&w); }
        };
        return std::make_unique<Plain>();
    });
    const qint64 id = QCoro::waitFor(control.create(u"{}"_s));
    PresentationTextSurfaceLayout shown;
    ProcessMultiWindow receiver(id, hub);
    // The handler writes to shown by reference; shown is declared before receiver and so outlives
    // it.
    receiver.setMethodHandler([&](WindowMethodCall call) -> QCoro::Task<QVariant> {
        const auto payload = LyricsPresentationOutputPayload::decode(call.argument.toString());
        shown = layoutPresentationText(
            {payload.presentationSlide(), std::nullopt, payload.style(), 16.0 / 9, 1.0});
        co_return true;
    });
    const LyricsPresentationOutputSnapshot snapshot = twelveLines();
    for (auto _ : state) {
        const QString text = LyricsPresentationOutputPayload::fromSnapshot(snapshot).encode();
        // Waits for the task to finish, so one slide's call is over before the next slide is
        // encoded.
        QCoro::waitFor(control.invoke(id, u"updatePresentationOutput"_s, text));
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_TwelveLineSlideToTheOutput)->Unit(benchmark::kMicrosecond);

void BM_PageEncode(benchmark::State &state)
{
    const LyricsPresentationOutputSnapshot snapshot = pageOf(15 * 1024 * 1024);
    for (auto _ : state) {
        QString text = LyricsPresentationOutputPayload::fromSnapshot(snapshot).encode();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PageEncode)->Unit(benchmark::kMillisecond);

void BM_PageDecode(benchmark::State &state)
{
    const QString text =
        LyricsPresentationOutputPayload::fromSnapshot(pageOf(15 * 1024 * 1024)).encode();
    for (auto _ : state) {
        auto payload = LyricsPresentationOutputPayload::decode(text);
        benchmark::DoNotOptimize(payload);
    }
}
BENCHMARK(BM_PageDecode)->Unit(benchmark::kMillisecond);

// One frame of the drifting generated background, at the size it is painted (the item paints
// into a texture of half the output's size while it moves).
void BM_GeneratedBackgroundFrame(benchmark::State &state)
{
    LyricsPresentationStyle::Fields f;
    f.backgroundMode = LyricsPresentationBackgroundMode::generated;
    f.useGeneratedBackground = true;
    f.backgroundGradientColors = {0xFF1B2A6Bu, 0xFF6B2AC9u, 0xFFE0567Au, 0xFFF2A541u, 0xFF2EC4B6u};
    f.generatedBackgroundDimLevel = 20;
    const LyricsPresentationStyle style(f);
    QImage frame(int(state.range(0)), int(state.range(1)), QImage::Format_ARGB32_Premultiplied);
    double phase = 0;
    for (auto _ : state) {
        QPainter painter(&frame);
        paintPresentationBackground(painter, frame.rect(), style, phase, false, false, QImage());
        // Moves the drift on a little, so successive passes paint different phases.
        phase += 0.0011;
    }
}
// 960 by 540 is half the full size in each direction and a quarter of its pixels; 480 by 270 is a
// sixteenth.
BENCHMARK(BM_GeneratedBackgroundFrame)
    ->Args({1920, 1080})
    ->Args({960, 540})
    ->Args({480, 270})
    ->Unit(benchmark::kMillisecond);

// A step of the live slide until the output window's next swapped frame.
void BM_StepToTheNextFrame(benchmark::State &state)
{
    QQuickWindow window;
    window.resize(1920, 1080);
    // Its parent is the window's content item, which owns it, so there is no delete here.
    auto *canvas = new LyricsPresentationCanvasItem(window.contentItem());
    canvas->setSize(QSizeF(1920, 1080));
    canvas->show(twelveLines());
    window.show();
    bool swapped = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    // The first frame carries the window's start-up work, so it is awaited before the timing
    // begins.
    while (!swapped)
        QCoreApplication::processEvents();
    int first = 1;
    for (auto _ : state) {
        // Cleared before the new slide is shown; left true, it would end the wait below at once.
        swapped = false;
        canvas->show(twelveLines(++first));
        while (!swapped)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}
BENCHMARK(BM_StepToTheNextFrame)->Unit(benchmark::kMillisecond);

void BM_TextPaint(benchmark::State &state)
{
    const auto snapshot = twelveLines();
    const auto layout =
        layoutPresentationText({snapshot.slide, std::nullopt, snapshot.style, 16.0 / 9, 1.0});
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    // Kept across passes, so glyphs cached in one can serve the next.
    PresentationGlyphCache glyphs;
    for (auto _ : state) {
        // Wipes the last pass's text, which would otherwise lie under the new one and thicken its
        // blended edges.
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        paintPresentationText(painter, glyphs, layout, QRectF(0, 0, 1920, 1080));
    }
    state.counters["glyphs"] = double(glyphs.glyphCount());
}
BENCHMARK(BM_TextPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    // Comes after the application object, which Qt's font handling needs, and before any text is
    // laid out.
    registerAppFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
