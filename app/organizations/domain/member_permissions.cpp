/*
 * Writes the member permission flags into a JSON body that the caller has already begun.
 */
#include "organizations/domain/member_permissions.h"

namespace melodeck {

void MemberPermissions::writeTo(nlohmann::ordered_json &body) const
{
    // A new key goes to the end of an ordered_json, so the order of these lines is the order sent;
    // a key already in the body is overwritten where it stands.
    body["can_edit_organization"] = canEditOrganization;
    body["can_edit_songs"] = canEditSongs;
    body["can_edit_songbooks"] = canEditSongbooks;
    body["can_edit_setlists"] = canEditSetlists;
    body["can_invite_members"] = canInviteMembers;
    body["can_copy_out_of_organization"] = canCopyOutOfOrganization;
}

} // namespace melodeck
