#include "features/setlists/screens/workspace/sets_board.h"

#include <QDateTime>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace melodeck;
using Json = nlohmann::ordered_json;

namespace {

const QDate kToday(2026, 1, 1);

// 5,000 set lists of three organisations and personal ones: a fifth undated, the rest spread
// over two years around today, with titles that repeat so the search and the title sort work.
QList<SetlistResponse> fiveThousandSets()
{
    QList<SetlistResponse> sets;
    for (int id = 1; id <= 5000; ++id) {
        Json row{{"id", id},
                 {"title", (id % 7 == 0 ? "Evensong " : "Concert ") + std::to_string(id % 613)},
                 {"user_id", 7},
                 {"set_type", "performance"},
                 {"created_at", "2025-12-01T10:00:00Z"},
                 {"updated_at", "2026-01-01T10:00:00Z"},
                 {"participants", Json::array()}};
        if (id % 4 != 0)
            row["organization_id"] = 1 + id % 3;
        if (id % 5 != 0)
            row["performance_date"] = QDateTime(kToday.addDays(id % 730 - 365), QTime(19, 30))
                                          .toUTC()
                                          .toString(Qt::ISODate)
                                          .toStdString();
        sets.append(SetlistResponse::fromJson(row));
    }
    return sets;
}

void runBoard(benchmark::State &state, const QString &search, SetWorkspaceDateFilter filter)
{
    SetsBoardInput input;
    input.setlists = fiveThousandSets();
    input.organizationIds = {1, 2, 3};
    input.search = search;
    input.dateFilter = filter;
    input.today = kToday;
    for (auto _ : state) {
        SetsBoard board = buildSetsBoard(input);
        benchmark::DoNotOptimize(board);
    }
}

// Every set shown: the three sections' grouping and sorts over the whole collection.
void BM_BoardAll(benchmark::State &state)
{
    runBoard(state, QString(), SetWorkspaceDateFilter::all);
}
BENCHMARK(BM_BoardAll)->Unit(benchmark::kMillisecond);

// A title search that keeps about a seventh.
void BM_BoardSearch(benchmark::State &state)
{
    runBoard(state, QStringLiteral("evensong"), SetWorkspaceDateFilter::all);
}
BENCHMARK(BM_BoardSearch)->Unit(benchmark::kMillisecond);

void BM_BoardUpcoming(benchmark::State &state)
{
    runBoard(state, QString(), SetWorkspaceDateFilter::upcoming);
}
BENCHMARK(BM_BoardUpcoming)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
