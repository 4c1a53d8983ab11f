/*
 * Times the preparation of a 6000 x 4000 JPEG for import. The photo is generated and wrapped as an
 * in-memory file before the loop, so neither its encoding nor a disk read is timed, and two
 * counters set its size beside that of the prepared result.
 */
#include "features/song_import/application/import_image_preparation.h"
#include "imaging/jpeg_encoder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace melodeck;

namespace {

// A 6000 x 4000 photo of about 12 MiB: smooth light and shade with a fine grain, as a
// camera writes it.
QByteArray cameraPhoto()
{
    QImage image(QSize(6000, 4000), QImage::Format_RGB32);
    // A fixed seed gives the same photo on each run.
    QRandomGenerator random(11);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grain of 0 to 47 can carry a channel past 255, where it wraps: at x = 5999, 249 + 47
            // = 296 becomes 40.
            const int grain = int(random.bounded(48));
            line[x] = qRgb((x / 24 + grain) % 256, (y / 16 + grain) % 256, (x + y) / 40 % 256);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(92);
    writer.write(image);
    return bytes;
}

void preparePhoto(benchmark::State &state)
{
    const QByteArray photo = cameraPhoto();
    const ImportFile file =
        ImportFile::inMemory(photo, QStringLiteral("IMG_1234.jpg"), QStringLiteral("image/jpeg"));
    const TurboJpegEncoder encoder;
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto prepared = prepareImageForImport(file, encoder, 1);
        // A preparation without a result counts as 0 bytes.
        bytes = prepared ? prepared->length() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["photo_MiB"] = double(photo.size()) / (1024 * 1024);
    state.counters["upload_MiB"] = double(bytes) / (1024 * 1024);
}
// Iterations repeat until they fill at least five seconds.
BENCHMARK(preparePhoto)->Unit(benchmark::kMillisecond)->MinTime(5);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
