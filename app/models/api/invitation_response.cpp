/*
 * Maps an invitation's JSON onto Fields with one reader call for each field. The calls follow the
 * order in which the struct declares its members, as C++ requires of designated initialisers.
 */
#include "models/api/invitation_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

InvitationResponse InvitationResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "InvitationResponse");
    // A permission the service leaves out reads as false, so it grants nothing. The status must be
    // present as a text before memberStatusFromString turns it into the enum value.
    return InvitationResponse({
        .id = reader.requiredInt("id"),
        .organizationId = reader.requiredInt("organization_id"),
        .organizationName = reader.requiredText("organization_name"),
        .organizationImageUrl = reader.optionalText("organization_image_url"),
        .userId = reader.requiredInt("user_id"),
        .email = reader.optionalText("email"),
        .status = memberStatusFromString(reader.requiredText("status")),
        .joinedAt = reader.optionalDateTime("joined_at"),
        .canEditOrganization = reader.optionalBool("can_edit_organization", false),
        .canEditSongs = reader.optionalBool("can_edit_songs", false),
        .canEditSongbooks = reader.optionalBool("can_edit_songbooks", false),
        .canEditSetlists = reader.optionalBool("can_edit_setlists", false),
        .canInviteMembers = reader.optionalBool("can_invite_members", false),
        .canCopyOutOfOrganization = reader.optionalBool("can_copy_out_of_organization", false),
    });
}

} // namespace melodeck
