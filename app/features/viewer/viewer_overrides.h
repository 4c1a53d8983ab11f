#pragma once

#include "registry/provider.h"

#include <vector>

namespace melodeck {

// What the viewer fills at start-up: the shell's viewer page.
std::vector<Override> viewerProviderOverrides();

} // namespace melodeck
