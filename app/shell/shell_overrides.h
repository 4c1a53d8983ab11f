#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// What the shell fills in at start-up: the signed-in main screen, and the incoming links
// connected when the start screen starts.
std::vector<Override> shellProviderOverrides();

} // namespace melodeck
