import QtQuick
import QtQuick.Controls as C
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation
import Melodeck.Chat

// One conversation's pane in the chats workspace (`pane` as the workspace state gives it):
// its title, subtitle and information button over the conversation view, and the
// information page over them on the pane's own stack. An inactive pane takes no input.
Rectangle {
    id: detail
    objectName: "chatThreadDetail_" + conversation.conversationId

    property var pane: ({})
    property var openSetlistHandler: null
    property var accessRevokedHandler: null
    property var attachmentAppliedHandler: null

    readonly property var conversation: pane.conversation || ({})
    readonly property bool active: pane.active === true
    property bool infoOpen: false

    radius: 20
    clip: true
    color: Qt.rgba(1, 1, 1, 0.055)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.07)

    onInfoOpenChanged: {
        if (infoOpen && pages.depth === 1)
            pages.push(infoPage)
        else if (!infoOpen && pages.depth > 1)
            pages.pop(null)
    }

    C.StackView {
        id: pages
        objectName: "chat-detail-navigator-" + detail.conversation.conversationId
        anchors.fill: parent
        enabled: detail.active
        initialItem: messagePane
        onDepthChanged: if (depth === 1 && detail.infoOpen) detail.infoOpen = false
    }

    Component {
        id: messagePane
        Item {
            objectName: "chat-pane-" + detail.conversation.conversationId
            Item {
                id: header
                width: parent.width
                height: 88
                Column {
                    x: 20
                    y: 18
                    width: parent.width - 20 - 18 - 56 - 14
                    spacing: 4
                    AppText {
                        objectName: "chatThreadDetailTitle"
                        width: parent.width
                        text: detail.conversation.title || ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { weight: 800 })
                        color: "#F0F0FF"
                    }
                    AppText {
                        objectName: "chatThreadDetailSubtitle"
                        width: parent.width
                        text: detail.conversation.subtitle || ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 700 })
                        color: "#8585A5"
                    }
                }
                AppIconButton {
                    objectName: "chatThreadDetailInfo"
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    y: 16
                    size: 56
                    toolTipText: Tr.t("chat.info_title")
                    child: Component {
                        ChatInfoButtonAvatar {
                            kind: detail.conversation.conversationType || "SETLIST"
                            setlistId: detail.conversation.setlistId
                            organizationId: detail.conversation.organizationId
                            peer: detail.conversation.peer || ({})
                            title: detail.conversation.title || ""
                            size: 44
                        }
                    }
                    handler: () => detail.infoOpen = true
                }
            }
            Rectangle {
                id: divider
                anchors.top: header.bottom
                width: parent.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.09)
            }
            ConversationChatPanel {
                objectName: "chatThreadDetailPanel"
                anchors.top: divider.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                target: detail.conversation.target
                dmAvailability: detail.conversation.dmAvailability
                isActive: detail.active
                avoidBottomInset: true
                initialAttachment: detail.pane.attachment
                focusMessageId: detail.pane.focusMessageId >= 0 ? detail.pane.focusMessageId : undefined
                initialAttachmentAppliedHandler: () => { if (detail.attachmentAppliedHandler) detail.attachmentAppliedHandler() }
                accessRevokedHandler: () => { if (detail.accessRevokedHandler) detail.accessRevokedHandler() }
                mineBubbleInset: 54
                guestBubbleInset: 24
            }
        }
    }
    Component {
        id: infoPage
        ChatInfoPane {
            objectName: "chat-info-" + detail.conversation.conversationId
            target: detail.conversation.target
            title: detail.conversation.title || ""
            dmAvailability: detail.conversation.dmAvailability
            backHandler: () => detail.infoOpen = false
            openSetHandler: detail.openSetlistHandler
        }
    }
}
