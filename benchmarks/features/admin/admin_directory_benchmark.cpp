// The admin directory's costs: one cell of a row over 10,000 rows, a page of 50 users read,
// that page merged into 9,950 held rows, and the stand-in's sorted, filtered page over 10,000
// users for each sort key.
#include "admin_directory_list_model.h"
#include "features/admin/application/admin_paged_notifier.h"
#include "standin.h"

#include "../../../tests/tools/standin/standin_client.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using Json = nlohmann::ordered_json;

namespace {

Json userJson(qint64 id)
{
    // Just the id, email, last name and four counts vary with the id. User 83 gets 3 songs, 6
    // setlists, 2 songbooks and 3 live sessions.
    return {{"id", id},
            {"email", u"user%1@example.com"_s.arg(id).toStdString()},
            {"first_name", "User"},
            {"last_name", std::to_string(id)},
            {"profile_photo_url", nullptr},
            {"language_code", "de"},
            {"created_at", "2026-01-02T10:00:00Z"},
            {"last_active", "2026-05-02T10:00:00Z"},
            {"last_login_at", nullptr},
            {"active", true},
            {"admin", false},
            {"platforms", Json::array({"IOS", "ANDROID"})},
            {"login_providers", Json::array({"google"})},
            {"clients", Json::array({{{"platform", "WINDOWS"},
                                      {"app_version", "1.6.0"},
                                      {"app_build", 57},
                                      {"first_seen_at", "2026-01-02T10:00:00Z"},
                                      {"last_seen_at", "2026-02-02T10:00:00Z"},
                                      {"version_changed_at", "2026-01-20T10:00:00Z"}}})},
            {"songs", id % 40},
            {"setlists", id % 7},
            {"songbooks", id % 3},
            {"orgs_owned", 0},
            {"orgs_member", 1},
            {"live_sessions_30d", id % 5},
            {"ai_imports_this_month", 0}};
}

// The ids run from first to first + count - 1. The page number and total in the meta block stay 1
// and 10,000 whatever range is asked for; page_size follows count.
QByteArray pageBytes(qint64 first, qint64 count)
{
    Json items = Json::array();
    for (qint64 id = first; id < first + count; ++id)
        items.push_back(userJson(id));
    const Json reply{{"meta", {{"page", 1}, {"page_size", count}, {"total_items", 10000}}},
                     {"content", items}};
    return QByteArray::fromStdString(reply.dump());
}

// Parsing and conversion to items both happen here, so a caller that times this function times the
// two together. Malformed bytes make the parse throw.
QList<AdminDirectoryItem> itemsOf(const QByteArray &bytes)
{
    const Json json = Json::parse(bytes.constBegin(), bytes.constEnd());
    return PaginatedResponse<AdminDirectoryItem>::fromJson(json, &AdminDirectoryItem::userFromJson)
        .content();
}

void BM_RowCell(benchmark::State &state)
{
    AdminDirectoryListModel model;
    model.show(itemsOf(pageBytes(1, 10000)));
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.data(model.index(row), AdminDirectoryListModel::NameRole));
        // 7919 and 10,000 share no factor, so the walk 0, 7919, 5838, 3757 and so on reaches all
        // 10,000 rows before it repeats, without reading neighbours in turn.
        row = (row + 7919) % 10000;
    }
}
BENCHMARK(BM_RowCell);

void BM_PageRead(benchmark::State &state)
{
    const QByteArray bytes = pageBytes(1, 50);
    for (auto _ : state)
        benchmark::DoNotOptimize(itemsOf(bytes));
}
BENCHMARK(BM_PageRead)->Unit(benchmark::kMicrosecond);

void BM_PageMerge(benchmark::State &state)
{
    // Held ids are 1 to 9950 and the page below has 9941 to 9990. The result is not stored back,
    // so the overlap stays at ten in each iteration.
    const QList<AdminDirectoryItem> held = itemsOf(pageBytes(1, 9950));
    // The page repeats ten held users and brings forty new ones.
    const QList<AdminDirectoryItem> page = itemsOf(pageBytes(9941, 50));
    const auto idOf = [](const AdminDirectoryItem &item) { return item.id(); };
    for (auto _ : state)
        benchmark::DoNotOptimize(mergeAdminPage(held, page, idOf));
}
BENCHMARK(BM_PageMerge)->Unit(benchmark::kMicrosecond);

// The stand-in of the sorted pages, made on their first run and ended in main while the
// application still stands: its database must not be left to the exit handlers.
std::unique_ptr<standin::test::StandinClient> &sortedPageStandin()
{
    // Empty until the sorted benchmark first runs. Returning a reference to the pointer lets that
    // benchmark fill it and main reset it.
    static std::unique_ptr<standin::test::StandinClient> client;
    return client;
}

void BM_StandinSortedPage(benchmark::State &state)
{
    static const QStringList sorts{u"last_active"_s, u"created_at"_s, u"email"_s,
                                   u"songs"_s,       u"setlists"_s,   u"live_sessions_30d"_s};
    std::unique_ptr<standin::test::StandinClient> &client = sortedPageStandin();
    // Static like the client it belongs to: later calls skip the setup block and still need the
    // token.
    static QString token;
    const auto pathOf = [](const QString &sort) {
        return u"/admin/stats/users?sort=%1&order=desc&page=3&platform=ANDROID"
               "&active_within_days=30&search=user"_s.arg(sort);
    };
    // Runs once per process. The warm-up requests use the same paths as the timed ones, so they
    // touch the same data.
    if (!client) {
        standin::StandinOptions options;
        options.users = 10000;
        client = std::make_unique<standin::test::StandinClient>(options);
        token = client->accessToken(u"ada@melodeck.test"_s);
        // A stand-in in use holds its pages in memory: the first key is not timed reading
        // them from the files.
        for (const QString &sort : sorts)
            client->call("GET", pathOf(sort), token);
    }
    const QString path = pathOf(sorts.at(state.range(0)));
    for (auto _ : state) {
        const auto answer = client->call("GET", path, token);
        if (answer.status != 200)
            state.SkipWithError("the page failed");
    }
    // The benchmark's own name carries just the index, so the label tells which sort key was
    // timed.
    state.SetLabel(sorts.at(state.range(0)).toStdString());
}
// Both ends are included, giving the six indexes of the sorts list. A key added there is not timed
// until this range grows, and a range past the list would break the at() call.
BENCHMARK(BM_StandinSortedPage)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // When a filter leaves the sorted benchmark out, the pointer is still null and this does
    // nothing.
    sortedPageStandin().reset();
    return 0;
}
