/*
 * Matches member rows to a user and puts organisations in name order.
 */
#include "organizations/domain/membership_match.h"

#include "features/auth/domain/email_rules.h"

#include <algorithm>

namespace melodeck {

bool isMembershipForUser(const MemberResponse &row, const UserResponse &user)
{
    if (row.userId() == user.id())
        return true;
    // Two absent e-mails must not count as equal, so both have to be present.
    if (!row.email() || !user.email())
        return false;
    const QString rowEmail = normalizeEmail(*row.email());
    // Without the emptiness test, two e-mails that normalise to nothing would match each other.
    return !rowEmail.isEmpty() && rowEmail == normalizeEmail(*user.email());
}

QList<OrganizationResponse> sortedByName(QList<OrganizationResponse> organizations)
{
    // Stable, so names that differ only in case, such as "Band" and "band", keep their incoming
    // order.
    std::stable_sort(organizations.begin(), organizations.end(),
                     [](const OrganizationResponse &a, const OrganizationResponse &b) {
                         return QString::compare(a.name().toLower(), b.name().toLower()) < 0;
                     });
    return organizations;
}

} // namespace melodeck
