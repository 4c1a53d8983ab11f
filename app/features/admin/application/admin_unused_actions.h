#pragma once

#include "core/cancel_token.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/domain/admin_unused_records.h"
#include "registry/provider.h"
#include "registry/ref.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class AdminStatsRepository;

// The purge of unused accounts for one admin: a dry run that names what would go (the plan),
// then the purge of exactly those ids. Every request runs only while this admin holds and the
// object lives; disposal cancels what is in flight. A call keeps the object until it ends.
class AdminUnusedActions : public std::enable_shared_from_this<AdminUnusedActions>
{
public:
    static constexpr int kCollectPageSize = 1000;

    AdminUnusedActions(Ref ref, std::optional<qint64> adminId,
                       std::shared_ptr<AdminStatsRepository> repository);

    // Without ids, all accounts of the query: a search is collected here (at most 1000 ids),
    // since the service's "all" ignores it. None when a search matches nothing.
    QCoro::Task<std::optional<AdminUnusedPurgePlan>> preview(AdminUnusedQuery query,
                                                             std::optional<QList<qint64>> ids);
    // Purges the dry run's ids (never "all"); afterwards every admin list and statistic
    // reloads, whether it succeeded or not.
    QCoro::Task<AdminUnusedPurgeResult> confirm(AdminUnusedPurgePlan plan);

    std::optional<qint64> adminId() const { return m_adminId; }
    void dispose();

private:
    using Step = std::function<QCoro::Task<void>(CancelToken)>;
    bool current() const;
    QCoro::Task<> request(Step step);
    void invalidateAll();

    Ref m_ref;
    QPointer<ProviderContainer> m_container;
    std::optional<qint64> m_adminId;
    std::shared_ptr<AdminStatsRepository> m_repository;
    AdminProviderLife m_life;
    QList<CancelToken> m_cancelHandles;
    bool m_disposed = false;
};

extern const Provider<std::shared_ptr<AdminUnusedActions>> adminUnusedActionsProvider;

} // namespace melodeck
