#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

namespace melodeck {

// The chat screens as the shell reaches them.
//
// Tab 7 (large only): `chatSetlistId`, `chatConversationId`, `chatFocusMessageId` (-1 for
// none), `chatTargetSignal`, `chatAttachment` (ChatAttachment::toVariant, empty for none),
// `chatAttachmentSignal`, `active`, and the functions `openSetlist(id)` and
// `attachmentShown()`.
// Threads (pushed form): no inputs. One conversation: `conversationId`, `conversationType`,
// `setlistId` and `organizationId` (-1 for none), `fallbackTitle`,
// `fallbackDirectMessageAvailable`, `focusMessageId` (-1 for none).
struct ChatScreensPort
{
    QUrl workspace = shellScreenUrl(QStringLiteral("ChatsWorkspacePlaceholder"));
    QUrl threadsScreen = shellScreenUrl(QStringLiteral("ChatThreadsPlaceholder"));
    QUrl conversationScreen = shellScreenUrl(QStringLiteral("ConversationPlaceholder"));
};

extern const Provider<ChatScreensPort> chatScreensPortProvider;

} // namespace melodeck
