/*
 * Times building the slides of a whole set list, the song parse on its own, and stepping through a
 * long run of slides. All three use the songs made by setlist, and the bundled chord rendering
 * tells the parser which bracketed tags are sections. Input is made before each loop, so only the
 * work under test is timed.
 */
#include "bundled_chord_rendering.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/song_preview_parser.h"
#include "features/lyrics_presentation/lyrics_presentation_layout.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "preferences/shared_preferences_provider.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

// A set list of 30 songs, each of 80 chorded lines in eight sections.
QList<SetlistSongResponse> setlist()
{
    QList<SetlistSongResponse> songs;
    for (int s = 1; s <= 30; ++s) {
        QStringList lines;
        for (int section = 0; section < 8; ++section) {
            // Even sections are verses and odd ones choruses; the headings use the same brackets
            // as the chords, so the parser has to tell them apart.
            lines.append(section % 2 ? u"[Chorus]"_s : u"[Verse]"_s);
            for (int line = 0; line < 9; ++line)
                lines.append(u"[G]Amazing [D/F#]grace, how [Em]sweet the [C]sound %1"_s.arg(line));
            lines.append(QString());
        }
        SongResponse::Fields song;
        song.id = s;
        song.title = u"Song %1"_s.arg(s);
        song.content = lines.join(u'\n');
        SetlistSongResponse::Fields entry;
        // Entry ids run from 101 to 130 and song ids from 1 to 30, so the two ranges never
        // overlap.
        entry.id = 100 + s;
        entry.songId = s;
        entry.song = SongResponse(std::move(song));
        songs.append(SetlistSongResponse(std::move(entry)));
    }
    return songs;
}

void BM_BuildSetSlides(benchmark::State &state)
{
    const QList<SetlistSongResponse> songs = setlist();
    const LyricsPresentationLayout layout(bench::bundledChordRendering(), 8);
    const bool columns = state.range(0) != 0;
    for (auto _ : state) {
        auto slides = layout.buildSetSlides(songs, true, columns);
        benchmark::DoNotOptimize(slides);
    }
}
// The parse that the layout builds on, alone: most of a build.
void BM_ParseSongTexts(benchmark::State &state)
{
    const QList<SetlistSongResponse> songs = setlist();
    const ChordRendering r = bench::bundledChordRendering();
    // The lambda holds r by reference, so r has to outlive the parser.
    const SongPreviewParser parser([&](const QString &tag) { return r.isSection(tag); });
    for (auto _ : state) {
        for (const SetlistSongResponse &entry : songs) {
            auto document = parser.parseDocument(entry.song()->content());
            benchmark::DoNotOptimize(document);
        }
    }
}
BENCHMARK(BM_ParseSongTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSetSlides)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Moving through the songs while 200 custom slides are kept: every step copies the state.
void BM_NextSlideWith200CustomSlides(benchmark::State &state)
{
    QTemporaryDir dir;
    // The container gets a bare pointer to the store, so the store is declared first and destroyed
    // after it.
    const auto preferences = PreferencesStore::open(dir.filePath(u"preferences.json"_s));
    ProviderContainer container(ProviderContainer::Options{
        {sharedPreferencesProvider.overrideWithValue(preferences.get()),
         chordRenderingProvider.overrideWithValue(bench::bundledChordRendering())}});
    auto &notifier = container.notifier(lyricsPresentationNotifierProvider(1));
    notifier.configure(u"Set"_s, setlist());
    for (int i = 0; i < 200; ++i)
        notifier.addDocumentImageCustomSlide(u"page %1.png"_s.arg(i), u"AAAA"_s, u"image/png"_s);
    // Read after the 200 additions so that it counts them; the loop only moves the index, so the
    // value stays right.
    const int last = int(notifier.state().draftSlides().size()) - 1;
    for (auto _ : state) {
        // From the last slide there is no next one, so the walk goes back to slide 0 first; such a
        // pass makes two moves instead of one.
        if (notifier.state().draftSlideIndex() == last)
            notifier.showSlide(0);
        notifier.nextSlide();
        benchmark::DoNotOptimize(notifier.state().draftSlideIndex());
    }
}
BENCHMARK(BM_NextSlideWith200CustomSlides)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
