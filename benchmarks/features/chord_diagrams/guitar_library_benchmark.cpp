// The guitar library as the diagram panels use it: loading the two voicing files, and
// resolving the diagrams of every chord of a long song.

#include "../chords/song_text_fixture.h"
#include "features/chord_diagrams/guitar_chord_library.h"
#include "features/chords/chord_catalog.h"
#include "features/chords/song_diagram_models.h"

#include <QFile>
#include <QJsonDocument>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

// Song text is turned into a list of chord readings, which are then looked up in a library built
// from two JSON resources. The three benchmarks differ in what is ready when the clock runs: no
// library, a library with its bass indexes built, or one that has already answered the whole song.
// The readings are prepared outside the timed loops. A resource that cannot be opened ends the
// process.
QByteArray resource(const QString &path)
{
    QFile file(u":/"_s + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read a shipped asset");
    return file.readAll();
}

// Bytes that are not valid JSON give an empty object here and no error.
QJsonObject decoded(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

std::shared_ptr<const GuitarChordLibrary> loadLibrary()
{
    auto library =
        GuitarChordLibrary::fromJson(decoded(resource(u"assets/chords/guitar_voicings.json"_s)),
                                     decoded(resource(u"assets/chords/guitar_generated.json"_s)));
    return library;
}

QList<ChordFormula> songReadings()
{
    const ChordCatalog catalog = ChordCatalog::decode(resource(u"assets/chords/catalog.json"_s));
    const ChordRendering rendering(CatalogChordParser{catalog});
    QList<ChordFormula> readings;
    for (const SongDiagramSection &section :
         buildSongDiagramSequence({bench::songText(), std::nullopt, 0}, rendering)) {
        for (const SongDiagramRow &row : section.rows()) {
            for (const SongDiagramOccurrence &occurrence : row.occurrences()) {
                // One reading is kept per occurrence, the first, and occurrences without any are
                // left out. Repeated chords stay in the list, so it has the length of the song and
                // not of its vocabulary. The benchmarks call constFirst on it and so need at least
                // one reading.
                const QList<ChordFormula> all = occurrence.formula().diagramInterpretations();
                if (!all.isEmpty())
                    readings.append(all.constFirst());
            }
        }
    }
    return readings;
}

void loadBothFilesAndIndex(benchmark::State &state)
{
    const QList<ChordFormula> readings = songReadings();
    for (auto _ : state) {
        // A new library in each pass, because the indexes built by the lookup below stay with the
        // library.
        auto library = loadLibrary();
        // The first lookup builds both bass indexes.
        benchmark::DoNotOptimize(library->variantSolutionFor(readings.constFirst()));
    }
}
BENCHMARK(loadBothFilesAndIndex)->Unit(benchmark::kMillisecond);

// First drawing of a song: every lookup cache empty.
void resolveSongFirstTime(benchmark::State &state)
{
    const QList<ChordFormula> readings = songReadings();
    for (auto _ : state) {
        state.PauseTiming();
        auto library = loadLibrary();
        // Builds the bass indexes while the clock is stopped, so the timed loop is left with
        // resolving chords.
        library->variantSolutionFor(readings.constFirst());
        state.ResumeTiming();
        for (const ChordFormula &reading : readings)
            benchmark::DoNotOptimize(library->variantSolutionFor(reading));
    }
    state.counters["chords"] = double(readings.size());
}
BENCHMARK(resolveSongFirstTime)->Unit(benchmark::kMillisecond);

// Redrawing: every chord served from the cache.
void resolveSongAgain(benchmark::State &state)
{
    const QList<ChordFormula> readings = songReadings();
    auto library = loadLibrary();
    // One untimed pass fills the cache before measuring starts.
    for (const ChordFormula &reading : readings)
        library->variantSolutionFor(reading);
    for (auto _ : state) {
        for (const ChordFormula &reading : readings)
            benchmark::DoNotOptimize(library->variantSolutionFor(reading));
    }
}
BENCHMARK(resolveSongAgain)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
