#pragma once

#include "models/api/organization_response.h"
#include "models/api/user_response.h"
#include "organizations/domain/member_response.h"

#include <QList>

namespace melodeck {

// The row is the user's: same user id, or (for an invitation made before the account
// existed) the same non-empty e-mail after trimming and lower-casing.
bool isMembershipForUser(const MemberResponse &row, const UserResponse &user);

// Sorted by lower-cased name, compared code unit by code unit (not by the locale), so the
// order is the same on every machine.
QList<OrganizationResponse> sortedByName(QList<OrganizationResponse> organizations);

} // namespace melodeck
