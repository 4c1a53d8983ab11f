/*
 * Supplies the QML views for the attach menu's song picker and for the set-list chat pane as
 * provider overrides. It only builds the list; the caller has to apply it.
 */
#include "chat/conversation/conversation_overrides.h"

#include "chat/conversation/attachments/chat_attachment_picker_state.h"
#include "features/setlists/ports/setlist_chat_pane_port.h"
#include "features/setlists/screens/setlists_screens_overrides.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::vector<Override> conversationProviderOverrides()
{
    // Both views are named by strings, so renaming a QML file has to be matched here by hand.
    return {chatSongPickerDialogProvider.overrideWithValue(
                setlistsScreenUrl(u"AddSongsToSetlistDialog"_s)),
            // The set-list chat pane embeds this view.
            setlistConversationPanelProvider.overrideWithValue(
                QUrl(u"qrc:/Melodeck/Conversation/ConversationChatPanel.qml"_s))};
}

} // namespace melodeck
