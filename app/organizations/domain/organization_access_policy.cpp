/*
 * Builds the owner's policy and the policy of a member row.
 */
#include "organizations/domain/organization_access_policy.h"

namespace melodeck {

OrganizationAccessPolicy OrganizationAccessPolicy::owner()
{
    // The flags are set by position, so a flag added to MemberPermissions stays false for owners
    // until this list grows too.
    return {.isOwner = true, .isMember = true, .permissions = {true, true, true, true, true, true}};
}

OrganizationAccessPolicy OrganizationAccessPolicy::member(const MemberResponse &row)
{
    // The row's status and role are not consulted; the caller must pass an accepted row.
    return {.isOwner = false, .isMember = true, .permissions = row.permissions()};
}

} // namespace melodeck
