#pragma once

#include "registry/provider.h"

#include <vector>

namespace melodeck {

// Fills the homes' update port.
std::vector<Override> appUpdatesProviderOverrides();
// "appUpdateProvider" and "appInstallProvider" for the screens.
void registerAppUpdatesQmlHolders();

} // namespace melodeck
