/*
 * Supplies the paged holder with pages of unused accounts for one query; loading, cancelling and
 * merging stay in the base class.
 */
#include "features/admin/application/admin_unused_accounts_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

AdminUnusedAccountsNotifier::AdminUnusedAccountsNotifier(Ref &ref, AdminUnusedQuery query)
    : AdminPagedNotifier<AdminUnusedAccount>(ref), m_query(std::move(query))
{
}

// The repository reference stays valid during the request because the base's load() holds the
// shared pointer until the reply is in.
QCoro::Task<PaginatedResponse<AdminUnusedAccount>>
AdminUnusedAccountsNotifier::fetch(AdminStatsRepository &repository, qint64 page, qint64 pageSize,
                                   CancelToken cancel)
{
    return repository.unusedAccounts(m_query, page, pageSize, cancel);
}

const NotifierFamily<AdminUnusedQuery, AdminUnusedAccountsNotifier> adminUnusedAccountsProvider =
    makeNotifierFamily<AdminUnusedQuery, AdminUnusedAccountsNotifier>(
        u"adminUnusedAccountsProvider"_s);

} // namespace melodeck
