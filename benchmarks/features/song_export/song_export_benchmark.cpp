#include "features/chords/chord_catalog.h"
#include "features/song_export/layout/song_pdf_layout.h"
#include "features/song_export/pdf/qt_pdf_text_measurer.h"
#include "features/song_export/pdf/song_export_pdf.h"

#include <QBuffer>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

using namespace melodeck;

namespace {

// The parser of the catalogue the program ships, read once: the screens hold it loaded.
const CatalogChordParser &bundledParser()
{
    static const CatalogChordParser parser = [] {
        QFile file(QStringLiteral(":/assets/chords/catalog.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the chord catalogue");
        return CatalogChordParser(ChordCatalog::decode(file.readAll()));
    }();
    return parser;
}

// `lines` lyric lines of two chords each, in verses of eight under a tag; the same song as
// benchmarks/features/song_export/chordii_baseline.sh writes.
QString longSong(int lines)
{
    static const char *chords[] = {"C", "G", "Am", "F", "Dm7", "G7", "Em", "A7"};
    QStringList text;
    for (int i = 0; i < lines; ++i) {
        if (i % 8 == 0)
            text << QStringLiteral("[Verse %1]").arg(i / 8 + 1);
        text << QStringLiteral("[%1]Sing the line number %2 [%3]of this long song")
                    .arg(QLatin1String(chords[i % 8]))
                    .arg(i + 1)
                    .arg(QLatin1String(chords[(i + 3) % 8]));
    }
    return text.join(QLatin1Char('\n'));
}

SongExportItem item(const QString &title, const QString &text)
{
    SongResponse::Fields fields;
    fields.title = title;
    fields.content = text;
    fields.author = QStringLiteral("Anonymous");
    return {SongResponse(std::move(fields)), 2, std::nullopt};
}

QByteArray build(const SongExportDocument &document, SongExportBuildControl control = {})
{
    auto building = buildSongExportPdf(document, SongExportOptions(), bundledParser(), control);
    return QCoro::waitFor(std::move(building));
}

// A 300-line song with 600 chords, from the document to the PDF's bytes.
void songToPdf(benchmark::State &state)
{
    const SongExportDocument document{QStringLiteral("Long"),
                                      {item(QStringLiteral("Long"), longSong(300))}};
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = build(document).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pdf_KiB"] = double(bytes) / 1024;
}
BENCHMARK(songToPdf)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same song's layout alone, with the print faces' measured widths.
void songLayout(benchmark::State &state)
{
    const SongExportDocument document{QStringLiteral("Long"),
                                      {item(QStringLiteral("Long"), longSong(300))}};
    const ChordRendering rendering(bundledParser());
    int pages = 0;
    for (auto _ : state) {
        const QtPdfTextMeasurer measurer(loadSongPrintFonts());
        pages =
            int(layoutSongExport(document, SongExportOptions(), rendering, measurer).pages.size());
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(songLayout)->Unit(benchmark::kMillisecond)->MinTime(2);

// The preview after an option changes: the 300-line song built again, read and its first page
// drawn 720 wide.
void previewFirstPage(benchmark::State &state)
{
    const SongExportDocument document{QStringLiteral("Long"),
                                      {item(QStringLiteral("Long"), longSong(300))}};
    for (auto _ : state) {
        QByteArray pdf = build(document);
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument reader;
        reader.load(&buffer);
        const QSizeF points = reader.pagePointSize(0);
        const QImage page =
            reader.render(0, QSize(720, qRound(720 * points.height() / points.width())));
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(previewFirstPage)->Unit(benchmark::kMillisecond)->MinTime(3);

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

SongExportDocument songbook()
{
    SongExportDocument document{QStringLiteral("Songbook"), {}};
    for (int i = 0; i < 200; ++i)
        document.items.append(item(QStringLiteral("Song %1").arg(i + 1), longSong(24 + i % 24)));
    return document;
}

// A songbook's worth of 200 songs: the whole build, its longest step away from the event loop
// and how many steps reported progress.
void songbookToPdf(benchmark::State &state)
{
    const SongExportDocument document = songbook();
    double longestStep = 0;
    double longestStepCpu = 0;
    int longestAt = 0;
    int steps = 0;
    for (auto _ : state) {
        // Each step is timed from the last turn of the event loop, in wall and thread time.
        QElapsedTimer step;
        step.start();
        double stepCpuStart = threadCpuMs();
        steps = 0;
        SongExportBuildControl control;
        control.progress = [&](double) {
            ++steps;
            const double wall = double(step.nsecsElapsed()) / 1e6;
            const double cpu = threadCpuMs() - stepCpuStart;
            longestStep = std::max(longestStep, wall);
            if (cpu > longestStepCpu) {
                longestStepCpu = cpu;
                longestAt = steps;
            }
        };
        auto building = buildSongExportPdf(document, SongExportOptions(), bundledParser(), control);
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            step.restart();
            stepCpuStart = threadCpuMs();
        });
        ticker.start(0);
        const QByteArray pdf = QCoro::waitFor(std::move(building));
        benchmark::DoNotOptimize(pdf.size());
    }
    state.counters["longest_step_ms"] = longestStep;
    state.counters["longest_step_cpu_ms"] = longestStepCpu;
    state.counters["longest_step_at"] = longestAt;
    state.counters["progress_steps"] = steps;
}
BENCHMARK(songbookToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// A cancel during the songbook's build: the steps it still takes.
void songbookCancel(benchmark::State &state)
{
    const SongExportDocument document = songbook();
    int stepsAfterCancel = 0;
    for (auto _ : state) {
        SongExportBuildControl control;
        int seen = 0;
        control.progress = [&, cancellation = control.cancellation](double) {
            if (++seen == 50)
                cancellation.cancel();
            else if (seen > 50)
                ++stepsAfterCancel;
        };
        // waitFor never returns from a task that throws: the cancel is caught inside.
        auto cancelled = [&]() -> QCoro::Task<bool> {
            try {
                auto building =
                    buildSongExportPdf(document, SongExportOptions(), bundledParser(), control);
                co_await building;
            } catch (const SongExportCancelled &) {
                co_return true;
            }
            co_return false;
        };
        auto waiting = cancelled();
        if (!QCoro::waitFor(std::move(waiting)))
            state.SkipWithError("the build ran to its end");
    }
    state.counters["steps_after_cancel"] = double(stepsAfterCancel) / double(state.iterations());
}
BENCHMARK(songbookCancel)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
