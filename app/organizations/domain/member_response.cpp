/*
 * Decodes a member row from JSON, makes a copy with another status and works out the name to show.
 * The strict reading happens once, in fromJson, which fills a Fields value; the other methods only
 * read m_fields and leave the row unchanged.
 */
#include "organizations/domain/member_response.h"

#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

MemberResponse MemberResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "MemberResponse");
    // Designated initialisers must follow the declaration order of Fields and are evaluated in
    // that order, so a row with several bad keys fails on the first one listed here. A permission
    // flag that is absent reads as false, so a missing key never grants a right. Status and role
    // must be present, but any role text other than owner becomes member.
    return MemberResponse(Fields{
        .id = reader.optionalInt("id"),
        .organizationId = reader.requiredInt("organization_id"),
        .userId = reader.requiredInt("user_id"),
        .status = memberStatusFromString(reader.requiredText("status")),
        .role = organizationRoleFromString(reader.requiredText("role")),
        .joinedAt = reader.optionalDateTime("joined_at"),
        .email = reader.optionalText("email"),
        .firstName = reader.optionalText("first_name"),
        .lastName = reader.optionalText("last_name"),
        .profilePhotoUrl = reader.optionalText("profile_photo_url"),
        .appThemeIndex = reader.optionalText("app_theme_index"),
        .permissions =
            {
                .canEditOrganization = reader.optionalBool("can_edit_organization", false),
                .canEditSongs = reader.optionalBool("can_edit_songs", false),
                .canEditSongbooks = reader.optionalBool("can_edit_songbooks", false),
                .canEditSetlists = reader.optionalBool("can_edit_setlists", false),
                .canInviteMembers = reader.optionalBool("can_invite_members", false),
                .canCopyOutOfOrganization =
                    reader.optionalBool("can_copy_out_of_organization", false),
            },
    });
}

MemberResponse MemberResponse::withStatus(MemberStatus status) const
{
    // Copies the whole row first, so the role, permissions and names carry over and only the
    // status differs.
    Fields fields = m_fields;
    fields.status = status;
    return MemberResponse(std::move(fields));
}

QString MemberResponse::displayName() const
{
    // The outer trim removes the joining space when one name is missing: " Ana " with no last name
    // gives "Ana " and then "Ana". With both missing, only the space is left and the result is
    // empty.
    const QString joined = (m_fields.firstName.value_or(QString()).trimmed() + u' ' +
                            m_fields.lastName.value_or(QString()).trimmed())
                               .trimmed();
    if (!joined.isEmpty())
        return joined;
    // Only an absent e-mail gives "Unknown"; an empty stored one is returned as it is.
    return m_fields.email.value_or(u"Unknown"_s);
}

} // namespace melodeck
