#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// What the recordings fill in other areas: the organisation cleanup's recordings port.
std::vector<Override> songRecordingsProviderOverrides();

} // namespace melodeck
