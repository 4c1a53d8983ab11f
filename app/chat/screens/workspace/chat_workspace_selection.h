#pragma once

#include "chat/models/api/conversation_message_attachment.h"

#include <QHashFunctions>
#include <QList>

#include <optional>

namespace melodeck {

// One remembered pane of the workspace: a known conversation, or a set list whose
// conversation has not been found yet.
struct ChatDetailEntry
{
    std::optional<qint64> conversationId;
    std::optional<qint64> setlistId;

    static ChatDetailEntry conversation(qint64 id) { return {id, std::nullopt}; }
    static ChatDetailEntry setlist(qint64 id) { return {std::nullopt, id}; }
    bool operator==(const ChatDetailEntry &) const = default;
};
size_t qHash(const ChatDetailEntry &entry, size_t seed = 0);

// The chats workspace's selection, its cache of recent panes and the hand-over of a shared
// item, as plain values. Every operation is one state update; those that hand the pending
// attachment to a pane answer whether they did (the host then forgets what it handed over).
class ChatWorkspaceSelection
{
public:
    static constexpr int kCachedPanes = 4;

    ChatWorkspaceSelection() = default;
    // The start inputs, taken as handled.
    ChatWorkspaceSelection(int selectionSignal, int attachmentSignal,
                           std::optional<qint64> setlistId, std::optional<qint64> conversationId,
                           std::optional<qint64> focusMessageId,
                           std::optional<ConversationMessageAttachment> attachment);

    const QList<ChatDetailEntry> &detailCache() const { return m_cache; }
    std::optional<qint64> selectedSetlistId() const { return m_selectedSetlistId; }
    std::optional<qint64> selectedConversationId() const { return m_selectedConversationId; }
    std::optional<qint64> focusMessageId() const { return m_focusMessageId; }
    const std::optional<ConversationMessageAttachment> &pendingAttachment() const
    {
        return m_pendingAttachment;
    }
    bool isNewChatOpen() const { return m_newChatOpen; }

    void rememberDetail(const ChatDetailEntry &entry);
    void rememberSelectedDetail(std::optional<qint64> conversationId,
                                std::optional<qint64> setlistId);

    // A new counter value applies the request once; the same value changes nothing.
    bool applySelectionSignal(int signal, std::optional<qint64> setlistId,
                              std::optional<qint64> conversationId,
                              std::optional<qint64> focusMessageId);
    bool applyAttachmentSignal(int signal, std::optional<ConversationMessageAttachment> attachment);

    bool tapThread(qint64 conversationId, std::optional<qint64> setlistId);
    bool selectConversation(qint64 conversationId, std::optional<qint64> setlistId);
    // `found`: the set's conversation as the threads or the resolution cache know it.
    bool selectSetlist(qint64 setlistId, std::optional<qint64> found);
    void openNewChat() { m_newChatOpen = true; }
    void closeNewChat() { m_newChatOpen = false; }
    void handleAccessRevoked(std::optional<qint64> setlistId, std::optional<qint64> conversationId);

    std::optional<ConversationMessageAttachment> attachmentFor(const ChatDetailEntry &entry) const;
    void clearActiveAttachmentFor(const ChatDetailEntry &entry);

    // The shown pane's entry: the resolved conversation's, else the selected set list's.
    std::optional<ChatDetailEntry>
    selectedEntry(std::optional<qint64> resolvedConversationId) const;
    // The selected entry, then the cache without it.
    QList<ChatDetailEntry> panes(std::optional<qint64> resolvedConversationId) const;

    bool operator==(const ChatWorkspaceSelection &) const = default;

private:
    bool activatePendingAttachmentFor(const ChatDetailEntry &entry);

    QList<ChatDetailEntry> m_cache;
    int m_lastSelectionSignal = 0;
    int m_lastAttachmentSignal = 0;
    std::optional<qint64> m_selectedSetlistId;
    std::optional<qint64> m_selectedConversationId;
    std::optional<qint64> m_focusMessageId;
    std::optional<ConversationMessageAttachment> m_pendingAttachment;
    std::optional<ConversationMessageAttachment> m_activeAttachment;
    std::optional<ChatDetailEntry> m_activeAttachmentEntry;
    bool m_newChatOpen = false;
};

// The thread column and the gap beside it for a body of `width` logical pixels.
int chatThreadColumnWidth(double width);
int chatThreadColumnGap(double width);

} // namespace melodeck
