#pragma once

#include "registry/provider.h"

#include <vector>

namespace melodeck {

// What the live sessions fill of the areas before them: the shell's live port and its list of
// running sessions, the organisation cleanup's live port and the set lists' live port.
std::vector<Override> liveProviderOverrides();

// The live state holders, by name, for the screens.
void registerLiveQmlHolders();

} // namespace melodeck
