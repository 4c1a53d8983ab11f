#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// What the notifications fill of the areas built before them.
std::vector<Override> notificationsProviderOverrides();
// The holders that screens reach by name.
void registerNotificationsQmlHolders();

} // namespace melodeck
