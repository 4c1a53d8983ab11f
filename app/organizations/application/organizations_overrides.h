#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// What the organisations fill in for the layers below them, to add to the registry at
// start-up: the post-sign-in step that starts the access cleanup's listening.
std::vector<Override> organizationsProviderOverrides();

} // namespace melodeck
