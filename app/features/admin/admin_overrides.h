#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// What the admin console fills in other areas' ports: the account's admin id.
std::vector<Override> adminProviderOverrides();

} // namespace melodeck
