/*
 * Reads a role from text and prints it by name.
 */
#include "organizations/domain/organization_role.h"

using namespace Qt::StringLiterals;

namespace melodeck {

OrganizationRole organizationRoleFromString(const QString &text)
{
    // Only the letter case is ignored, not spaces: "Owner" gives owner, " owner" gives member, the
    // role with fewer rights.
    return text.toUpper() == "OWNER"_L1 ? OrganizationRole::owner : OrganizationRole::member;
}

QString printedName(OrganizationRole role)
{
    return role == OrganizationRole::owner ? u"OrganizationRole.owner"_s
                                           : u"OrganizationRole.member"_s;
}

} // namespace melodeck
