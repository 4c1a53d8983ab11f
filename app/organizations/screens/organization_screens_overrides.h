#pragma once

#include "registry/provider.h"

#include <vector>

namespace melodeck {

// The organisation screens in the shell's port: the organisation screen and the account's
// organisations section.
std::vector<Override> organizationScreensProviderOverrides();

} // namespace melodeck
