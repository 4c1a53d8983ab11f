#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// What the song import fills for the areas built before it: the shell's import port and the
// values it watches, the library's freshly imported mark and its song change consumer, and
// the organisation cleanup's port.
std::vector<Override> songImportProviderOverrides();
void registerSongImportQmlHolders();

} // namespace melodeck
