#pragma once

#include <vector>

namespace melodeck {

struct Override;
struct SetlistsPort;

// The shell's port with what the data fills: the list's invalidation and silent refresh, song
// counts and the detail load. The set-list screens override the port with it and their own.
SetlistsPort setlistsDataPort();

// What the set lists' data fills in at start-up: the list the homes watch, the organisation
// cleanup's set-list port and the set lists' part of the song change fan-out.
std::vector<Override> setlistsProviderOverrides();

} // namespace melodeck
