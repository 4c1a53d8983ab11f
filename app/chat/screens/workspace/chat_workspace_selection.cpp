/*
 * Keeps the chosen conversation or set list, the recently used panes and the shared item as one
 * state that neither reads providers nor emits signals. Choices arrive through counters or taps,
 * and a chosen entry goes to the front of the cache. A shared item waits as pending until a tap or
 * an explicit choice binds it to one entry, where it stays until that entry clears it or a new
 * item arrives. panes() finally merges the resolved selection with the cache.
 */
#include "chat/screens/workspace/chat_workspace_selection.h"

namespace melodeck {

size_t qHash(const ChatDetailEntry &entry, size_t seed)
{
    // An absent id hashes like 0, which at worst causes a collision, since operator== still tells
    // the two apart.
    return qHashMulti(seed, entry.conversationId.value_or(0), entry.setlistId.value_or(0));
}

ChatWorkspaceSelection::ChatWorkspaceSelection(
    int selectionSignal, int attachmentSignal, std::optional<qint64> setlistId,
    std::optional<qint64> conversationId, std::optional<qint64> focusMessageId,
    std::optional<ConversationMessageAttachment> attachment)
    : m_lastSelectionSignal(selectionSignal), m_lastAttachmentSignal(attachmentSignal),
      m_selectedSetlistId(setlistId), m_selectedConversationId(conversationId),
      m_focusMessageId(focusMessageId), m_pendingAttachment(std::move(attachment))
{
    rememberSelectedDetail(conversationId, setlistId);
}

void ChatWorkspaceSelection::rememberDetail(const ChatDetailEntry &entry)
{
    // Removing before prepending keeps entries unique and the newest first. With [a, b, c, d],
    // remembering c gives [c, a, b, d]; remembering e after that gives [e, c, a, b] and drops d.
    m_cache.removeAll(entry);
    m_cache.prepend(entry);
    if (m_cache.size() > kCachedPanes)
        m_cache.resize(kCachedPanes);
}

void ChatWorkspaceSelection::rememberSelectedDetail(std::optional<qint64> conversationId,
                                                    std::optional<qint64> setlistId)
{
    if (conversationId)
        rememberDetail(ChatDetailEntry::conversation(*conversationId));
    else if (setlistId)
        rememberDetail(ChatDetailEntry::setlist(*setlistId));
}

bool ChatWorkspaceSelection::applySelectionSignal(int signal, std::optional<qint64> setlistId,
                                                  std::optional<qint64> conversationId,
                                                  std::optional<qint64> focusMessageId)
{
    if (signal == m_lastSelectionSignal)
        return false;
    m_lastSelectionSignal = signal;
    m_newChatOpen = false;
    // All three ids are replaced together, so a request without ids clears the selection. The
    // pending attachment is not bound here; that takes a tap or an explicit choice.
    m_selectedSetlistId = setlistId;
    m_selectedConversationId = conversationId;
    m_focusMessageId = focusMessageId;
    rememberSelectedDetail(conversationId, setlistId);
    return true;
}

bool ChatWorkspaceSelection::applyAttachmentSignal(
    int signal, std::optional<ConversationMessageAttachment> attachment)
{
    if (signal == m_lastAttachmentSignal)
        return false;
    m_lastAttachmentSignal = signal;
    m_pendingAttachment = std::move(attachment);
    m_activeAttachment.reset();
    m_activeAttachmentEntry.reset();
    // Only the kept panes go. The selected ids stay, so panes() can still lead with the selection.
    m_cache.clear();
    m_newChatOpen = false;
    return true;
}

bool ChatWorkspaceSelection::activatePendingAttachmentFor(const ChatDetailEntry &entry)
{
    if (!m_pendingAttachment)
        return false;
    m_activeAttachment = std::move(m_pendingAttachment);
    m_activeAttachmentEntry = entry;
    // A moved-from optional still counts as holding a value, so without this reset the next choice
    // would hand over an emptied item.
    m_pendingAttachment.reset();
    return true;
}

bool ChatWorkspaceSelection::tapThread(qint64 conversationId, std::optional<qint64> setlistId)
{
    m_selectedConversationId = conversationId;
    m_selectedSetlistId = setlistId;
    m_focusMessageId.reset();
    const ChatDetailEntry entry = ChatDetailEntry::conversation(conversationId);
    const bool taken = activatePendingAttachmentFor(entry);
    rememberDetail(entry);
    return taken;
}

bool ChatWorkspaceSelection::selectConversation(qint64 conversationId,
                                                std::optional<qint64> setlistId)
{
    // tapThread() alone leaves the new-chat flag as it is; choosing a conversation this way also
    // closes it.
    m_newChatOpen = false;
    return tapThread(conversationId, setlistId);
}

bool ChatWorkspaceSelection::selectSetlist(qint64 setlistId, std::optional<qint64> found)
{
    const ChatDetailEntry entry =
        found ? ChatDetailEntry::conversation(*found) : ChatDetailEntry::setlist(setlistId);
    m_selectedConversationId = found;
    m_focusMessageId.reset();
    m_selectedSetlistId = setlistId;
    m_newChatOpen = false;
    const bool taken = activatePendingAttachmentFor(entry);
    rememberDetail(entry);
    return taken;
}

void ChatWorkspaceSelection::handleAccessRevoked(std::optional<qint64> setlistId,
                                                 std::optional<qint64> conversationId)
{
    if (conversationId && conversationId == m_selectedConversationId) {
        m_selectedConversationId.reset();
        m_focusMessageId.reset();
    }
    if (setlistId && setlistId == m_selectedSetlistId)
        m_selectedSetlistId.reset();
    // The checks for a present id matter: an entry for a set list has no conversationId, and two
    // empty optionals compare equal, so a call without a conversation id would otherwise drop
    // every set list entry.
    m_cache.removeIf([&](const ChatDetailEntry &entry) {
        return (conversationId && entry.conversationId == conversationId) ||
               (setlistId && entry.setlistId == setlistId);
    });
}

std::optional<ConversationMessageAttachment>
ChatWorkspaceSelection::attachmentFor(const ChatDetailEntry &entry) const
{
    return m_activeAttachmentEntry == entry ? m_activeAttachment : std::nullopt;
}

void ChatWorkspaceSelection::clearActiveAttachmentFor(const ChatDetailEntry &entry)
{
    if (m_activeAttachmentEntry != entry)
        return;
    m_activeAttachment.reset();
    m_activeAttachmentEntry.reset();
}

std::optional<ChatDetailEntry>
ChatWorkspaceSelection::selectedEntry(std::optional<qint64> resolvedConversationId) const
{
    if (resolvedConversationId)
        return ChatDetailEntry::conversation(*resolvedConversationId);
    // Reached also when a conversation is selected but could not be resolved, so its set list, if
    // one is selected, stands in for it.
    if (m_selectedSetlistId)
        return ChatDetailEntry::setlist(*m_selectedSetlistId);
    return std::nullopt;
}

QList<ChatDetailEntry>
ChatWorkspaceSelection::panes(std::optional<qint64> resolvedConversationId) const
{
    QList<ChatDetailEntry> panes;
    const auto selected = selectedEntry(resolvedConversationId);
    if (selected)
        panes.append(*selected);
    // With set list 7 cached and since resolved to conversation 12, the result is conversation 12,
    // then set list 7, then the rest. The selection may come on top of a full cache, which makes
    // kCachedPanes + 1 entries at most.
    for (const ChatDetailEntry &entry : m_cache) {
        if (entry != selected)
            panes.append(entry);
    }
    return panes;
}

int chatThreadColumnWidth(double width)
{
    return width >= 860 ? 360 : 300;
}

int chatThreadColumnGap(double width)
{
    // The two thresholds differ: a body 800 wide gets the 300 column with the 18 gap.
    return width >= 760 ? 18 : 14;
}

} // namespace melodeck
