#pragma once

#include "registry/provider_base.h"

#include <vector>

namespace melodeck {

struct Override;

// What the song library fills in at start-up: the shell's port to it.
std::vector<Override> libraryProviderOverrides();

// Lets screens reach the library's state holders by name.
void registerLibraryQmlHolders();

} // namespace melodeck
