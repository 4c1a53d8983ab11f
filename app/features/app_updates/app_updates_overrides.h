#pragma once

#include "registry/provider.h"

#include <vector>

namespace melodeck {

// Fills the homes' and the about panel's update ports and registers the QML holders.
std::vector<Override> appUpdatesProviderOverrides();

} // namespace melodeck
