#pragma once

#include "registry/provider.h"

#include <vector>

namespace melodeck {

// What the presentation media fill of the areas before them: the organisation cleanup's
// presentation and media ports, the set lists' media port and the organisation screen's busy
// state of the media.
std::vector<Override> presentationMediaProviderOverrides();

// The settings synchroniser by name, for the screens (keyed by set-list id).
void registerPresentationMediaQmlHolders();

} // namespace melodeck
