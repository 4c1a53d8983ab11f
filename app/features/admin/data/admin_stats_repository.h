#pragma once

#include "core/cancel_token.h"
#include "features/admin/domain/admin_directory_query.h"
#include "features/admin/domain/admin_stats_records.h"
#include "features/admin/domain/admin_unused_records.h"
#include "features/admin/domain/admin_user_records.h"
#include "models/api/paginated_response.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class ApiClient;

// The purge's selection: all unused accounts, or 1 to 1000 ids.
struct AdminPurgeSelection
{
    bool all = false;
    std::optional<QList<qint64>> userIds;
};

// The console's read side and the unused-account purge. Every request goes through the shared
// client with its own limits; each takes an optional cancellation handle.
class AdminStatsRepository
{
public:
    static constexpr int kMaxPurgeIds = 1000;

    explicit AdminStatsRepository(std::shared_ptr<ApiClient> client);

    QCoro::Task<AdminStatsOverview> overview(std::optional<CancelToken> cancel = std::nullopt);
    QCoro::Task<AdminTimeSeries> timeSeries(QString metric, int days,
                                            std::optional<CancelToken> cancel = std::nullopt);
    QCoro::Task<AdminUserDetail> user(qint64 userId,
                                      std::optional<CancelToken> cancel = std::nullopt);
    // A page of users or organisations, as the query's kind says.
    QCoro::Task<PaginatedResponse<AdminDirectoryItem>>
    directory(AdminDirectoryQuery query, qint64 page, qint64 pageSize,
              std::optional<CancelToken> cancel = std::nullopt);
    QCoro::Task<PaginatedResponse<AdminUnusedAccount>>
    unusedAccounts(AdminUnusedQuery query, qint64 page, qint64 pageSize,
                   std::optional<CancelToken> cancel = std::nullopt);
    // Fails with std::invalid_argument before sending unless exactly one selection is made.
    QCoro::Task<AdminUnusedPurgeResult>
    purgeUnusedAccounts(AdminPurgeSelection selection, int minAgeHours, bool dryRun,
                        std::optional<CancelToken> cancel = std::nullopt);

private:
    using Query = AdminQueryParameters;
    QCoro::Task<nlohmann::ordered_json> send(QString path, Query query,
                                             std::optional<CancelToken> cancel);
    QCoro::Task<nlohmann::ordered_json> single(QString path, Query query,
                                               std::optional<CancelToken> cancel);

    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<AdminStatsRepository>> adminStatsRepositoryProvider;

} // namespace melodeck
