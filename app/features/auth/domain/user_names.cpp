/*
 * Trims each name before testing it, so a name made of spaces counts as missing.
 */
#include "features/auth/domain/user_names.h"

namespace melodeck {

bool hasBothNames(const UserResponse &user)
{
    return !user.firstName().value_or(QString()).trimmed().isEmpty() &&
           !user.lastName().value_or(QString()).trimmed().isEmpty();
}

} // namespace melodeck
