/*
 * Times two jobs of a song list: decoding a page of songs from JSON, and merging a page into
 * 10,000 held songs whose result goes to a row model. The pages are synthetic text from pageText,
 * and the list benchmarks decode theirs through parsePage before timing starts. Those two share
 * one cycle: the model shows the held list, the merge and the update are timed, then the held list
 * is shown again off the clock so that each pass starts from the same rows.
 */
#include "features/library/paged_list_updates.h"
#include "features/library/paged_song_list_model.h"
#include "models/api/paginated_response.h"
#include "models/api/song_response.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace melodeck;
using Json = nlohmann::ordered_json;

namespace {

// About 2 KB of chorded lyrics.
std::string lyrics()
{
    // Whole lines of 82 characters are added until the limit is reached: 24 give 1,968, so a 25th
    // follows and the text ends at 2,050.
    std::string text;
    while (text.size() < 2048)
        text +=
            "[G]Amazing [D/F#]grace, how [Em]sweet the [C]sound that [G]saved a wretch like me\n";
    return text;
}

Json songJson(qint64 id, const std::string &content, const char *updatedAt)
{
    return Json{{"id", id},
                {"title", "Song " + std::to_string(id)},
                {"alternative_title", "Also known as " + std::to_string(id)},
                {"content", content},
                {"author", "Someone"},
                {"original_key", "G"},
                {"tempo_bpm", 96},
                {"user_id", 7},
                {"organization_id", 3},
                {"is_favorite", false},
                {"tags", Json::array({"Hymn", "Advent"})},
                {"last_opened_at", "2026-01-02T10:00:00Z"},
                {"created_at", "2025-12-01T10:00:00Z"},
                {"updated_at", updatedAt},
                {"version", 3}};
}

QByteArray pageText(qint64 first, qint64 count, const char *updatedAt)
{
    const std::string content = lyrics();
    Json items = Json::array();
    // The range is half open: first 500 with count 20 gives ids 500 to 519, while total_items
    // stays 20,000 whatever the page holds.
    for (qint64 id = first; id < first + count; ++id)
        items.push_back(songJson(id, content, updatedAt));
    return QByteArray::fromStdString(Json{
        {"meta", {{"page", 1}, {"page_size", count}, {"total_items", 20000}}},
        {"content", std::move(items)}}.dump());
}

// As the client decodes a reply body, then as the repository reads it.
PaginatedResponse<SongResponse> parsePage(const QByteArray &body)
{
    return PaginatedResponse<SongResponse>::fromJson(
        Json::parse(body.constBegin(), body.constEnd()), &SongResponse::fromJson);
}

// The library's model, fed as its paged list feeds it.
class BenchRowsModel : public ItemRowsModel<SongResponse>
{
public:
    BenchRowsModel()
        : ItemRowsModel(
              &SongListRow::fromSong,
              [](const SongResponse &a, const SongResponse &b) { return a.sharesDataWith(b); },
              nullptr)
    {
    }
    void show(const QList<SongResponse> &songs) { showItems(songs, false, {}); }
};

QList<SongResponse> freshestFirst(QList<SongResponse> held, const QList<SongResponse> &page)
{
    // held arrives by value, so the merge works on its own list and the caller's stays as it was
    // for the next pass.
    return mergeByKey(
        std::move(held), page, [](const SongResponse &song) { return song.id(); },
        [](const SongResponse &current, const SongResponse &received) {
            // Strictly later, so a copy with the same time does not count as fresher. A received
            // stamp of 9 January against a held one of 1 January gives true.
            return received.updatedAt() > current.updatedAt();
        });
}

void parseTwentySongPage(benchmark::State &state)
{
    const QByteArray text = pageText(1, 20, "2026-01-01T10:00:00Z");
    for (auto _ : state)
        benchmark::DoNotOptimize(parsePage(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(parseTwentySongPage)->Unit(benchmark::kMicrosecond);

// The records alone: the client hands the repository the reply already decoded.
void readTwentySongRecords(benchmark::State &state)
{
    const QByteArray text = pageText(1, 20, "2026-01-01T10:00:00Z");
    // Parsed ahead of the loop, so reading the JSON text is left out of the figure; the gap to
    // parseTwentySongPage is the cost of that parse.
    const Json reply = Json::parse(text.constBegin(), text.constEnd());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PaginatedResponse<SongResponse>::fromJson(reply, &SongResponse::fromJson));
}
BENCHMARK(readTwentySongRecords)->Unit(benchmark::kMicrosecond);

// A next page of 20 new songs joins 10,000 held ones and the model inserts its rows.
void appendPageToTenThousand(benchmark::State &state)
{
    const QList<SongResponse> held =
        parsePage(pageText(1, 10000, "2026-01-01T10:00:00Z")).content();
    const QList<SongResponse> page =
        parsePage(pageText(10001, 20, "2026-01-01T10:00:00Z")).content();
    BenchRowsModel model;
    model.show(held);
    for (auto _ : state) {
        model.show(freshestFirst(held, page));
        state.PauseTiming();
        // Takes the 20 appended rows out again; without this, later passes would bring no new ids
        // and insert nothing.
        model.show(held);
        state.ResumeTiming();
    }
}
BENCHMARK(appendPageToTenThousand)->Unit(benchmark::kMicrosecond);

// A silent refresh brings fresher copies of 20 of 10,000 held songs: rows change in place.
void refreshTwentyOfTenThousand(benchmark::State &state)
{
    const QList<SongResponse> held =
        parsePage(pageText(1, 10000, "2026-01-01T10:00:00Z")).content();
    const QList<SongResponse> fresher =
        parsePage(pageText(500, 20, "2026-01-09T10:00:00Z")).content();
    BenchRowsModel model;
    model.show(held);
    for (auto _ : state) {
        model.show(freshestFirst(held, fresher));
        state.PauseTiming();
        // Puts the older copies of songs 500 to 519 back, so the next pass has 20 rows to change
        // again.
        model.show(held);
        state.ResumeTiming();
    }
}
BENCHMARK(refreshTwentyOfTenThousand)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Initialize takes the flags it knows out of argv, so it has to run before the benchmarks they
    // select.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
