#pragma once

#include "models/api/invitation_response.h"
#include "models/api/user_response.h"

namespace melodeck {

// `reply`, carrying the app settings of `current` when the reply has none and `current` has some.
UserResponse preserveCurrentAppSettings(const UserResponse &reply, const UserResponse &current);

// `invitation` with a new status and the time of that change.
InvitationResponse invitationWithStatus(const InvitationResponse &invitation, MemberStatus status,
                                        const QDateTime &changedAt);

} // namespace melodeck
