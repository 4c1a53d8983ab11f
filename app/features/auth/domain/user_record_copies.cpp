/*
 * Makes changed copies of user and invitation records by building new ones field by field. A field
 * added to either record has to be listed here as well, or the copy silently gets its default
 * value.
 */
#include "features/auth/domain/user_record_copies.h"

namespace melodeck {

UserResponse preserveCurrentAppSettings(const UserResponse &reply, const UserResponse &current)
{
    // Settings in the reply win, even when they differ from the current ones; the copy is needed
    // only when the reply has none and the current record does.
    if (reply.appSettings() || !current.appSettings())
        return reply;
    return UserResponse({
        .id = reply.id(),
        .email = reply.email(),
        .firstName = reply.firstName(),
        .lastName = reply.lastName(),
        .profilePhotoUrl = reply.profilePhotoUrl(),
        .languageCode = reply.languageCode(),
        .appSettings = current.appSettings(),
        .admin = reply.admin(),
    });
}

InvitationResponse invitationWithStatus(const InvitationResponse &invitation, MemberStatus status,
                                        const QDateTime &changedAt)
{
    // Everything but the status and joinedAt is carried over. The time of the change goes into
    // joinedAt whatever the new status is, replacing the earlier value.
    return InvitationResponse({
        .id = invitation.id(),
        .organizationId = invitation.organizationId(),
        .organizationName = invitation.organizationName(),
        .organizationImageUrl = invitation.organizationImageUrl(),
        .userId = invitation.userId(),
        .email = invitation.email(),
        .status = status,
        .joinedAt = changedAt,
        .canEditOrganization = invitation.canEditOrganization(),
        .canEditSongs = invitation.canEditSongs(),
        .canEditSongbooks = invitation.canEditSongbooks(),
        .canEditSetlists = invitation.canEditSetlists(),
        .canInviteMembers = invitation.canInviteMembers(),
        .canCopyOutOfOrganization = invitation.canCopyOutOfOrganization(),
    });
}

} // namespace melodeck
