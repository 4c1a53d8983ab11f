#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// What the chat fills at start-up: the shell's chat port, unread count and command channels,
// the organisation cleanup's chat port, the organisation screens' chat port and the
// notifications' chat port.
std::vector<Override> chatProviderOverrides();

// Lets screens reach the chat's holders by name ("conversationThreadsProvider", ...); the
// timelines by a key {conversationId, type, setlistId, organizationId} (-1 for none).
void registerChatQmlHolders();

} // namespace melodeck
