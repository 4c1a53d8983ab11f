#pragma once

#include "registry/provider.h"
#include "shell/ports/chat_port.h"
#include "shell/ports/tab_screens.h"

#include <QString>

#include <functional>
#include <optional>

namespace melodeck {

// The chat screens as the shell reaches them.
//
// Tab 7 (large only): `chatSetlistId`, `chatConversationId`, `chatFocusMessageId` (-1 for
// none), `chatTargetSignal`, `chatAttachment` (ChatAttachment::toVariant, empty for none),
// `chatAttachmentSignal`, `active`, and the functions `openSetlist(id)` and
// `attachmentShown()`.
// Threads (pushed form): no inputs. One conversation: `conversationId`, `conversationType`,
// `setlistId` and `organizationId` (-1 for none), `fallbackTitle`,
// `fallbackDirectMessageAvailable`, `focusMessageId` (-1 for none), `routeName` (the phone
// form's, chatConversationRouteName, or empty).
struct ChatScreensPort
{
    QUrl workspace = shellScreenUrl(QStringLiteral("ChatsWorkspacePlaceholder"));
    QUrl threadsScreen = shellScreenUrl(QStringLiteral("ChatThreadsPlaceholder"));
    QUrl conversationScreen = shellScreenUrl(QStringLiteral("ConversationPlaceholder"));
    // Called just before the main screen switches its layout or leaves its pushed pages: the
    // conversations' unsent drafts go to the screens that show them next. The conversation
    // the user sees, if any.
    std::function<std::optional<ConversationSummary>(ProviderContainer &)> carryOver = [](auto &) {
        return std::optional<ConversationSummary>();
    };
};

extern const Provider<ChatScreensPort> chatScreensPortProvider;

// The routes the phone's chat pages are pushed under ("chat-conversation-7", "chat-threads"),
// so that a widened window shows them in the chats workspace instead; and the conversation
// of a route.
QString chatConversationRouteName(qint64 conversationId);
std::optional<qint64> conversationIdOfRoute(const QString &routeName);
QString chatThreadsRouteName();

} // namespace melodeck
