import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Shell

// Tab 7 (large layout) until the chats workspace lands.
ComingScreen {
    id: screen
    objectName: "chatsWorkspacePlaceholder"
    area: Tr.t("shell.areas.chats")

    property var chatSetlistId: -1
    property var chatConversationId: -1
    property var chatFocusMessageId: -1
    property int chatTargetSignal: 0
    property var chatAttachment: ({})
    property int chatAttachmentSignal: 0
    property bool active: false
    property var openSetlist: null
    property var attachmentShown: null

    RequestSignal {
        value: screen.chatTargetSignal
        onRequested: if (screen.chatConversationId >= 0 || screen.chatSetlistId >= 0)
                         screen.handle(Tr.t("shell.requests.open_conversation", {
                             id: screen.chatConversationId >= 0 ? screen.chatConversationId : screen.chatSetlistId }))
    }
    RequestSignal {
        value: screen.chatAttachmentSignal
        onRequested: {
            if (!screen.chatAttachment || screen.chatAttachment.type === undefined)
                return
            screen.handle(Tr.t("shell.requests.show_attachment", { id: screen.chatAttachment.targetId }))
            if (screen.attachmentShown)
                screen.attachmentShown()
        }
    }
}
