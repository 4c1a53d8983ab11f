#include "features/viewer/song_preview_screen_rights.h"

#include "features/library/collection_targets.h"
#include "features/library/songbook_providers.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/viewer/song_preview_screen_state.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "shell/ports/setlists_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongPreviewScreenRights::SongPreviewScreenRights(SongPreviewScreenState &screen)
    : QObject(&screen), m_screen(screen), m_changed(this, [this] { Q_EMIT m_screen.changed(); })
{
    connect(&screen, &SongPreviewScreenState::changed, this, &SongPreviewScreenRights::changed);
}

// A personal song may always be edited; an organisation song by the organisation's right,
// which counts as missing until it is known.
bool SongPreviewScreenRights::canEdit() const
{
    const std::optional<SongResponse> &shown = m_screen.shownSong();
    ProviderContainer *container = m_screen.container();
    if (!shown || !container)
        return false;
    const auto organization = shown->organizationId();
    if (!organization)
        return true;
    const auto policy = container->read(organizationAccessPolicyProvider(*organization));
    return policy.hasValue() && !policy.hasError() && policy.value().canEditSongs();
}

// A set list may be edited when it is personal, or by its organisation's right; neither
// is known while its details load.
bool SongPreviewScreenRights::canEditCurrentSetlist() const
{
    ProviderContainer *container = m_screen.container();
    const std::optional<qint64> setlistId = m_screen.setlistId();
    if (!setlistId)
        return true;
    if (!container)
        return false;
    const auto detail = loadedValue(container->read(setlistDetailApiProvider(*setlistId)));
    if (!detail)
        return false;
    const auto organization = detail->organizationId();
    if (!organization)
        return true;
    const auto policy =
        loadedValue(container->read(organizationAccessPolicyProvider(*organization)));
    return policy && policy->canEditSetlists();
}

bool SongPreviewScreenRights::hasSongbookTarget() const
{
    const std::optional<SongResponse> &shown = m_screen.shownSong();
    ProviderContainer *container = m_screen.container();
    if (!shown || !container)
        return false;
    return hasAvailableSongbookTarget(
        loadedValue(container->read(editableSongbookOrganizationsProvider)),
        loadedValue(container->read(allAccessibleSongbooksProvider)), shown->organizationId());
}

// An upcoming set list of the song's library that the user may fill.
bool SongPreviewScreenRights::hasSetlistTarget() const
{
    const std::optional<SongResponse> &shown = m_screen.shownSong();
    ProviderContainer *container = m_screen.container();
    if (!shown || !container)
        return false;
    return hasAvailableSetlistTarget(
        loadedValue(container->read(editableSetlistOrganizationsProvider)),
        container->read(accessibleSetlistsPortProvider), shown->organizationId(),
        container->clock().now().date());
}

bool SongPreviewScreenRights::canCopySong() const
{
    const std::optional<SongResponse> &shown = m_screen.shownSong();
    ProviderContainer *container = m_screen.container();
    if (!shown || !container)
        return false;
    const auto organization = shown->organizationId();
    if (!organization)
        return true;
    const auto policy =
        loadedValue(container->read(organizationAccessPolicyProvider(*organization)));
    return policy && policy->canCopyOutOfOrganization();
}

QVariantList SongPreviewScreenRights::copyTargetOrganizationIds() const
{
    const std::optional<SongResponse> &shown = m_screen.shownSong();
    ProviderContainer *container = m_screen.container();
    QVariantList ids;
    if (!shown || !container)
        return ids;
    const auto organizations = loadedValue(container->read(editableSongOrganizationsProvider));
    for (const OrganizationResponse &organization :
         organizations.value_or(QList<OrganizationResponse>())) {
        if (organization.id() != shown->organizationId())
            ids.append(organization.id());
    }
    return ids;
}

// A personal song needs an organisation to go to; an organisation song can always go to
// the personal library.
bool SongPreviewScreenRights::hasValidCopyTarget() const
{
    if (!canCopySong())
        return false;
    return m_screen.shownSong()->organizationId() || !copyTargetOrganizationIds().isEmpty();
}

// Every right above is watched, so the frame and the menus follow it.
void SongPreviewScreenRights::watch()
{
    ProviderContainer *registry = m_screen.container();
    if (!registry)
        return;
    ProviderContainer &container = *registry;
    const std::optional<SongResponse> &shown = m_screen.shownSong();
    const std::optional<qint64> setlistId = m_screen.setlistId();
    m_subscriptions.clear();
    // Told on the next turn: a rights getter that a binding reads may rebuild a provider that
    // was invalidated, and a change told inside that binding would loop back into it.
    const auto changedTo = [this](const auto &, const auto &) { m_changed.request(); };
    m_subscriptions.push_back(container.listen(editableSongOrganizationsProvider, changedTo));
    m_subscriptions.push_back(container.listen(editableSongbookOrganizationsProvider, changedTo));
    m_subscriptions.push_back(container.listen(allAccessibleSongbooksProvider, changedTo));
    m_subscriptions.push_back(container.listen(editableSetlistOrganizationsProvider, changedTo));
    m_subscriptions.push_back(container.listen(accessibleSetlistsPortProvider, changedTo));
    if (shown && shown->organizationId())
        m_subscriptions.push_back(container.listen(
            organizationAccessPolicyProvider(*shown->organizationId()), changedTo));
    if (setlistId) {
        m_subscriptions.push_back(
            container.listen(setlistDetailApiProvider(*setlistId), changedTo));
        const auto detail = loadedValue(container.read(setlistDetailApiProvider(*setlistId)));
        if (detail && detail->organizationId())
            m_subscriptions.push_back(container.listen(
                organizationAccessPolicyProvider(*detail->organizationId()), changedTo));
    }
}

} // namespace melodeck
