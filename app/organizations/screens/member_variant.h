#pragma once

#include "organizations/domain/member_response.h"

#include <QVariantMap>

namespace melodeck {

// A member row as the views see it: { userId, status (lower case), owner (role is owner),
// joinedAt, email, firstName, lastName, photoUrl, themeIndex, displayName, permissions }.
QVariantMap memberToVariant(const MemberResponse &member);
// The six flags of a row given back by a view.
MemberPermissions permissionsFromVariant(const QVariantMap &member);

} // namespace melodeck
