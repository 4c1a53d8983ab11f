#pragma once

#include "models/api/user_response.h"

#include <optional>

namespace melodeck {

class ProviderContainer;

// The signed-in user's record as loaded now; none while loading, after a failure or signed out.
std::optional<UserResponse> currentUser(ProviderContainer &container);

} // namespace melodeck
