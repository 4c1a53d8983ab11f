#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// What the conversation view fills at start-up: the song picker of the attach menu (the set
// lists' picker in chat mode) and the view the set-list chat pane embeds.
std::vector<Override> conversationProviderOverrides();

} // namespace melodeck
