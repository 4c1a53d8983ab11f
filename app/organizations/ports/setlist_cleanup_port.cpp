/*
 * Supplies the inert default port: queries answer with empty lists and commands return without
 * effect, so a caller can run its whole cleanup sequence before a real implementation is
 * installed.
 */
#include "organizations/ports/setlist_cleanup_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QList<qint64> SetlistCleanupPort::cachedSetlistIds(qint64)
{
    return {};
}

QList<qint64> SetlistCleanupPort::cachedVenueIds(qint64)
{
    return {};
}

QList<qint64> SetlistCleanupPort::cachedSongIdsOfSetlists(const QList<qint64> &)
{
    return {};
}

void SetlistCleanupPort::removeCachedSetlistsByOrganization(qint64) {}
void SetlistCleanupPort::revokeSetlistChat(qint64) {}
void SetlistCleanupPort::invalidateSetlist(qint64) {}
void SetlistCleanupPort::invalidateVenues(const QList<qint64> &) {}
void SetlistCleanupPort::refreshSetlistsSilently() {}
void SetlistCleanupPort::invalidateSetlistLists() {}

// The value type is a shared pointer to the base class, so an override can return a derived port
// and callers reach it through virtual calls.
const Provider<std::shared_ptr<SetlistCleanupPort>> setlistCleanupPortProvider{
    u"setlistCleanupPortProvider"_s, [](Ref &) { return std::make_shared<SetlistCleanupPort>(); }};

} // namespace melodeck
