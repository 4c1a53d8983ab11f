/*
 * Times the rows of a 300-song set list in two ways: computing the row data of the whole set from
 * scratch, and syncing a live rows model after one song leaves. Both draw on threeHundredSongs,
 * which writes each entry as JSON and decodes it through the response type, ahead of the timed
 * loop. The removal benchmark alternates between the full and the shortened list, with the timer
 * paused while the full one is put back.
 */
#include "async/clock.h"
#include "bundled_chord_rendering.h"
#include "features/setlists/screens/rows/set_song_row_data.h"
#include "features/setlists/screens/rows/setlist_song_rows_model.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace melodeck;
using Json = nlohmann::ordered_json;

namespace {

// A set of 300 songs with keys, transpositions, tempi, metres and ranges: every row computes
// each of its entries.
QList<SetlistSongResponse> threeHundredSongs()
{
    static const char *const keys[] = {"C", "G", "D", "A", "E", "F#", "Bb", "Eb"};
    QList<SetlistSongResponse> songs;
    for (int id = 1; id <= 300; ++id) {
        // Every fifth song has no original key, so 60 of the 300 take the path without one: id 5
        // gets null, id 6 gets keys[6], "Bb". Tempi run from 60 to 139.
        const Json song{{"id", 1000 + id},
                        {"title", "Song " + std::to_string(id)},
                        {"content", "[Verse]\n[G]Amazing [C]grace, how [D]sweet the sound"},
                        {"author", "Someone"},
                        {"original_key", id % 5 == 0 ? Json(nullptr) : Json(keys[id % 8])},
                        {"tempo_bpm", 60 + id % 80},
                        {"time_signature", "4/4"},
                        {"tone_range_low", "A2"},
                        {"tone_range_high", "E4"},
                        {"user_id", 7},
                        {"is_favorite", false},
                        {"tags", Json::array({"Hymn"})},
                        {"created_at", "2025-12-01T10:00:00Z"},
                        {"updated_at", "2026-01-01T10:00:00Z"},
                        {"version", 3}};
        // Transpositions cycle through -3 to 3: id 7 gives -3 and id 3 gives 0. The entry's own id
        // and its song's id differ, as entry 1 holds song 1001.
        songs.append(SetlistSongResponse::fromJson(Json{{"id", id},
                                                        {"setlist_id", 5},
                                                        {"song_id", 1000 + id},
                                                        {"order_index", id},
                                                        {"transpose_steps", id % 7 - 3},
                                                        {"song", song}}));
    }
    return songs;
}

// What a screen computes for every row of the set when it arrives or an input changes.
void rowDataOfASet(benchmark::State &state)
{
    const ChordRendering rendering = bench::bundledChordRendering();
    const QList<SetlistSongResponse> songs = threeHundredSongs();
    for (auto _ : state) {
        QList<SetSongRowData> rows;
        // Reserving up front keeps regrowth of the list out of the timing.
        rows.reserve(songs.size());
        for (int i = 0; i < songs.size(); ++i) {
            rows.append(SetSongRowData::fromSetlistSong(true, rendering,
                                                        songs.at(i).toSongResponse(), i, false,
                                                        false, songs.at(i), ChordNotation()));
        }
        // Marks the rows as used, so the optimiser can't drop the work that made them.
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(rowDataOfASet)->Unit(benchmark::kMillisecond);

// A song leaves the middle of the 300: the list starts its collapse and updates every other
// row in place.
void syncAfterARemoval(benchmark::State &state)
{
    const QList<SetlistSongResponse> songs = threeHundredSongs();
    QList<SetlistSongResponse> without = songs;
    // The copy detaches here, so songs keeps its 300 entries. Index 150 is the entry with id 151.
    without.removeAt(150);
    SetlistSongRowsModel model;
    model.setPresentation(bench::bundledChordRendering(), ChordNotation());
    // The first fill of the model happens outside the loop; the timed sync then meets 300 rows
    // under the same set id.
    model.sync(5, songs);
    for (auto _ : state) {
        model.sync(5, without);
        state.PauseTiming();
        // Without this step the second iteration would sync the same 299 songs again and time no
        // removal.
        model.sync(5, songs);
        state.ResumeTiming();
    }
}
BENCHMARK(syncAfterARemoval)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
