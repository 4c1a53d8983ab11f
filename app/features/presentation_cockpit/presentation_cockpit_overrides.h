#pragma once

#include "registry/provider.h"

#include <vector>

namespace melodeck {

// What the cockpit fills for the areas before it: the presentation's access-loss notices and
// the set lists' control screen and the organisation screen's presentation panel.
std::vector<Override> presentationCockpitProviderOverrides();

} // namespace melodeck
