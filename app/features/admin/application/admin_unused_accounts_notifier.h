/*
 * Declares the paged list of unused accounts, one holder for each query. The base class drives it
 * through fetch() and idOf().
 */
#pragma once

#include "features/admin/application/admin_paged_notifier.h"
#include "features/admin/domain/admin_unused_records.h"
#include "registry/family.h"

namespace melodeck {

using AdminUnusedPage = AdminPagedState<AdminUnusedAccount>;

// The pages of unused accounts of one query.
class AdminUnusedAccountsNotifier : public AdminPagedNotifier<AdminUnusedAccount>
{
    Q_OBJECT
public:
    AdminUnusedAccountsNotifier(Ref &ref, AdminUnusedQuery query);

protected:
    // Called by the base's load(), which also discards the reply if a newer load has started.
    QCoro::Task<PaginatedResponse<AdminUnusedAccount>> fetch(AdminStatsRepository &repository,
                                                             qint64 page, qint64 pageSize,
                                                             CancelToken cancel) override;
    // The merge key: an account repeated on a later page replaces the earlier entry in place.
    qint64 idOf(const AdminUnusedAccount &account) const override { return account.id; }

private:
    // Not changed after construction, so pages merged into one list answer the same query.
    AdminUnusedQuery m_query;
};

extern const NotifierFamily<AdminUnusedQuery, AdminUnusedAccountsNotifier>
    adminUnusedAccountsProvider;

} // namespace melodeck
