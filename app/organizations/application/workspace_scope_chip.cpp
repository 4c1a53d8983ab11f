/*
 * Maps a scope to the chip's label, kind and logo, taking the cases without an organisation first.
 */
#include "organizations/application/workspace_scope_chip.h"

#include "localization/translator.h"
#include "models/api/organization_lookup.h"
#include "organizations/application/workspace_scope_preferences.h"

using namespace Qt::StringLiterals;

namespace melodeck {

WorkspaceScopeChip workspaceScopeChip(std::optional<qint64> scope,
                                      const QList<OrganizationResponse> &organizations,
                                      const QString &allLabel)
{
    if (!scope)
        return {allLabel, u"all"_s, {}};
    // Tested before the lookup, since -1 is a marker and not an organisation's id.
    if (*scope == personalWorkspaceScope)
        return {Tr::t(u"common.personal"_s), u"personal"_s, {}};
    const OrganizationResponse *organization = findOrganization(organizations, *scope);
    // An id missing from the list, as when the list is empty, keeps the organisation kind under
    // the general label.
    if (!organization)
        return {allLabel, u"organization"_s, {}};
    return {organization->name(), u"organization"_s, organization->imageUrl().value_or(QString())};
}

} // namespace melodeck
