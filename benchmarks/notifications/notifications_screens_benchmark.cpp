// The inbox screens at their largest: one cell of the list's rows, the rows of 5,000
// notifications and a mark among them, and the digest's choice over 5,000.
#include "notifications/domain/home_attention_rules.h"
#include "notifications/presentation/notification_list_model.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace melodeck;
using Json = nlohmann::ordered_json;

namespace {

// Ids run from 1 to `count`, so the notification at list index i has id i + 1. For 5,000 this
// gives 100 failed imports (each 50th id) and 714 read ones (each 7th).
QList<NotificationResponse> inbox(qint64 count)
{
    QList<NotificationResponse> list;
    for (qint64 id = 1; id <= count; ++id) {
        NotificationResponse::Fields fields;
        fields.id = id;
        fields.type = id % 50 == 0 ? QStringLiteral("SONG_IMPORT_FAILED")
                                   : QStringLiteral("SETLIST_SONG_ADDED");
        fields.title = QStringLiteral("Song added to Sunday service");
        fields.message = QStringLiteral("Amazing Grace joined the set list.");
        fields.data = Json{{"setlist_id", 3}, {"song_id", 17}, {"song_import_id", id}};
        fields.isRead = id % 7 == 0;
        list.append(NotificationResponse(std::move(fields)));
    }
    return list;
}

void titleCell(benchmark::State &state)
{
    NotificationListModel model;
    model.setNotifications(inbox(5000));
    // Row 2500 holds id 2501, an unread SETLIST_SONG_ADDED. The index is taken before the loop, so
    // only the `data` call is timed.
    const QModelIndex row = model.index(2500);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.data(row, NotificationListModel::TitleRole));
}
BENCHMARK(titleCell)->Unit(benchmark::kNanosecond);

void rowsFor5000(benchmark::State &state)
{
    const QList<NotificationResponse> list = inbox(5000);
    for (auto _ : state) {
        // A new model for each pass makes every row be built from nothing; its construction and
        // destruction are timed too.
        NotificationListModel model;
        model.setNotifications(list);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(rowsFor5000)->Unit(benchmark::kMillisecond);

void markReadAmong5000(benchmark::State &state)
{
    QList<NotificationResponse> list = inbox(5000);
    NotificationListModel model;
    model.setNotifications(list);
    QList<NotificationResponse> marked = list;
    // Writing through `marked` detaches it from the shared list data, so `list` keeps its unread
    // copy. Id 2501 is not a multiple of 7, so the mark does change it.
    marked[2500] = marked[2500].markRead();
    bool flip = false;
    for (auto _ : state) {
        // The model starts with `list` and the first pass gives it `marked`, then they alternate.
        // Each call therefore differs from the held rows in one notification, never in none.
        model.setNotifications((flip = !flip) ? marked : list);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(markReadAmong5000)->Unit(benchmark::kMillisecond);

void digestSelection(benchmark::State &state)
{
    const QList<NotificationResponse> list = inbox(5000);
    // Both numbers are multiples of 50, so they fall on failed imports, whose `song_import_id`
    // equals their own id.
    const QSet<qint64> review{100, 200};
    for (auto _ : state)
        benchmark::DoNotOptimize(selectHomeAttentionNotifications(list, review));
}
BENCHMARK(digestSelection)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
