/*
 * Reads admin statistics, directories and unused accounts, and purges unused accounts. Reads go
 * through send(), which returns the reply with its envelope still on; single() then unwraps one
 * object, while the paged methods hand the whole reply to PaginatedResponse. The purge builds its
 * own request because it needs a method and a body, and it validates its selection before anything
 * is sent. The cancellation handle given by the caller travels with the request.
 */
#include "features/admin/data/admin_stats_repository.h"

#include "core/api_client.h"
#include "core/api_client_provider.h"
#include "models/api/standard_response.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

using Json = nlohmann::ordered_json;

namespace {

// Serves as the content reader for StandardResponse, so the check runs while the envelope is being
// read and the record parsers only ever receive an object.
Json objectContent(const Json &content)
{
    if (!content.is_object())
        throw RecordFormatError("The admin reply's content must be an object");
    return content;
}

} // namespace

AdminStatsRepository::AdminStatsRepository(std::shared_ptr<ApiClient> client)
    : m_client(std::move(client))
{
}

// Sets neither method nor body, so ApiRequest's defaults apply; purgeUnusedAccounts() therefore
// cannot use it. Without a handle the request's token stays empty.
QCoro::Task<Json> AdminStatsRepository::send(QString path, Query query,
                                             std::optional<CancelToken> cancel)
{
    ApiRequest request;
    request.path = std::move(path);
    request.query = std::move(query);
    request.cancelToken = std::move(cancel);
    auto sent = m_client->send(std::move(request));
    const ApiResponse reply = co_await sent;
    co_return reply.data;
}

QCoro::Task<Json> AdminStatsRepository::single(QString path, Query query,
                                               std::optional<CancelToken> cancel)
{
    auto sending = send(std::move(path), std::move(query), std::move(cancel));
    const Json data = co_await sending;
    co_return StandardResponse<Json>::fromJson(data, &objectContent).content();
}

QCoro::Task<AdminStatsOverview> AdminStatsRepository::overview(std::optional<CancelToken> cancel)
{
    auto reading = single(u"/admin/stats/overview"_s, {}, std::move(cancel));
    const Json content = co_await reading;
    co_return AdminStatsOverview::fromJson(content);
}

QCoro::Task<AdminTimeSeries> AdminStatsRepository::timeSeries(QString metric, int days,
                                                              std::optional<CancelToken> cancel)
{
    Query query{{u"metric"_s, metric}, {u"days"_s, QString::number(days)}};
    auto reading = single(u"/admin/stats/timeseries"_s, std::move(query), std::move(cancel));
    const Json content = co_await reading;
    co_return AdminTimeSeries::fromJson(content);
}

QCoro::Task<AdminUserDetail> AdminStatsRepository::user(qint64 userId,
                                                        std::optional<CancelToken> cancel)
{
    auto reading = single(u"/admin/stats/users/%1"_s.arg(userId), {}, std::move(cancel));
    const Json content = co_await reading;
    co_return AdminUserDetail::fromJson(content);
}

QCoro::Task<PaginatedResponse<AdminDirectoryItem>>
AdminStatsRepository::directory(AdminDirectoryQuery query, qint64 page, qint64 pageSize,
                                std::optional<CancelToken> cancel)
{
    const QString path =
        query.organizations ? u"/admin/stats/organizations"_s : u"/admin/stats/users"_s;
    // The same flag picks the path here and the item reader below. The two must agree, or
    // organisations would be parsed as users. `query` is a by-value parameter, so it is still
    // there to be read after the await.
    auto sending = send(path, query.parameters(page, pageSize), std::move(cancel));
    const Json data = co_await sending;
    co_return PaginatedResponse<AdminDirectoryItem>::fromJson(
        data, query.organizations ? &AdminDirectoryItem::organizationFromJson
                                  : &AdminDirectoryItem::userFromJson);
}

QCoro::Task<PaginatedResponse<AdminUnusedAccount>>
AdminStatsRepository::unusedAccounts(AdminUnusedQuery query, qint64 page, qint64 pageSize,
                                     std::optional<CancelToken> cancel)
{
    auto sending =
        send(u"/admin/users/unused"_s, query.parameters(page, pageSize), std::move(cancel));
    const Json data = co_await sending;
    co_return PaginatedResponse<AdminUnusedAccount>::fromJson(data, &AdminUnusedAccount::fromJson);
}

QCoro::Task<AdminUnusedPurgeResult>
AdminStatsRepository::purgeUnusedAccounts(AdminPurgeSelection selection, int minAgeHours,
                                          bool dryRun, std::optional<CancelToken> cancel)
{
    // The presence test must come first, since the later conditions dereference the optional.
    const bool idsValid = selection.userIds && !selection.userIds->isEmpty() &&
                          selection.userIds->size() <= kMaxPurgeIds;
    // With `all`, the mere presence of a list is refused, even an empty one. Without it, a missing
    // list, 0 ids or 1001 ids are refused, while 1 and 1000 pass. As this is a coroutine, the
    // exception reaches the caller when the task is awaited.
    if (selection.all ? selection.userIds.has_value() : !idsValid)
        throw std::invalid_argument("Supply either 1–1000 user IDs or all.");
    Json body = Json::object();
    if (selection.all) {
        body["all"] = true;
    } else {
        Json ids = Json::array();
        // The check above guarantees that the list exists and is not empty here.
        for (const qint64 id : *selection.userIds)
            ids.push_back(id);
        body["user_ids"] = std::move(ids);
    }
    // Both fields are always sent, so a dry run and a real purge differ only in "dry_run". Ids 4
    // and 9 with an age of 24 as a dry run give
    // {"user_ids":[4,9],"min_age_hours":24,"dry_run":true}.
    body["min_age_hours"] = minAgeHours;
    body["dry_run"] = dryRun;
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = u"/admin/users/unused/purge"_s;
    request.body = std::move(body);
    request.cancelToken = std::move(cancel);
    auto sent = m_client->send(std::move(request));
    const ApiResponse reply = co_await sent;
    co_return AdminUnusedPurgeResult::fromJson(
        StandardResponse<Json>::fromJson(reply.data, &objectContent).content());
}

const Provider<std::shared_ptr<AdminStatsRepository>> adminStatsRepositoryProvider{
    u"adminStatsRepositoryProvider"_s,
    [](Ref &ref) { return std::make_shared<AdminStatsRepository>(ref.watch(apiClientProvider)); }};

} // namespace melodeck
