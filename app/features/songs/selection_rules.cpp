/*
 * Works out where a selection of songs may be copied, starting from a map of each selected song to
 * its library. selectedSongOrganizationsForAction builds that map and the other functions judge
 * it; an absent map means that nothing is selected or some owner is unknown. Nothing is kept
 * between calls.
 */
#include "features/songs/selection_rules.h"

namespace melodeck {

std::optional<SelectionOrganizations>
selectedSongOrganizationsForAction(const AllSongsState &state, const QList<SongResponse> &listed)
{
    if (state.selectedSongIds.isEmpty())
        return std::nullopt;
    SelectionOrganizations map;
    bool complete = true;
    for (const qint64 id : state.selectedSongIds) {
        const auto found = state.selectedSongOrganizationIds.constFind(id);
        if (found == state.selectedSongOrganizationIds.cend()) {
            // One missing id rejects everything gathered so far, so the result never mixes the two
            // sources.
            complete = false;
            break;
        }
        map.insert(id, *found);
    }
    if (complete)
        return map;
    QHash<qint64, std::optional<qint64>> listedOrganizations;
    // A song listed twice counts with its last entry.
    for (const SongResponse &song : listed)
        listedOrganizations.insert(song.id(), song.organizationId());
    map.clear();
    for (const qint64 id : state.selectedSongIds) {
        const auto found = listedOrganizations.constFind(id);
        if (found == listedOrganizations.cend())
            return std::nullopt;
        map.insert(id, *found);
    }
    return map;
}

SelectionContext selectedCollectionContext(const std::optional<SelectionOrganizations> &map)
{
    if (!map || map->isEmpty())
        return {};
    // Optionals are compared as a whole, so an all-personal selection gives {true, none}, which
    // differs from the unknown {false, none}.
    const std::optional<qint64> first = map->cbegin().value();
    for (const auto &organization : *map) {
        if (organization != first)
            return {};
    }
    return {true, first};
}

bool allowPersonalCopyTarget(const SelectionOrganizations &map)
{
    for (const auto &organization : map) {
        if (!organization)
            return false;
    }
    // An empty map passes the loop above and is refused here.
    return !map.isEmpty();
}

QList<qint64> validOrganizationCopyTargets(const SelectionOrganizations &map,
                                           const QList<qint64> &editableOrganizationIds)
{
    QSet<qint64> owners;
    for (const auto &organization : map) {
        if (organization)
            owners.insert(*organization);
    }
    QList<qint64> targets;
    // With owners 3 and 5 and editable 3, 5 and 8, only 8 is left; the given order is kept.
    for (const qint64 id : editableOrganizationIds) {
        if (!owners.contains(id))
            targets.append(id);
    }
    return targets;
}

bool hasValidCopyTargetForSelection(const std::optional<SelectionOrganizations> &map,
                                    const CopyOutRule &canCopyOut,
                                    const QList<qint64> &editableOrganizationIds)
{
    if (!map || map->isEmpty())
        return false;
    // Personal songs never reach the rule, and a single refusal blocks the whole selection.
    for (const auto &organization : *map) {
        if (organization && !canCopyOut(*organization))
            return false;
    }
    return allowPersonalCopyTarget(*map) ||
           !validOrganizationCopyTargets(*map, editableOrganizationIds).isEmpty();
}

} // namespace melodeck
