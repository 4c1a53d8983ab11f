#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// A conversation as the shell reads it.
struct ConversationSummary
{
    qint64 id = 0;
    QString type;
    QString title;
    std::optional<qint64> organizationId;
    std::optional<qint64> setlistId;
    bool directMessageAvailable = false;
};

// A shared item of a chat message.
struct ChatAttachment
{
    enum class Type { Song, Songbook, Setlist };
    Type type = Type::Song;
    qint64 targetId = 0;
    std::optional<qint64> organizationId;

    bool operator==(const ChatAttachment &) const = default;
    // { type: "song" | "songbook" | "setlist", targetId, organizationId (-1 for none) }.
    QVariantMap toVariant() const;
};

// Numbered requests of the chat data, handled by the main screen when `id` is new.
struct ChatWorkspaceCommand
{
    int id = 0;
    qint64 conversationId = 0;
    bool operator==(const ChatWorkspaceCommand &) const = default;
};
struct ChatAttachmentCommand
{
    int id = 0;
    ChatAttachment attachment;
    bool operator==(const ChatAttachmentCommand &) const = default;
};

// The chat data as the shell reaches it.
struct ChatPort
{
    std::function<void(ProviderContainer &)> refreshThreads = [](auto &) {};
    std::function<void(ProviderContainer &)> refreshUnreadSummary = [](auto &) {};
    // Loads one conversation's summary; fails with the request's error.
    std::function<QCoro::Task<ConversationSummary>(ProviderContainer &, qint64)>
        refreshConversation = [](auto &, auto) -> QCoro::Task<ConversationSummary> {
        throw AreaNotBuiltError("chat");
        co_return ConversationSummary();
    };
};

extern const Provider<ChatPort> chatPortProvider;

// Watched values: the owner overrides each with a provider that watches its state holder.
// The unread message total of the latest known summary; 0 when there is none.
extern const Provider<int> chatUnreadCountProvider;
extern const Provider<std::optional<ChatWorkspaceCommand>> chatWorkspaceCommandProvider;
extern const Provider<std::optional<ChatAttachmentCommand>> chatAttachmentCommandProvider;

} // namespace melodeck
