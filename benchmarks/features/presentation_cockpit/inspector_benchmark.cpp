/*
 * Times one font-scale change through the presentation's state without opening a window. A
 * registry with temporary preferences and bundled chord rendering supplies the notifier, which is
 * configured with twelve songs before the inspector is attached to it. Each pass sets a scale
 * through the inspector, then reads back from the inspector and from the notifier's draft and
 * output snapshots, so the whole chain after a commit is measured together.
 */
#include "bundled_chord_rendering.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/lyrics_presentation/canvas/presentation_text_layout.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_payload.h"
#include "features/presentation_cockpit/inspector/presentation_inspector_state.h"
#include "preferences/shared_preferences_provider.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

// Each song is a section header followed by 24 chorded lines, and the line number at the end keeps
// the lines within a song different from one another.
QList<SetlistSongResponse> setlist()
{
    QList<SetlistSongResponse> songs;
    for (int s = 1; s <= 12; ++s) {
        QStringList lines{u"[Verse]"_s};
        for (int line = 0; line < 24; ++line)
            lines.append(u"[G]Amazing [D/F#]grace, how [Em]sweet the [C]sound %1"_s.arg(line));
        SongResponse::Fields song;
        song.id = s;
        song.title = u"Song %1"_s.arg(s);
        song.content = lines.join(u'\n');
        SetlistSongResponse::Fields entry;
        entry.id = 100 + s;
        entry.songId = s;
        entry.song = SongResponse(std::move(song));
        songs.append(SetlistSongResponse(std::move(entry)));
    }
    return songs;
}

// One commit of a font-scale drag (the slider commits every 33 ms), as the GUI thread does it:
// the presentation's style change with its settings edit, the inspector reading what its
// panels show, the preview's text laid out, and the output's payload encoded.
void BM_FontScaleCommit(benchmark::State &state)
{
    QTemporaryDir dir;
    // The container is given a bare pointer to this store, so the store is declared first and
    // outlives it. The inspector, declared after the container, is gone before the notifier it
    // points to.
    const auto preferences = PreferencesStore::open(dir.filePath(u"preferences.json"_s));
    ProviderContainer container(ProviderContainer::Options{
        {sharedPreferencesProvider.overrideWithValue(preferences.get()),
         chordRenderingProvider.overrideWithValue(bench::bundledChordRendering())}});
    auto &notifier = container.notifier(lyricsPresentationNotifierProvider(7));
    notifier.configure(u"Sunday"_s, setlist());
    notifier.showSlide(3);
    PresentationInspectorState inspector;
    inspector.setNotifier(&notifier);
    double scale = 0.5;
    for (auto _ : state) {
        // Each pass sets a scale different from the last, so no commit repeats the current value.
        // It climbs 0.51, 0.52 and so on to about 1.6, then drops back to 0.5, a cycle of roughly
        // 110 passes.
        scale = scale >= 1.6 ? 0.5 : scale + 0.01;
        inspector.setFontScale(scale);
        const QVariantMap style = inspector.style();
        const QVariantList tabs = inspector.tabs();
        const LyricsPresentationOutputSnapshot preview = notifier.state().draftSnapshot();
        const PresentationTextSurfaceLayout laidOut =
            layoutPresentationText({preview.slide, std::nullopt, preview.style, 16.0 / 10, 1.0});
        const QString payload =
            LyricsPresentationOutputPayload::fromSnapshot(notifier.state().outputSnapshot())
                .encode();
        // The results are used nowhere else, so they are marked as needed to keep the optimiser
        // from dropping the work behind them.
        benchmark::DoNotOptimize(style);
        benchmark::DoNotOptimize(tabs);
        benchmark::DoNotOptimize(laidOut);
        benchmark::DoNotOptimize(payload);
    }
}
BENCHMARK(BM_FontScaleCommit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
