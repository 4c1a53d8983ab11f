#pragma once

#include "models/api/user_response.h"

namespace melodeck {

// Both the first and the last name are there once trimmed (a missing name counts as empty).
bool hasBothNames(const UserResponse &user);

} // namespace melodeck
