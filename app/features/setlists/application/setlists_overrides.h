#pragma once

#include <vector>

namespace melodeck {

struct Override;
struct SetlistsPort;

// The shell's port with what the data fills: the silent refresh and the detail load.
SetlistsPort setlistsDataPort();

// What the set lists' data fills in at start-up: the shell's set-list port, the organisation
// cleanup's set-list port and the set lists' part of the song change fan-out.
std::vector<Override> setlistsProviderOverrides();

} // namespace melodeck
