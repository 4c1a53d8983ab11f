import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// A page that hosts one conversation's panel under a plain header, until the chat screens
// give conversations their own pages; the set-list page pushes it for its chat.
Rectangle {
    id: page
    property var target: null
    property string title
    property var dmAvailability: ({ isAvailable: true })
    property var initialAttachment: undefined
    property var focusMessageId: undefined
    property bool isActive: true
    signal finished(var result)

    objectName: "conversationPanelPage"
    color: AppTheme.pageBackground
    implicitWidth: 900
    implicitHeight: 720

    Item {
        id: header
        width: parent.width
        height: 56
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 8
            spacing: 8
            AppIconButton {
                plain: true
                iconGlyph: Icons.caretLeft
                toolTipText: Tr.t("chat.back")
                handler: () => page.finished(undefined)
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: page.title
                textStyle: AppTextStyles.titleMedium
                elide: Text.ElideRight
            }
        }
    }
    ConversationChatPanel {
        id: panel
        objectName: "conversationChatPanel"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        target: page.target
        dmAvailability: page.dmAvailability
        initialAttachment: page.initialAttachment
        focusMessageId: page.focusMessageId
        isActive: page.isActive
        accessRevokedHandler: () => page.finished(undefined)
    }
}
