/*
 * Times two jobs of the presentation feature on inputs generated in memory: compressing a large
 * JPEG as a background image and importing a twenty-page PDF. Each benchmark builds its input
 * ahead of the timed loop, wraps the awaited call in a coroutine lambda that keeps the outcome in
 * a local, and hands it to runMeasuringStall, which drives it on a nested event loop. The
 * compression reports the longest stall as a counter; the import drops that figure and reports its
 * page count.
 */
#include "async/clock.h"
#include "features/presentation_media/platform/presentation_document_import.h"
#include "features/presentation_media/platform/presentation_image_preparation.h"

#include <QBuffer>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace melodeck;

namespace {

// A 6000 x 4000 photo above 15 MiB: light and shade with a camera's grain, at quality 100.
QByteArray largePhoto()
{
    QImage image(QSize(6000, 4000), QImage::Format_RGB32);
    // The fixed seed repeats the same grain on each run, so timings compare the same photo.
    QRandomGenerator random(11);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grain of 0 to 19 goes into red and green while blue stays smooth. At x = 2400, y =
            // 1600 with grain 5, red is 100 + 5 = 105, green 105 and blue 4000 / 40 = 100.
            const int grain = int(random.bounded(20));
            line[x] = qRgb((x / 24 + grain) % 256, (y / 16 + grain) % 256, (x + y) / 40 % 256);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    writer.write(image);
    return bytes;
}

QByteArray twentyPages()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int page = 0; page < 20; ++page) {
        // The writer opens with its first page ready, so a new page is asked for only from the
        // second one on.
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRect(0, 0, 9000, 12000), QColor::fromHsv(page * 17 % 360, 120, 230));
        painter.fillRect(QRect(800, 800, 7000, 1500), Qt::black);
    }
    // Ending the painter finishes the PDF; it has to happen before the bytes are handed back.
    painter.end();
    return bytes;
}

// Runs the task in an event loop while a timer ticks every millisecond; the longest gap
// between ticks is how long the UI thread was held.
template <typename T> double runMeasuringStall(QCoro::Task<T> task)
{
    QEventLoop loop;
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longest = std::max(longest, sinceTick.restart()); });
    bool done = false;
    // The coroutine reaches its captures through this lambda object, so the lambda is a named
    // local that outlives the run.
    auto drive = [&]() -> QCoro::Task<> {
        co_await std::move(task);
        done = true;
        loop.quit();
    };
    sinceTick.start();
    ticker.start();
    auto running = drive();
    // A task that finishes without suspending has already set done, and its quit() came before the
    // loop ran; exec() would then never return.
    if (!done)
        loop.exec();
    return double(longest);
}

void compressLargePhoto(benchmark::State &state)
{
    const QByteArray photo = largePhoto();
    double stall = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        auto compressing = [&]() -> QCoro::Task<> {
            const auto result = co_await compressPresentationBackgroundImage(photo);
            // A failed compression counts as 0 bytes, which shows as an upload_MiB of 0.
            bytes = result ? result->bytes.size() : 0;
        };
        // The counter keeps the worst stall of the three iterations, not their mean.
        stall = std::max(stall, runMeasuringStall(compressing()));
    }
    state.counters["photo_MiB"] = double(photo.size()) / (1024 * 1024);
    state.counters["upload_MiB"] = double(bytes) / (1024 * 1024);
    state.counters["ui_stall_ms"] = stall;
}
BENCHMARK(compressLargePhoto)->Unit(benchmark::kMillisecond)->Iterations(3);

void importTwentyPages(benchmark::State &state)
{
    const QByteArray pdf = twentyPages();
    SystemClock clock;
    int pages = 0;
    for (auto _ : state) {
        auto importing = [&]() -> QCoro::Task<> {
            const auto imported = co_await importPresentationDocument(
                pdf, QStringLiteral("pdf"), QStringLiteral("Service.pdf"), clock);
            pages = int(imported.size());
        };
        runMeasuringStall(importing());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(importTwentyPages)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Timers and event loops need the application object, so it exists before a benchmark runs. It
    // also takes Qt's own options out of argv before the benchmark library parses the rest.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
