/*
 * Enters the organisation providers into the catalogue from which QML obtains its holders. Each is
 * registered under a string equal to its C++ name, either as a single provider or as a family.
 */
#include "organizations/application/organizations_qml_holders.h"

#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/application/organizations_notifier.h"
#include "registry/qml_holder.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// Screens refer to these strings, so changing one here breaks them at run time, with no compile
// error.
void registerOrganizationsQmlHolders()
{
    QmlHolderCatalog::addProvider(u"organizationsApiProvider"_s, organizationsApiProvider);
    // A family has a separate holder for each key, so QML has to name a key along with the
    // provider; the entries added with addProvider need none.
    QmlHolderCatalog::addFamily(u"organizationMembersApiProvider"_s,
                                organizationMembersApiProvider);
    QmlHolderCatalog::addFamily(u"organizationAccessPolicyProvider"_s,
                                organizationAccessPolicyProvider);
    QmlHolderCatalog::addProvider(u"accessibleOrganizationsProvider"_s,
                                  accessibleOrganizationsProvider);
    QmlHolderCatalog::addProvider(u"editableSongOrganizationsProvider"_s,
                                  editableSongOrganizationsProvider);
    QmlHolderCatalog::addProvider(u"editableSongbookOrganizationsProvider"_s,
                                  editableSongbookOrganizationsProvider);
    QmlHolderCatalog::addProvider(u"editableSetlistOrganizationsProvider"_s,
                                  editableSetlistOrganizationsProvider);
    QmlHolderCatalog::addProvider(u"organizationAccessLossProvider"_s,
                                  organizationAccessLossProvider);
    QmlHolderCatalog::addProvider(u"organizationExitNavigationProvider"_s,
                                  organizationExitNavigationProvider);
}

} // namespace melodeck
