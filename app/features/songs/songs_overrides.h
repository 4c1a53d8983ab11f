#pragma once

#include "registry/provider_base.h"

#include <vector>

namespace melodeck {

struct Override;

// What the songs library screens fill in at start-up: the shell's songs tab and its
// add-song dialog.
std::vector<Override> songsProviderOverrides();

} // namespace melodeck
