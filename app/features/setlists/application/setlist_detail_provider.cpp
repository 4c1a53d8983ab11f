/*
 * Loads one set list's detail for the signed-in session and offers a forced reload of it. The
 * build first waits for the session, then ties itself to the sign-in state, and only then asks the
 * repository.
 */
#include "features/setlists/application/setlist_detail_provider.h"

#include "core/state_error.h"
#include "features/auth/application/auth_notifier.h"
#include "features/library/library_session.h"
#include "features/setlists/data/setlist_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<SetlistDetailResponse> SetlistDetailNotifier::build()
{
    // Taken before the first suspension: the notifier can be disposed while the session is
    // awaited, and after that neither ref() nor m_setlistId may be touched.
    auto alive = aliveGuard();
    ProviderContainer *container = &ref().container();
    const AuthState session = co_await currentSession(*container);
    if (!alive)
        throw StateError("The set list was disposed while loading");
    // Another session reloads every loaded detail.
    ref().watch(authProvider);
    if (!session.isAuthenticated)
        throw StateError("Not authenticated");
    std::shared_ptr<SetlistRepository> repository = ref().read(setlistRepositoryProvider);
    co_return co_await repository->getSetlist(m_setlistId);
}

const NotifierFamily<qint64, SetlistDetailNotifier> setlistDetailApiProvider =
    makeNotifierFamily<qint64, SetlistDetailNotifier>(u"setlistDetailApiProvider"_s, false);

QCoro::Task<SetlistDetailResponse> reloadSetlistDetail(ProviderContainer &container,
                                                       qint64 setlistId)
{
    // Must precede the future() call, which would otherwise hand back the result already loaded.
    // The container has to outlive the awaited task, as it is held by reference.
    container.invalidate(setlistDetailApiProvider(setlistId));
    co_return co_await container.notifier(setlistDetailApiProvider(setlistId)).future();
}

} // namespace melodeck
