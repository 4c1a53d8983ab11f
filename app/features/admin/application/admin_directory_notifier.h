#pragma once

#include "features/admin/application/admin_paged_notifier.h"
#include "features/admin/domain/admin_directory_query.h"
#include "registry/family.h"

namespace melodeck {

using AdminDirectoryPage = AdminPagedState<AdminDirectoryItem>;

// The pages of one directory query (users or organisations); a changed query is another
// holder, which starts from page 1.
class AdminDirectoryNotifier : public AdminPagedNotifier<AdminDirectoryItem>
{
    Q_OBJECT
public:
    AdminDirectoryNotifier(Ref &ref, AdminDirectoryQuery query);

    const AdminDirectoryQuery &query() const { return m_query; }

protected:
    QCoro::Task<PaginatedResponse<AdminDirectoryItem>> fetch(AdminStatsRepository &repository,
                                                             qint64 page, qint64 pageSize,
                                                             CancelToken cancel) override;
    qint64 idOf(const AdminDirectoryItem &item) const override { return item.id(); }

private:
    AdminDirectoryQuery m_query;
};

extern const NotifierFamily<AdminDirectoryQuery, AdminDirectoryNotifier> adminDirectoryProvider;

} // namespace melodeck
