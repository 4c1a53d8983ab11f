#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// What the conversation view fills at start-up: the song picker of the attach menu (the set
// lists' picker in chat mode) and the set-list page's chat entry (and its share action once
// the chat has a conversation picker).
std::vector<Override> conversationProviderOverrides();

} // namespace melodeck
