#pragma once

#include <QString>

namespace melodeck {

// A member row's role in its organisation.
enum class OrganizationRole { owner, member };

// "OWNER" in any letter case is the owner; every other text, an empty one included, a member.
OrganizationRole organizationRoleFromString(const QString &text);
// "OrganizationRole.owner" or "OrganizationRole.member".
QString printedName(OrganizationRole role);

} // namespace melodeck
