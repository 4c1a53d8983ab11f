#include "async/clock.h"
#include "features/songs/song_library_rows_model.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace melodeck;
using Json = nlohmann::ordered_json;

namespace {

QList<SongResponse> tenThousandSongs()
{
    static const char *const keys[] = {"C", "G", "D", "A", "E", "F#", "Bb", "Eb"};
    QList<SongResponse> songs;
    songs.reserve(10000);
    for (int id = 1; id <= 10000; ++id) {
        const std::string title =
            std::string(1, char('A' + id % 26)) + " song " + std::to_string(id);
        songs.append(SongResponse::fromJson(
            Json{{"id", id},
                 {"title", title},
                 {"alternative_title", "Also known as " + std::to_string(id)},
                 {"content", "[G]Amazing grace"},
                 {"author", "Someone"},
                 {"original_key", keys[id % 8]},
                 {"tone_range_low", "A2"},
                 {"tone_range_high", "E4"},
                 {"user_id", 7},
                 {"organization_id", 3},
                 {"is_favorite", false},
                 {"tags", Json::array({"Hymn", "Advent", "Live"})},
                 {"last_opened_at", "2026-01-02T10:00:00Z"},
                 {"created_at", "2025-12-01T10:00:00Z"},
                 {"updated_at", "2026-01-01T10:00:00Z"},
                 {"version", 3}}));
    }
    return songs;
}

// The rows model with keys for texts and seven pixels a character for widths.
std::unique_ptr<SongLibraryRowsModel> rowsModel()
{
    static SystemClock clock;
    return std::make_unique<SongLibraryRowsModel>(
        nullptr, [](const QString &key) { return key; },
        [](const QString &label, qreal) { return label.size() * 7.0; }, clock);
}

// Every role of every row, as a view reads them.
void readEveryRole(benchmark::State &state)
{
    const auto rows = rowsModel();
    SongLibraryRowsModel &model = *rows;
    SongLibraryRowInputs inputs;
    inputs.chapters = true;
    inputs.organizationNames.insert(3, QStringLiteral("Choir"));
    model.setInputs(inputs);
    model.showSongs(tenThousandSongs());
    const QList<int> roles = model.roleNames().keys();
    QList<QModelIndex> indexes;
    for (int row = 0; row < model.rowCount(); ++row)
        indexes.append(model.index(row));
    for (auto _ : state) {
        for (const QModelIndex &index : indexes) {
            for (const int role : roles)
                benchmark::DoNotOptimize(model.data(index, role));
        }
    }
    state.SetItemsProcessed(state.iterations() * indexes.size() * roles.size());
}
BENCHMARK(readEveryRole)->Unit(benchmark::kMillisecond);

// Rows built for 10,000 songs arriving at once (the key texts of eight keys formatted once).
void buildTenThousandRows(benchmark::State &state)
{
    const QList<SongResponse> songs = tenThousandSongs();
    for (auto _ : state) {
        const auto model = rowsModel();
        model->showSongs(songs);
        benchmark::DoNotOptimize(model->rowCount());
    }
}
BENCHMARK(buildTenThousandRows)->Unit(benchmark::kMillisecond);

// A scroll reaching the end loads the next page: 20 songs join 9,980 held rows. Rows whose
// song is the same copy are kept; the new ones are built and the last chapter checked.
void joinNextPage(benchmark::State &state)
{
    const auto rows = rowsModel();
    SongLibraryRowsModel &model = *rows;
    SongLibraryRowInputs inputs;
    inputs.chapters = true;
    model.setInputs(inputs);
    const QList<SongResponse> songs = tenThousandSongs();
    const QList<SongResponse> held = songs.mid(0, songs.size() - 20);
    model.showSongs(held);
    for (auto _ : state) {
        model.showSongs(songs);
        state.PauseTiming();
        model.showSongs(held);
        state.ResumeTiming();
    }
}
BENCHMARK(joinNextPage)->Unit(benchmark::kMicrosecond)->Iterations(300);

// A song deleted from the middle of 10,000 rows, then back: the other rows are kept and
// only the neighbour's chapter is looked at again.
void removeAndRestoreRow(benchmark::State &state)
{
    const auto rows = rowsModel();
    SongLibraryRowsModel &model = *rows;
    SongLibraryRowInputs inputs;
    inputs.chapters = true;
    model.setInputs(inputs);
    const QList<SongResponse> songs = tenThousandSongs();
    QList<SongResponse> withoutOne = songs;
    withoutOne.removeAt(5000);
    model.showSongs(songs);
    for (auto _ : state) {
        model.showSongs(withoutOne);
        model.showSongs(songs);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(removeAndRestoreRow)->Unit(benchmark::kMillisecond);

// Select all over 10,000 rows and back: every row's selected value changes in one signal.
void selectAllRows(benchmark::State &state)
{
    const auto rows = rowsModel();
    SongLibraryRowsModel &model = *rows;
    model.showSongs(tenThousandSongs());
    SongLibraryRowInputs inputs = model.inputs();
    for (auto _ : state) {
        inputs.allSelected = !inputs.allSelected;
        model.setInputs(inputs);
    }
}
BENCHMARK(selectAllRows)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
