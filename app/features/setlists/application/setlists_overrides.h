#pragma once

#include <vector>

namespace melodeck {

struct Override;

// What the set lists' data fills in at start-up: the organisation cleanup's set-list port
// and the set lists' part of the song change fan-out.
std::vector<Override> setlistsProviderOverrides();

} // namespace melodeck
