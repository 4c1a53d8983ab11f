/*
 * Loads one set list through the repository and offers it as a notifier family keyed by the set
 * list's id, so different ids load separately.
 */
#include "features/setlists/setlist_providers.h"

#include "features/setlists/setlist_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<SetlistDetailResponse> SetlistDetailNotifier::build()
{
    std::shared_ptr<SetlistRepository> repository = ref().read(setlistRepositoryProvider);
    co_return co_await repository->getSetlist(m_setlistId);
}

const NotifierFamily<qint64, SetlistDetailNotifier> setlistDetailApiProvider =
    makeNotifierFamily<qint64, SetlistDetailNotifier>(u"setlistDetailApiProvider"_s, false);

} // namespace melodeck
