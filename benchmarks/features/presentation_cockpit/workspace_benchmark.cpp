/*
 * Times two workspace operations on in-memory state, and holds the main that runs them. Both build
 * a registry over temporary preferences, configure a presentation notifier with generated songs
 * and attach a model or panel to the same container, which reaches the presentation by its set
 * list id. When MELODECK_COCKPIT_FRAMES is defined, main also sets up and tears down the host that
 * the frame benchmarks share.
 */
#include "bundled_chord_rendering.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_cockpit/workspace/custom_slides_panel_state.h"
#include "features/presentation_cockpit/workspace/presentation_cockpit_model.h"
#include "preferences/shared_preferences_provider.h"
#include "registry/provider_container.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

// A set list of `count` songs of 24 chorded lines in three sections.
QList<SetlistSongResponse> setlist(int count)
{
    QList<SetlistSongResponse> songs;
    for (int s = 1; s <= count; ++s) {
        QStringList lines;
        // The sections run verse, chorus, verse, each a header, eight lines and an empty line to
        // part it from the next: 30 lines in all, 24 of them chorded.
        for (int section = 0; section < 3; ++section) {
            lines.append(section == 1 ? u"[Chorus]"_s : u"[Verse]"_s);
            for (int line = 0; line < 8; ++line)
                lines.append(u"[G]Amazing [D/F#]grace, how [Em]sweet the [C]sound %1"_s.arg(line));
            lines.append(QString());
        }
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

// Member order carries the lifetimes: the store needs the directory's path and the container holds
// a bare pointer to the store. Destruction runs the other way, container first and directory last.
struct Registry
{
    Registry()
        : preferences(PreferencesStore::open(dir.filePath(u"preferences.json"_s))),
          container(ProviderContainer::Options{
              {sharedPreferencesProvider.overrideWithValue(preferences.get()),
               chordRenderingProvider.overrideWithValue(bench::bundledChordRendering())}})
    {
    }
    QTemporaryDir dir;
    std::unique_ptr<PreferencesStore> preferences;
    ProviderContainer container;
};

// What the cockpit's first frame draws of a 40-song set list: the slides cut and the browser's
// sections and the timeline's tiles made.
void BM_OpenFortySongSetlist(benchmark::State &state)
{
    // Built once outside the loop, so generating the songs is not part of the measured time.
    const QList<SetlistSongResponse> songs = setlist(40);
    for (auto _ : state) {
        // A new registry in each pass makes the notifier start empty, so no slides are left over
        // from the pass before. Creating and destroying it, temporary directory included, falls
        // within the timed loop.
        Registry registry;
        registry.container.notifier(lyricsPresentationNotifierProvider(1))
            .configure(u"Set"_s, songs);
        PresentationCockpitModel model;
        model.attach(registry.container);
        model.setSetlistId(1);
        benchmark::DoNotOptimize(model.sections().size());
    }
}
BENCHMARK(BM_OpenFortySongSetlist)->Unit(benchmark::kMillisecond);

// One drop in a grid of 200 custom slides: the new order and the panel's tiles made anew.
void BM_ReorderTwoHundredCustomSlides(benchmark::State &state)
{
    Registry registry;
    auto &notifier = registry.container.notifier(lyricsPresentationNotifierProvider(1));
    notifier.configure(u"Set"_s, setlist(4));
    for (int i = 0; i < 200; ++i)
        notifier.addCountdownCustomSlide();
    CustomSlidesPanelState panel;
    panel.setSetlistId(1);
    panel.setOrganizationId(3);
    panel.attach(registry.container);
    for (auto _ : state) {
        QList<qint64> ids;
        for (const auto &slide : notifier.state().draftCustomSlides())
            ids.append(slide.id());
        // Moves the first slide to the end, so 1, 2, 3 becomes 2, 3, 1. The ids are read afresh
        // from the notifier in each pass, so every reorder is a real change.
        ids.move(0, ids.size() - 1);
        notifier.reorderCustomSlidesByIds(ids);
        benchmark::DoNotOptimize(panel.tiles().size());
    }
}
BENCHMARK(BM_ReorderTwoHundredCustomSlides)->Unit(benchmark::kMillisecond);

} // namespace

#ifdef MELODECK_COCKPIT_FRAMES
void setUpCockpitFrameBenchmarks();
void tearDownCockpitFrameBenchmarks();
#endif

int main(int argc, char **argv)
{
    // The frames are drawn offscreen unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while the application is constructed, so the variable has to be set
    // before this line.
    QGuiApplication app(argc, argv);
#ifdef MELODECK_COCKPIT_FRAMES
    setUpCockpitFrameBenchmarks();
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
#ifdef MELODECK_COCKPIT_FRAMES
    // The shared host is a function-local static that would otherwise live until the process
    // exits, after the application; releasing it here destroys its window and engine while the
    // application still exists.
    tearDownCockpitFrameBenchmarks();
#endif
    benchmark::Shutdown();
    return 0;
}
