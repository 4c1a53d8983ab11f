/*
 * Maps each showing scope to its set-list id and publishes the distinct ids as state, rebuilt
 * after a change to the map.
 */
#include "features/setlists/application/active_setlist_detail_ids.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ActiveSetlistDetailIdsNotifier::ActiveSetlistDetailIdsNotifier(Ref &ref) : Notifier(ref, {}) {}

void ActiveSetlistDetailIdsNotifier::show(const void *scope, qint64 setlistId)
{
    const auto found = m_idsByScope.constFind(scope);
    if (found != m_idsByScope.cend() && *found == setlistId)
        return;
    // Replaces the scope's earlier id: moving from 5 to 8 drops 5 unless another scope shows it.
    // The pointer is only a key and is not dereferenced.
    m_idsByScope.insert(scope, setlistId);
    publishIds();
}

void ActiveSetlistDetailIdsNotifier::hide(const void *scope)
{
    if (m_idsByScope.remove(scope) > 0)
        publishIds();
}

void ActiveSetlistDetailIdsNotifier::publishIds()
{
    QSet<qint64> ids;
    for (const qint64 id : std::as_const(m_idsByScope))
        ids.insert(id);
    setState(std::move(ids));
}

const NotifierProvider<ActiveSetlistDetailIdsNotifier> activeSetlistDetailIdsProvider{
    u"activeSetlistDetailIdsProvider"_s};

} // namespace melodeck
