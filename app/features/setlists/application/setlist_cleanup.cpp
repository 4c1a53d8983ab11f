/*
 * Carries out the set lists' share of an access cleanup by acting on providers in the container;
 * it holds no data of its own. The collecting methods gather ids from what is already loaded, and
 * the others drop, revoke or invalidate cached state. Ids have to be collected before the matching
 * removals and invalidations, since afterwards the caches they are read from may no longer hold
 * them.
 */
#include "features/setlists/application/setlist_cleanup.h"

#include "features/setlists/application/resolved_setlist_songs.h"
#include "features/setlists/application/setlist_chat_access_revocations.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_notifier.h"
#include "features/setlists/application/setlist_song_count.h"
#include "features/setlists/application/setlists_notifier.h"
#include "organizations/application/organization_venues.h"

namespace melodeck {

// The check comes first because asking for the notifier would otherwise bring the list into being;
// an unloaded list gives an empty result.
QList<qint64> SetlistCleanup::cachedSetlistIds(qint64 organizationId)
{
    if (!m_container.exists(setlistsApiProvider))
        return {};
    return m_container.notifier(setlistsApiProvider).cachedSetlistIds(organizationId);
}

QList<qint64> SetlistCleanup::cachedVenueIds(qint64 organizationId)
{
    QList<qint64> ids;
    if (!m_container.exists(venuesApiProvider))
        return ids;
    // Venues that exist but have no value yet count as none, so the result is empty rather than an
    // error.
    const auto venues = m_container.read(venuesApiProvider).valueOrNull();
    for (const VenueResponse &venue : venues.value_or(QList<VenueResponse>())) {
        if (venue.organizationId() == organizationId)
            ids.append(venue.id());
    }
    return ids;
}

// Ids come in order of first appearance and without repeats: sets holding songs 5, 7 and 7, 9 give
// 5, 7, 9. Set lists whose detail isn't loaded are skipped, so the result can be incomplete.
QList<qint64> SetlistCleanup::cachedSongIdsOfSetlists(const QList<qint64> &setlistIds)
{
    QList<qint64> songIds;
    for (const qint64 setlistId : setlistIds) {
        const auto &detail = setlistDetailApiProvider(setlistId);
        if (!m_container.exists(detail))
            continue;
        const auto loaded = m_container.read(detail).valueOrNull();
        for (const SetlistSongResponse &entry :
             loaded ? loaded->songs() : QList<SetlistSongResponse>()) {
            if (!songIds.contains(entry.songId()))
                songIds.append(entry.songId());
        }
    }
    return songIds;
}

void SetlistCleanup::removeCachedSetlistsByOrganization(qint64 organizationId)
{
    if (m_container.exists(setlistsApiProvider))
        m_container.notifier(setlistsApiProvider)
            .removeCachedSetlistsByOrganization(organizationId);
}

// Has no existence check, unlike the neighbouring methods: the revocation must be recorded even if
// nothing has used that state before.
void SetlistCleanup::revokeSetlistChat(qint64 setlistId)
{
    m_container.notifier(setlistChatAccessRevocationProvider).revoke(setlistId);
}

// Drops the detail, the song selection and the resolved songs together, so none of them outlives
// the others with data of the old set.
void SetlistCleanup::invalidateSetlist(qint64 setlistId)
{
    m_container.invalidate(setlistDetailApiProvider(setlistId));
    m_container.invalidate(setlistNotifierProvider(setlistId));
    m_container.invalidate(resolvedSetlistSongsProvider(setlistId));
}

void SetlistCleanup::invalidateVenues(const QList<qint64> &venueIds)
{
    m_container.invalidate(venuesApiProvider);
    for (const qint64 venueId : venueIds)
        m_container.invalidate(venueApiProvider(venueId));
}

void SetlistCleanup::refreshSetlistsSilently()
{
    // Nothing loaded yet: the list loads fresh when first shown.
    if (m_container.exists(setlistsApiProvider))
        m_container.notifier(setlistsApiProvider).refreshSilently();
}

// Covers the list and every detail, but names neither the resolved songs nor the song counts;
// invalidateSetlistViews includes those as well.
void SetlistCleanup::invalidateSetlistLists()
{
    m_container.invalidate(setlistsApiProvider);
    m_container.invalidateFamily(&setlistDetailApiProvider);
}

void invalidateSetlistViews(ProviderContainer &container)
{
    container.invalidate(setlistsApiProvider);
    container.invalidateFamily(&setlistDetailApiProvider);
    container.invalidateFamily(&resolvedSetlistSongsProvider);
    container.invalidateFamily(&setlistSongCountApiProvider);
}

} // namespace melodeck
