#pragma once

#include "registry/provider.h"

#include <vector>

namespace melodeck {

// Fills the viewer's live port: every viewer of a set list gets its live layer.
std::vector<Override> liveControlsProviderOverrides();

} // namespace melodeck
