#pragma once

#include "registry/notifier.h"
#include "registry/provider.h"

#include <optional>

namespace melodeck {

// Open a conversation in the chats workspace; `sequence` counts from 1 in its channel.
struct ChatWorkspaceNavigationCommand
{
    int sequence = 0;
    qint64 conversationId = 0;
    bool operator==(const ChatWorkspaceNavigationCommand &) const = default;
};

enum class ChatAttachmentNavigationType { songbook, setlist };

// Leave the chat for the songbook or set list a message carries.
struct ChatAttachmentNavigationCommand
{
    int sequence = 0;
    ChatAttachmentNavigationType type = ChatAttachmentNavigationType::setlist;
    qint64 targetId = 0;
    bool operator==(const ChatAttachmentNavigationCommand &) const = default;
};

struct ChatShareNavigationCommand
{
    bool operator==(const ChatShareNavigationCommand &) const = default;
};

// The chat's command channels, which the main screen carries out once per command. Each
// publish is a new command, so the same target twice is opened twice; a command stays the
// state until the next one.
class ChatWorkspaceNavigationNotifier
    : public Notifier<std::optional<ChatWorkspaceNavigationCommand>>
{
    Q_OBJECT
public:
    explicit ChatWorkspaceNavigationNotifier(Ref &ref) : Notifier(ref, std::nullopt) {}
    Q_INVOKABLE void openConversation(qint64 conversationId);

private:
    int m_counter = 0;
};

class ChatAttachmentNavigationNotifier
    : public Notifier<std::optional<ChatAttachmentNavigationCommand>>
{
    Q_OBJECT
public:
    explicit ChatAttachmentNavigationNotifier(Ref &ref) : Notifier(ref, std::nullopt) {}
    Q_INVOKABLE void openSetlist(qint64 setlistId);
    Q_INVOKABLE void openSongbook(qint64 songbookId);

private:
    void open(ChatAttachmentNavigationType type, qint64 targetId);
    int m_counter = 0;
};

// Registered and listened to, but nothing publishes into it.
class ChatShareNavigationNotifier : public Notifier<std::optional<ChatShareNavigationCommand>>
{
    Q_OBJECT
public:
    explicit ChatShareNavigationNotifier(Ref &ref) : Notifier(ref, std::nullopt) {}
};

extern const NotifierProvider<ChatWorkspaceNavigationNotifier> chatWorkspaceNavigationProvider;
extern const NotifierProvider<ChatAttachmentNavigationNotifier> chatAttachmentNavigationProvider;
extern const NotifierProvider<ChatShareNavigationNotifier> chatShareNavigationProvider;

} // namespace melodeck
