/*
 * Answers which bulk actions a song selection allows and starts those actions. The can...
 * functions combine the selection's state and listed songs with values read from the provider
 * container, and return a plain bool. The other functions hand the selected ids, the view and a
 * completion callback to the library's shared flows. Both sides derive the songs' organisations
 * through selectedSongOrganizationsForAction, so a button's state and the action behind it start
 * from the same data.
 */
#include "features/songs/songs_selection_actions.h"

#include "features/library/bulk_song_copy_flow.h"
#include "features/library/collection_targets.h"
#include "features/library/library_view_host.h"
#include "features/library/song_actions_helper.h"
#include "features/library/songbook_providers.h"
#include "features/songs/selection_rules.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"
#include "registry/provider_container.h"
#include "shell/ports/setlists_port.h"

#include <QPointer>

namespace melodeck {

namespace {

SelectionContext collectionContext(const SongsSelection &selection)
{
    return selectedCollectionContext(
        selectedSongOrganizationsForAction(selection.state, selection.listed));
}

SongCollectionOptions collectionOptions(const SongsSelection &selection)
{
    // The id travels with its known flag, so the helper can tell a library that was worked out
    // from one that was not.
    const SelectionContext context = collectionContext(selection);
    return {.compatibleOrganizationId = context.organizationId,
            .hasKnownCompatibleOrganizationId = context.known};
}

// Songs of one library whose collection may take them.
bool collectable(const SongsSelection &selection)
{
    // The cheap checks come first: while select-all is still running or nothing is selected, the
    // organisations are not worked out at all.
    return !selection.state.isSelectingAll && !selection.state.selectedSongIds.isEmpty() &&
           collectionContext(selection).known;
}

} // namespace

bool canAddSelectionToSongbook(const SongsSelection &selection)
{
    return collectable(selection) &&
           hasAvailableSongbookTarget(
               loadedValue(selection.container.read(editableSongbookOrganizationsProvider)),
               loadedValue(selection.container.read(allAccessibleSongbooksProvider)),
               collectionContext(selection).organizationId);
}

bool canAddSelectionToSetlist(const SongsSelection &selection)
{
    // The day comes from the container's clock rather than the system's, so the answer follows
    // whatever clock the container was given and may change with the date.
    return collectable(selection) &&
           hasAvailableSetlistTarget(
               loadedValue(selection.container.read(editableSetlistOrganizationsProvider)),
               selection.container.read(accessibleSetlistsPortProvider),
               collectionContext(selection).organizationId,
               selection.container.clock().now().date());
}

bool canCopySelection(const SongsSelection &selection)
{
    if (selection.state.isSelectingAll)
        return false;
    QPointer<ProviderContainer> container = &selection.container;
    const CopyOutRule copyOut = [container](qint64 organizationId) {
        // A policy that has not loaded counts as a refusal, so copying out of that organisation
        // stays off until its policy is there.
        const auto policy =
            loadedValue(container->read(organizationAccessPolicyProvider(organizationId)));
        return policy && policy->canCopyOutOfOrganization();
    };
    return hasValidCopyTargetForSelection(
        selectedSongOrganizationsForAction(selection.state, selection.listed), copyOut,
        editableSongOrganizationIds(selection.container));
}

// Gives an empty list while the editable organisations are not loaded, so callers then see no
// organisation to copy into.
QList<qint64> editableSongOrganizationIds(ProviderContainer &container)
{
    QList<qint64> ids;
    const auto editable = loadedValue(container.read(editableSongOrganizationsProvider));
    for (const OrganizationResponse &organization :
         editable.value_or(QList<OrganizationResponse>()))
        ids.append(organization.id());
    return ids;
}

void addSelectionToSetlist(const SongsSelection &selection, LibraryViewHost &view,
                           std::function<void()> done)
{
    SongActionsHelper::addToSetlist(view, std::move(done), selection.state.selectedSongIds,
                                    collectionOptions(selection));
}

void moveSelectionToSongbook(const SongsSelection &selection, LibraryViewHost &view,
                             std::function<void()> done)
{
    SongActionsHelper::moveSongs(view, std::move(done), selection.state.selectedSongIds,
                                 collectionOptions(selection));
}

void copySelection(const SongsSelection &selection, LibraryViewHost &view,
                   std::function<void()> done)
{
    // Organisations that could not be determined become an empty map here, whereas
    // canCopySelection passes the undetermined result on. The copy-out policies are asked only
    // there, not in this function.
    const SelectionOrganizations map =
        selectedSongOrganizationsForAction(selection.state, selection.listed)
            .value_or(SelectionOrganizations());
    const QList<qint64> targets =
        validOrganizationCopyTargets(map, editableSongOrganizationIds(selection.container));
    QList<OrganizationResponse> organizations;
    const auto editable = loadedValue(selection.container.read(editableSongOrganizationsProvider));
    for (const OrganizationResponse &organization :
         editable.value_or(QList<OrganizationResponse>())) {
        // Turns the target ids back into full organisations, in the provider's order: with 3, 5
        // and 7 editable and targets 7 and 3, the flow is offered 3, then 7.
        if (targets.contains(organization.id()))
            organizations.append(organization);
    }
    // The personal library has no entry in the organisation list, so whether it may be a target is
    // passed separately.
    copySongsWithReview(view, selection.state.selectedSongIds, allowPersonalCopyTarget(map),
                        organizations, std::move(done));
}

} // namespace melodeck
