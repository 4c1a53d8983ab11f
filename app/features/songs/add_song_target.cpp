/*
 * Two functions without state, working over the organisations the user may create songs in: one
 * turns the library's scope into a starting target, the other turns a target into the selector's
 * text. No target and a target without an organisation are different answers.
 */
#include "features/songs/add_song_target.h"

#include "localization/translator.h"
#include "models/api/organization_lookup.h"
#include "organizations/application/workspace_scope_preferences.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<SongImportTarget>
initialAddSongTarget(const QList<OrganizationResponse> &editableOrganizations,
                     std::optional<qint64> libraryScope)
{
    if (!libraryScope) {
        if (editableOrganizations.isEmpty())
            return SongImportTarget{};
        return std::nullopt;
    }
    if (*libraryScope == personalWorkspaceScope)
        return SongImportTarget{};
    // With organisations 3 and 7, a scope of 7 gives target 7 and a scope of 9 gives none.
    if (findOrganization(editableOrganizations, *libraryScope))
        return SongImportTarget{*libraryScope};
    return std::nullopt;
}

QString addSongTargetLabel(const std::optional<SongImportTarget> &target,
                           const QList<OrganizationResponse> &editableOrganizations)
{
    if (!target)
        return Tr::t(u"common.select"_s);
    if (!target->organizationId)
        return Tr::t(u"common.personal"_s);
    if (const auto *organization = findOrganization(editableOrganizations, *target->organizationId))
        return organization->name();
    // A target whose organisation is not in the list reads as if nothing were chosen.
    return Tr::t(u"common.select"_s);
}

} // namespace melodeck
