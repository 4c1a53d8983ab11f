/*
 * Binds the shared paging logic to one directory query: the base class decides when to load,
 * cancel and merge, and calls fetch() for each page.
 */
#include "features/admin/application/admin_directory_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// The base constructor only posts the first load, so m_query is set before fetch() reads it.
AdminDirectoryNotifier::AdminDirectoryNotifier(Ref &ref, AdminDirectoryQuery query)
    : AdminPagedNotifier<AdminDirectoryItem>(ref), m_query(std::move(query))
{
}

QCoro::Task<PaginatedResponse<AdminDirectoryItem>>
AdminDirectoryNotifier::fetch(AdminStatsRepository &repository, qint64 page, qint64 pageSize,
                              CancelToken cancel)
{
    return repository.directory(m_query, page, pageSize, cancel);
}

const NotifierFamily<AdminDirectoryQuery, AdminDirectoryNotifier> adminDirectoryProvider =
    makeNotifierFamily<AdminDirectoryQuery, AdminDirectoryNotifier>(u"adminDirectoryProvider"_s);

} // namespace melodeck
