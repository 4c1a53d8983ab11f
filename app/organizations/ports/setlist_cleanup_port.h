#pragma once

#include "registry/provider.h"

#include <QList>

#include <memory>

namespace melodeck {

// What the organisation access cleanup asks of the set lists' caches and venues. The set-list
// subsystem overrides setlistCleanupPortProvider with its own; until then nothing of it is
// cached, so the default finds no ids and has nothing to drop.
class SetlistCleanupPort
{
public:
    virtual ~SetlistCleanupPort() = default;

    // The organisation's set lists in the cached set-list list, in list order.
    virtual QList<qint64> cachedSetlistIds(qint64 organizationId);
    // The organisation's venues in the cached list of every venue.
    virtual QList<qint64> cachedVenueIds(qint64 organizationId);
    // The songs of the cached details of those set lists.
    virtual QList<qint64> cachedSongIdsOfSetlists(const QList<qint64> &setlistIds);
    virtual void removeCachedSetlistsByOrganization(qint64 organizationId);
    // Marks the set list's chat as revoked.
    virtual void revokeSetlistChat(qint64 setlistId);
    // The set list's detail, state holder and resolved songs.
    virtual void invalidateSetlist(qint64 setlistId);
    // The list of every venue, then each of these venues.
    virtual void invalidateVenues(const QList<qint64> &venueIds);
    // Starts a reload of the set-list list without a loading state; does not wait.
    virtual void refreshSetlistsSilently();
    // The set-list list and every set-list detail.
    virtual void invalidateSetlistLists();
};

extern const Provider<std::shared_ptr<SetlistCleanupPort>> setlistCleanupPortProvider;

} // namespace melodeck
