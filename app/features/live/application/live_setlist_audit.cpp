/*
 * Loads a set list's audit entries through the live repository when somebody is signed in, and
 * gives an empty list without a request otherwise.
 */
#include "features/live/application/live_setlist_audit.h"

#include "features/auth/application/auth_notifier.h"
#include "features/live/data/live_setlist_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Family<qint64, FutureProvider<QList<LiveSessionAuditEntry>>> liveSetlistAuditProvider =
    makeFutureFamily<qint64, QList<LiveSessionAuditEntry>>(
        u"liveSetlistAuditProvider"_s,
        [](Ref &ref, const qint64 &setlistId) -> QCoro::Task<QList<LiveSessionAuditEntry>> {
            // Watched, so a change reruns the load. An authentication state without a value counts
            // as signed out.
            const auto auth = ref.watch(authProvider).valueOrNull();
            if (!auth || !auth->isAuthenticated)
                co_return QList<LiveSessionAuditEntry>();
            // Only read, so the repository doesn't trigger a reload.
            const auto repository = ref.read(liveSetlistRepositoryProvider);
            auto listing = repository->listAuditEntries(setlistId);
            co_return co_await listing;
        },
        false);

} // namespace melodeck
