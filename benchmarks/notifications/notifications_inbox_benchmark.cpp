// The inbox at its largest: a page of 30 read from the reply, the 167th page joined to 4,980
// held notifications, and the mark of one notification among 5,000.
#include "features/library/paged_list_updates.h"
#include "models/api/paginated_response.h"
#include "notifications/domain/notification_list_edits.h"
#include "notifications/domain/notification_response.h"
#include "notifications/domain/notifications_state.h"

#include <QByteArray>
#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace melodeck;
using Json = nlohmann::ordered_json;

namespace {

const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// A notification as the service sends one, with the ids of a set-list change.
Json notificationJson(qint64 id)
{
    return Json{{"id", id},
                {"notification_type", "SETLIST_SONG_ADDED"},
                {"title", "Song added to Sunday service"},
                {"message", "Amazing Grace joined the set list for the morning service."},
                {"data",
                 {{"setlist_id", 3},
                  {"song_id", 17},
                  {"organization_id", 1},
                  {"actor_user_id", 2},
                  {"setlist_title", "Sunday service"}}},
                {"is_read", id % 7 == 0},
                {"read_at", nullptr},
                {"created_at", now.addSecs(-600 * id).toString(Qt::ISODate).toStdString()}};
}

QByteArray pageText(qint64 first, qint64 count)
{
    Json items = Json::array();
    for (qint64 id = first; id < first + count; ++id)
        items.push_back(notificationJson(id));
    return QByteArray::fromStdString(Json{
        {"meta", {{"page", 1}, {"page_size", 30}, {"total_items", 5000}, {"unread_count", 700}}},
        {"content", std::move(items)}}.dump());
}

PaginatedResponse<NotificationResponse> readPage(const Json &json)
{
    return PaginatedResponse<NotificationResponse>::fromJson(
        json, [](const Json &element) { return NotificationResponse::fromJson(element, now); });
}

QList<NotificationResponse> held(qint64 count)
{
    const Json json = Json::parse(pageText(1, count).toStdString());
    return readPage(json).content();
}

// The reply body decoded as the client does, then read as the repository does.
void pageOf30Parsed(benchmark::State &state)
{
    const QByteArray body = pageText(1, 30);
    for (auto _ : state) {
        const Json json = Json::parse(body.constBegin(), body.constEnd());
        benchmark::DoNotOptimize(readPage(json));
    }
}
BENCHMARK(pageOf30Parsed)->Unit(benchmark::kMicrosecond);

// Only the reading of the records from the decoded reply.
void pageOf30Read(benchmark::State &state)
{
    const QByteArray body = pageText(1, 30);
    const Json json = Json::parse(body.constBegin(), body.constEnd());
    for (auto _ : state)
        benchmark::DoNotOptimize(readPage(json));
}
BENCHMARK(pageOf30Read)->Unit(benchmark::kMicrosecond);

// Page 167 joins 4,980 held notifications: merged by id, sorted newest first.
void page167Merged(benchmark::State &state)
{
    NotificationsState inbox;
    inbox.page = inbox.page.copyWith({.items = held(4980), .lastLoadedPage = 166});
    const Json json = Json::parse(pageText(4981, 30).toStdString());
    const PaginatedResponse<NotificationResponse> page = readPage(json);
    for (auto _ : state) {
        NotificationsState next = inbox;
        next.page =
            withLoadedPage(next.page, mergeNotifications(next.notifications(), page.content()),
                           page.meta(), page.content().size());
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(page167Merged)->Unit(benchmark::kMicrosecond);

// What markRead does before its request: the item replaced by its read copy, the count
// lowered, a new state.
void markReadAmong5000(benchmark::State &state)
{
    NotificationsState inbox;
    inbox.page = inbox.page.copyWith({.items = held(5000)});
    inbox.unreadTotalCount = 700;
    const NotificationResponse target = inbox.notifications().at(2500);
    for (auto _ : state) {
        NotificationsState next = inbox;
        next.page = next.page.copyWith(
            {.items = replaceNotification(next.notifications(), target.markRead())});
        next.unreadTotalCount = *next.unreadTotalCount - 1;
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(markReadAmong5000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
