/*
 * Loads the announcement list for the current admin and drops a reply that has gone stale. The
 * admin id is captured before the request and compared after it, together with the life flag of
 * this build.
 */
#include "features/admin/application/admin_announcement_providers.h"

#include "features/admin/application/admin_access.h"
#include "features/admin/data/admin_announcement_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QCoro::Task<QList<AdminAnnouncement>> loadAdminAnnouncements(Ref &ref)
{
    // Watched before the early return, so a list built without an admin is built again when one
    // appears.
    const std::optional<qint64> adminId = ref.watch(adminUiUserIdProvider);
    if (!adminId)
        co_return QList<AdminAnnouncement>();
    const std::shared_ptr<AdminAnnouncementRepository> repository =
        ref.watch(adminAnnouncementRepositoryProvider);
    ProviderContainer &container = ref.container();
    // After the await the code uses the container and this flag, not ref, which belongs to a build
    // that may be over.
    const AdminProviderLife life = adminProviderLife(ref);
    try {
        auto listing = repository->list();
        QList<AdminAnnouncement> items = co_await listing;
        if (!*life || container.read(adminUiUserIdProvider) != adminId)
            co_return QList<AdminAnnouncement>();
        co_return items;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // A stale failure is not reported but is still rethrown.
        if (*life && container.read(adminUiUserIdProvider) == adminId)
            reportAdminAccessError(container, life, error, *adminId);
        std::rethrow_exception(error);
    }
}

} // namespace

const FutureProvider<QList<AdminAnnouncement>> adminAnnouncementsProvider =
    makeFutureProvider<QList<AdminAnnouncement>>(u"adminAnnouncementsProvider"_s,
                                                 &loadAdminAnnouncements, true, neverRetryPolicy);

} // namespace melodeck
