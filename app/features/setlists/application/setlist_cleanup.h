#pragma once

#include "organizations/ports/setlist_cleanup_port.h"

namespace melodeck {

class ProviderContainer;

// The set lists' part of the organisation access cleanup: it reads only what is loaded, so
// collecting ids sends no request.
class SetlistCleanup final : public SetlistCleanupPort
{
public:
    explicit SetlistCleanup(ProviderContainer &container) : m_container(container) {}

    QList<qint64> cachedSetlistIds(qint64 organizationId) override;
    QList<qint64> cachedVenueIds(qint64 organizationId) override;
    QList<qint64> cachedSongIdsOfSetlists(const QList<qint64> &setlistIds) override;
    void removeCachedSetlistsByOrganization(qint64 organizationId) override;
    void revokeSetlistChat(qint64 setlistId) override;
    void invalidateSetlist(qint64 setlistId) override;
    void invalidateVenues(const QList<qint64> &venueIds) override;
    void refreshSetlistsSilently() override;
    void invalidateSetlistLists() override;

private:
    ProviderContainer &m_container;
};

// What a song change makes stale, in this order: the set-list list, every detail, every set's
// resolved songs and every song count.
void invalidateSetlistViews(ProviderContainer &container);

} // namespace melodeck
