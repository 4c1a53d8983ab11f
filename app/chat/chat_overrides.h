#pragma once

#include "chat/models/api/conversation_summary_response.h"
#include "registry/provider_container.h"
#include "shell/ports/chat_port.h"

#include <vector>

namespace melodeck {

// What the chat fills at start-up: the shell's chat port, unread count and command channels,
// the organisation cleanup's chat port, the organisation screens' chat port and the
// notifications' chat port.
std::vector<Override> chatProviderOverrides();

// A conversation as the shell reads it.
ConversationSummary shellSummaryOf(const ConversationSummaryResponse &summary);

// Lets screens reach the chat's holders by name ("conversationThreadsProvider", ...); the
// timelines by a key {conversationId, type, setlistId, organizationId} (-1 for none).
void registerChatQmlHolders();

} // namespace melodeck
