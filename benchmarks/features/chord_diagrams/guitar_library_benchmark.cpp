// The guitar library as the diagram panels use it: loading the two voicing files, and
// resolving the diagrams of every chord of a long song.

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

QByteArray resource(const QString &path)
{
    QFile file(u":/"_s + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read a shipped asset");
    return file.readAll();
}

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

// 300 lines: a section tag every tenth line, the others with two or three chords from a
// pool of 28 typical chords, 600 chord tokens in all.
QString songText()
{
    static const QStringList pool{
        u"G"_s,        u"D/F#"_s,  u"Em7"_s,   u"Cmaj7"_s,    u"Am7"_s,  u"D7sus4"_s, u"Bm"_s,
        u"C"_s,        u"Dsus4"_s, u"E7b9"_s,  u"F#m7b5"_s,   u"B7#9"_s, u"Ebdim7"_s, u"Gadd9/B"_s,
        u"Am/G"_s,     u"F"_s,     u"Bb6"_s,   u"C9"_s,       u"Dm9"_s,  u"G13b9"_s,  u"Abaug"_s,
        u"Fmaj9#11"_s, u"Esus2"_s, u"A7alt"_s, u"Cm(maj7)"_s, u"D5"_s,   u"E"_s,      u"Bbm6"_s};
    QStringList lines;
    int chords = 0;
    for (int line = 0; line < 300; ++line) {
        if (line % 10 == 0) {
            lines.append(u"[Verse]"_s);
            continue;
        }
        const int count = chords + 3 <= 600 && line % 3 == 0 ? 3 : 2;
        QString text;
        for (int i = 0; i < count && chords < 600; ++i)
            text += u'[' + pool.at(chords++ % pool.size()) + u"]word and "_s;
        lines.append(text + u"more words"_s);
    }
    return lines.join(u'\n');
}

QList<ChordFormula> songReadings()
{
    const ChordCatalog catalog = ChordCatalog::decode(resource(u"assets/chords/catalog.json"_s));
    const ChordRendering rendering(CatalogChordParser{catalog});
    QList<ChordFormula> readings;
    for (const SongDiagramSection &section :
         buildSongDiagramSequence({songText(), std::nullopt, 0}, rendering)) {
        for (const SongDiagramRow &row : section.rows()) {
            for (const SongDiagramOccurrence &occurrence : row.occurrences()) {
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
