// Hostile input the editor may see on any keystroke: long failing tokens, long
// alteration chains, catalogues whose spellings overlap and one very long line.
// Every iteration starts from an empty parse cache.

#include "features/chords/chord_catalog.h"
#include "features/chords/chord_editor_session.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

CatalogJson assetDocument()
{
    QFile file(u":/assets/chords/catalog.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the chord catalogue");
    const QByteArray bytes = file.readAll();
    return CatalogJson::parse(bytes.constBegin(), bytes.constEnd());
}

// The flat ninth also spelled "x" and "xx": every run of x splits many ways.
CatalogJson overlappingDocument()
{
    CatalogJson document = assetDocument();
    for (CatalogJson &modifier : document["modifiers"]) {
        if (modifier["id"] == "b9") {
            modifier["input_aliases"].push_back("x");
            modifier["input_aliases"].push_back("xx");
        }
    }
    return document;
}

void parseFresh(benchmark::State &state, const CatalogJson &document, const QString &token)
{
    for (auto _ : state) {
        state.PauseTiming();
        const CatalogChordParser parser(ChordCatalog::fromJson(document));
        state.ResumeTiming();
        benchmark::DoNotOptimize(parser.parse(token));
    }
    state.counters["characters"] = double(token.size());
}

// 4,000 characters, 2,000 of them "/", with no reading.
void BM_FailedTokenWithSlashes(benchmark::State &state)
{
    parseFresh(state, assetDocument(), u"C"_s + u"x/"_s.repeated(2000));
}

// A valid chord followed by 2,000 "/x": a bass that is no note.
void BM_BadBassWithSlashes(benchmark::State &state)
{
    parseFresh(state, assetDocument(), u"C"_s + u"/x"_s.repeated(2000));
}

// 20,000 characters of one alteration repeated.
void BM_LongAlterationChain(benchmark::State &state)
{
    parseFresh(state, assetDocument(), u"C7"_s + u"b9"_s.repeated(10000) + u"x"_s);
}

void BM_OverlappingSpellings(benchmark::State &state)
{
    parseFresh(state, overlappingDocument(), u"C7"_s + u"x"_s.repeated(30));
}

// One 30,000-character line of "[C]".
void BM_EditorSessionLongLine(benchmark::State &state)
{
    const QString line = u"[C]"_s.repeated(10000);
    const CatalogJson document = assetDocument();
    for (auto _ : state) {
        state.PauseTiming();
        const CatalogChordParser parser(ChordCatalog::fromJson(document));
        state.ResumeTiming();
        ChordEditorSession session(parser, u"standard"_s, u"shorthand"_s, line);
        session.updateText(u"[D]"_s + session.text());
        benchmark::DoNotOptimize(session.storageContent());
    }
}

} // namespace

BENCHMARK(BM_FailedTokenWithSlashes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BadBassWithSlashes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongAlterationChain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlappingSpellings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorSessionLongLine)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
