/*
 * Turns requests to navigate into numbered commands, each published as its notifier's state.
 */
#include "chat/providers/chat_navigation_providers.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void ChatWorkspaceNavigationNotifier::openConversation(qint64 conversationId)
{
    // The raised counter makes a command differ from the one before: opening conversation 7 twice
    // gives {1, 7} and then {2, 7}, which compare unequal.
    publish(ChatWorkspaceNavigationCommand{++m_counter, conversationId});
}

void ChatAttachmentNavigationNotifier::openSetlist(qint64 setlistId)
{
    open(ChatAttachmentNavigationType::setlist, setlistId);
}

void ChatAttachmentNavigationNotifier::openSongbook(qint64 songbookId)
{
    open(ChatAttachmentNavigationType::songbook, songbookId);
}

void ChatAttachmentNavigationNotifier::open(ChatAttachmentNavigationType type, qint64 targetId)
{
    // Set lists and songbooks share this counter, so their commands form one sequence.
    publish(ChatAttachmentNavigationCommand{++m_counter, type, targetId});
}

const NotifierProvider<ChatWorkspaceNavigationNotifier> chatWorkspaceNavigationProvider{
    u"chatWorkspaceNavigationProvider"_s};
const NotifierProvider<ChatAttachmentNavigationNotifier> chatAttachmentNavigationProvider{
    u"chatAttachmentNavigationProvider"_s};
const NotifierProvider<ChatShareNavigationNotifier> chatShareNavigationProvider{
    u"chatShareNavigationProvider"_s};

} // namespace melodeck
