#pragma once

#include "organizations/domain/member_response.h"

namespace melodeck {

// What the signed-in user may do in one organisation: no access, the owner (everything) or
// an accepted member (the row's six flags).
struct OrganizationAccessPolicy
{
    bool isOwner = false;
    bool isMember = false;
    MemberPermissions permissions = {};

    static OrganizationAccessPolicy noAccess() { return {}; }
    static OrganizationAccessPolicy owner();
    static OrganizationAccessPolicy member(const MemberResponse &row);

    bool canEditOrganization() const { return permissions.canEditOrganization; }
    bool canEditSongs() const { return permissions.canEditSongs; }
    bool canEditSongbooks() const { return permissions.canEditSongbooks; }
    bool canEditSetlists() const { return permissions.canEditSetlists; }
    bool canInviteMembers() const { return permissions.canInviteMembers; }
    bool canCopyOutOfOrganization() const { return permissions.canCopyOutOfOrganization; }

    bool operator==(const OrganizationAccessPolicy &) const = default;
};

} // namespace melodeck
