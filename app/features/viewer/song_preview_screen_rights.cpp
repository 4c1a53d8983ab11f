#include "features/library/collection_targets.h"
#include "features/library/song_providers.h"
#include "features/library/songbook_providers.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/viewer/song_preview_screen_state.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "shell/ports/setlists_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// A personal song may always be edited; an organisation song by the organisation's right,
// which counts as missing until it is known.
bool SongPreviewScreenState::canEdit() const
{
    if (!m_shownSong || !m_container)
        return false;
    const auto organization = m_shownSong->organizationId();
    if (!organization)
        return true;
    const auto policy = m_container->read(organizationAccessPolicyProvider(*organization));
    return policy.hasValue() && !policy.hasError() && policy.value().canEditSongs();
}

// A set list may be edited when it is personal, or by its organisation's right; neither
// is known while its details load.
bool SongPreviewScreenState::canEditCurrentSetlist() const
{
    if (!m_setlistId)
        return true;
    if (!m_container)
        return false;
    const auto detail = loadedValue(m_container->read(setlistDetailApiProvider(*m_setlistId)));
    if (!detail)
        return false;
    const auto organization = detail->organizationId();
    if (!organization)
        return true;
    const auto policy =
        loadedValue(m_container->read(organizationAccessPolicyProvider(*organization)));
    return policy && policy->canEditSetlists();
}

bool SongPreviewScreenState::hasSongbookTarget() const
{
    if (!m_shownSong || !m_container)
        return false;
    return hasAvailableSongbookTarget(
        loadedValue(m_container->read(editableSongbookOrganizationsProvider)),
        loadedValue(m_container->read(allAccessibleSongbooksProvider)),
        m_shownSong->organizationId());
}

// An upcoming set list of the song's library that the user may fill.
bool SongPreviewScreenState::hasSetlistTarget() const
{
    if (!m_shownSong || !m_container)
        return false;
    return hasAvailableSetlistTarget(
        loadedValue(m_container->read(editableSetlistOrganizationsProvider)),
        m_container->read(accessibleSetlistsPortProvider), m_shownSong->organizationId(),
        m_container->clock().now().date());
}

bool SongPreviewScreenState::canCopySong() const
{
    if (!m_shownSong || !m_container)
        return false;
    const auto organization = m_shownSong->organizationId();
    if (!organization)
        return true;
    const auto policy =
        loadedValue(m_container->read(organizationAccessPolicyProvider(*organization)));
    return policy && policy->canCopyOutOfOrganization();
}

QVariantList SongPreviewScreenState::copyTargetOrganizationIds() const
{
    QVariantList ids;
    if (!m_shownSong || !m_container)
        return ids;
    const auto organizations = loadedValue(m_container->read(editableSongOrganizationsProvider));
    for (const OrganizationResponse &organization :
         organizations.value_or(QList<OrganizationResponse>())) {
        if (organization.id() != m_shownSong->organizationId())
            ids.append(organization.id());
    }
    return ids;
}

// A personal song needs an organisation to go to; an organisation song can always go to
// the personal library.
bool SongPreviewScreenState::hasValidCopyTarget() const
{
    if (!canCopySong())
        return false;
    return m_shownSong->organizationId() || !copyTargetOrganizationIds().isEmpty();
}

// Every right above is watched, so the frame and the menus follow it.
void SongPreviewScreenState::watchRights()
{
    if (!m_container)
        return;
    ProviderContainer &container = *m_container;
    m_rightSubscriptions.clear();
    // Told on the next turn: a rights getter that a binding reads may rebuild a provider that
    // was invalidated, and a change told inside that binding would loop back into it.
    const auto changedTo = [this](const auto &, const auto &) { m_rightsChanged.request(); };
    m_rightSubscriptions.push_back(container.listen(editableSongOrganizationsProvider, changedTo));
    m_rightSubscriptions.push_back(
        container.listen(editableSongbookOrganizationsProvider, changedTo));
    m_rightSubscriptions.push_back(container.listen(allAccessibleSongbooksProvider, changedTo));
    m_rightSubscriptions.push_back(
        container.listen(editableSetlistOrganizationsProvider, changedTo));
    m_rightSubscriptions.push_back(container.listen(accessibleSetlistsPortProvider, changedTo));
    if (m_shownSong && m_shownSong->organizationId())
        m_rightSubscriptions.push_back(container.listen(
            organizationAccessPolicyProvider(*m_shownSong->organizationId()), changedTo));
    if (m_setlistId) {
        m_rightSubscriptions.push_back(
            container.listen(setlistDetailApiProvider(*m_setlistId), changedTo));
        const auto detail = loadedValue(container.read(setlistDetailApiProvider(*m_setlistId)));
        if (detail && detail->organizationId())
            m_rightSubscriptions.push_back(container.listen(
                organizationAccessPolicyProvider(*detail->organizationId()), changedTo));
    }
}

// The performance bar shows the neighbours' titles: the opener's records, else loaded.
QString SongPreviewScreenState::contextSongTitle(int index) const
{
    if (!isPerformanceHost() || !m_container || index < 0 || index >= contextCount())
        return QString();
    const qint64 id = m_songIdsContext->at(index);
    if (const auto found = m_initialSongsById.constFind(id); found != m_initialSongsById.constEnd())
        return found->title();
    const auto song = m_container->readIfExists(songApiProvider(id));
    return song && song->hasValue() ? song->value().title() : QString();
}

void SongPreviewScreenState::watchNeighbours()
{
    if (!isPerformanceHost() || !m_container)
        return;
    m_neighbourSubscriptions.clear();
    const int index = contextIndex();
    for (const int neighbour : {index - 1, index + 1}) {
        if (index < 0 || neighbour < 0 || neighbour >= contextCount())
            continue;
        const qint64 id = m_songIdsContext->at(neighbour);
        if (m_initialSongsById.contains(id))
            continue;
        m_neighbourSubscriptions.push_back(m_container->listen(
            songApiProvider(id), [this](const auto &, const auto &) { Q_EMIT changed(); }));
    }
}

} // namespace melodeck
