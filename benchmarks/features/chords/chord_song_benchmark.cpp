// Chord work for one song as the viewer and editor do it: parse, display and
// transpose every chord token, and validate the whole text.

#include "features/chords/chord_catalog.h"
#include "features/chords/chord_document_validator.h"
#include "features/chords/chord_rendering.h"
#include "features/chords/song_text_tokens.h"
#include "song_text_fixture.h"

#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using melodeck::bench::songText;

namespace {

// The fixture song is cut into chord tokens, which are parsed, displayed and transposed, while
// validation takes the song as a whole. Each step is timed alone, then all of them together, once
// with a parser kept across iterations and once with a new one each time. The catalogue is decoded
// once and shared, except in the cold benchmark, which decodes its own from the bytes. The gap
// between the last two benchmarks shows what the parse cache saves.
QByteArray assetText()
{
    QFile file(u":/assets/chords/catalog.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the chord catalogue");
    return file.readAll();
}

const ChordCatalog &catalog()
{
    // Decoded on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const ChordCatalog loaded = ChordCatalog::decode(assetText());
    return loaded;
}

QStringList chordTokens(const QString &song)
{
    QStringList tokens;
    for (const SongTextToken &token : songTextTokens(song)) {
        // Section tags stand in brackets just as chords do, so they have to be sorted out here.
        // The token's text is copied to a string of its own, so the list can outlive the song.
        if (!catalog().isSection(token.text))
            tokens.append(token.text.toString());
    }
    return tokens;
}

const ChordNotationStyle symbolic(u"symbolic"_s);
const MusicalNotationSystem german(u"german"_s);

void parseAll(const CatalogChordParser &parser, const QStringList &tokens)
{
    for (const QString &token : tokens)
        benchmark::DoNotOptimize(parser.parse(token));
}

void displayAll(const ChordRendering &rendering, const QStringList &tokens)
{
    // A transposition by 0 takes the same call as a real one, so this measures the change of
    // notation alone.
    for (const QString &token : tokens)
        benchmark::DoNotOptimize(rendering.transposeChord(token, 0, symbolic, german));
}

void transposeAll(const ChordRendering &rendering, const QStringList &tokens)
{
    // Two results per token, the displayed chord and the stored one, so 600 tokens make 1,200
    // calls.
    for (const QString &token : tokens) {
        benchmark::DoNotOptimize(rendering.transposeChord(token, 3, symbolic, german, true));
        benchmark::DoNotOptimize(rendering.transposeStorage(token, 3, true));
    }
}

void BM_ParseSong(benchmark::State &state)
{
    const QStringList tokens = chordTokens(songText());
    // The parser lives outside the loop, so its cache carries over from one pass to the next.
    const CatalogChordParser parser(catalog());
    for (auto _ : state)
        parseAll(parser, tokens);
    state.counters["tokens"] = double(tokens.size());
}

void BM_DisplaySong(benchmark::State &state)
{
    const QStringList tokens = chordTokens(songText());
    // The braces matter: with parentheses this line would declare a function instead of a
    // variable.
    const ChordRendering rendering{CatalogChordParser(catalog())};
    for (auto _ : state)
        displayAll(rendering, tokens);
}

void BM_TransposeSong(benchmark::State &state)
{
    const QStringList tokens = chordTokens(songText());
    const ChordRendering rendering{CatalogChordParser(catalog())};
    for (auto _ : state)
        transposeAll(rendering, tokens);
}

void BM_ValidateSong(benchmark::State &state)
{
    const QString song = songText();
    const ChordDocumentValidator validator{CatalogChordParser(catalog())};
    for (auto _ : state)
        benchmark::DoNotOptimize(validator.validate(song));
}

// Everything above for one song, with repeated token texts served from the cache.
void BM_WholeSong(benchmark::State &state)
{
    const QString song = songText();
    const QStringList tokens = chordTokens(song);
    const CatalogChordParser parser(catalog());
    const ChordRendering rendering(parser);
    const ChordDocumentValidator validator(parser);
    for (auto _ : state) {
        // Parsing goes first, so the steps after it find the token texts already seen. The song
        // draws its 600 chords from a pool of 28.
        parseAll(parser, tokens);
        displayAll(rendering, tokens);
        transposeAll(rendering, tokens);
        benchmark::DoNotOptimize(validator.validate(song));
    }
}

// The same with an empty cache: the first render after a catalogue loads.
void BM_WholeSongColdCache(benchmark::State &state)
{
    const QString song = songText();
    const QStringList tokens = chordTokens(song);
    const QByteArray text = assetText();
    for (auto _ : state) {
        state.PauseTiming();
        // Decoding again gives a parser that has seen no token. It is done with the clock stopped,
        // as are the two objects built on it.
        const CatalogChordParser parser(ChordCatalog::decode(text));
        const ChordRendering rendering(parser);
        const ChordDocumentValidator validator(parser);
        state.ResumeTiming();
        parseAll(parser, tokens);
        displayAll(rendering, tokens);
        transposeAll(rendering, tokens);
        benchmark::DoNotOptimize(validator.validate(song));
    }
}

} // namespace

BENCHMARK(BM_ParseSong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisplaySong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransposeSong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValidateSong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeSong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeSongColdCache)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
