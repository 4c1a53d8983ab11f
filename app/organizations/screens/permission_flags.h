#pragma once

#include "organizations/domain/member_permissions.h"

#include <QVariantMap>

namespace melodeck {

// The six flags as the permission views bind them: { canEditOrganization, canEditSongs,
// canEditSongbooks, canEditSetlists, canInviteMembers, canCopyOutOfOrganization }.
QVariantMap permissionsToVariant(const MemberPermissions &permissions);
// Sets one flag by its name; false for an unknown name.
bool setPermission(MemberPermissions &permissions, const QString &name, bool value);
MemberPermissions allPermissions(bool value);
bool allGranted(const MemberPermissions &permissions);

} // namespace melodeck
