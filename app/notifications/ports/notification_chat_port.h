#pragma once

#include "registry/provider.h"

#include <QString>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// A conversation as a chat view shows it: id, kind ("SETLIST", "ORGANIZATION" or
// "DIRECT_MESSAGE"), and its set list and organisation.
struct NotificationConversationTarget
{
    qint64 conversationId = 0;
    QString type;
    std::optional<qint64> setlistId;
    std::optional<qint64> organizationId;

    bool operator==(const NotificationConversationTarget &) const = default;
};

// What the inbox and push handling ask of the chat beyond the shell's chat port. The chat
// fills it when it lands; until then no thread is loaded, no conversation or chat inbox is
// on screen and each call does nothing.
struct NotificationChatPort
{
    // The conversation of that id in the loaded threads list, or none.
    std::function<std::optional<NotificationConversationTarget>(ProviderContainer &, qint64)>
        loadedConversation =
            [](auto &, auto) { return std::optional<NotificationConversationTarget>(); };
    // Reloads the threads, clearing the type filter.
    std::function<void(ProviderContainer &)> refreshAllThreads = [](auto &) {};
    // The conversation on screen.
    std::function<std::optional<qint64>(ProviderContainer &)> activeConversationId = [](auto &) {
        return std::optional<qint64>();
    };
    // The chat inbox views on screen.
    std::function<int(ProviderContainer &)> activeChatInboxCount = [](auto &) { return 0; };
    // Reloads the conversation's first page (keeping pending items) when its chat state
    // already has a value.
    std::function<void(ProviderContainer &, NotificationConversationTarget)>
        refreshLoadedConversation = [](auto &, auto) {};
};

extern const Provider<NotificationChatPort> notificationChatPortProvider;

// A conversation kind as messages spell it (trimmed, any case): "SETLIST"; "ORG" or
// "ORGANIZATION"; "DM", "DIRECT" or "DIRECT_MESSAGE". None for anything else.
std::optional<QString> normalizedConversationType(const QString &text);

} // namespace melodeck
