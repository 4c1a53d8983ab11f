import QtQuick
import QtQuick.Controls
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// A set list's conversation as an embedded pane: its title and date above the conversation
// view, or a loader, a retryable error or the unavailable notice while none is known. Only an
// active pane opens (340 ms after it became active) and asks its host to close once access is
// gone. Inputs as its two hosts pass them.
Rectangle {
    id: pane
    objectName: "setlistConversationChatPane_" + chat.setlistId

    property var setlist
    property bool active: false
    property var openSetHandler: null
    property var closeHandler: null
    property bool informationAction: false
    property string title
    property var initialAttachment: undefined
    property var attachmentConsumedHandler: null
    property var accessRevokedHandler: null

    readonly property alias chat: chat

    radius: 20
    color: "#12121F"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.07)
    clip: true

    SetlistConversationChatPaneState {
        id: chat
        setlist: pane.setlist
        active: pane.active
        onAccessRevoked: {
            const handler = pane.accessRevokedHandler || pane.closeHandler
            if (handler)
                handler()
        }
    }

    function syncPages() {
        const show = chat.informationShown && chat.target !== undefined && chat.infoPane.toString() !== ""
        if (show && pages.depth === 1)
            pages.push(chat.infoPane, {
                target: chat.target, title: chat.title,
                dmAvailability: { isAvailable: true, reason: "available" },
                backHandler: () => chat.hideInformation(),
                openSetHandler: pane.openSetHandler
            })
        else if (!show && pages.depth > 1)
            pages.pop(null)
    }
    Connections {
        target: chat
        function onChanged() { pane.syncPages() }
    }

    StackView {
        id: pages
        objectName: "setlistConversationPaneNavigator"
        anchors.fill: parent
        initialItem: content
        // The information page went by its own back.
        onDepthChanged: if (depth === 1 && chat.informationShown) chat.hideInformation()
    }

    Component {
        id: content
        Rectangle {
            objectName: "setlistConversationPaneContent"
            color: "#12121F"

            Item {
                id: header
                width: parent.width
                height: 68
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    AppIconButton {
                        id: back
                        objectName: "setlistConversationBack"
                        visible: !!pane.closeHandler
                        anchors.verticalCenter: parent.verticalCenter
                        size: 40
                        iconGlyph: 0xE058
                        backgroundColor: Qt.rgba(1, 1, 1, 0.06)
                        borderColor: Qt.rgba(1, 1, 1, 0.08)
                        handler: pane.closeHandler
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - (back.visible ? back.width + 10 : 0)
                               - (openSet.visible ? openSet.width + 10 : 0)
                               - (info.visible ? info.width + 10 : 0)
                        spacing: 2
                        AppText {
                            objectName: "setlistConversationTitle"
                            width: parent.width
                            text: pane.title.length > 0 ? pane.title : chat.title
                            textFormat: Text.PlainText
                            textStyle: AppTextStyles.titleSmall
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        AppText {
                            objectName: "setlistConversationSubtitle"
                            width: parent.width
                            text: chat.subtitle
                            textFormat: Text.PlainText
                            textStyle: AppTextStyles.bodySmall
                            color: AppTheme.textSecondary
                            elide: Text.ElideRight
                        }
                    }
                    WorkspacePillButton {
                        id: openSet
                        objectName: "setlistConversationOpenSet"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !!pane.openSetHandler
                        label: Tr.t("chat.open_set")
                        iconGlyph: 0xE5DE
                        handler: pane.openSetHandler
                    }
                    AppIconButton {
                        id: info
                        objectName: "setlistConversationInfo"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pane.informationAction && chat.infoButtonAvatar.toString() !== ""
                        size: 40
                        backgroundColor: Qt.rgba(1, 1, 1, 0.06)
                        borderColor: Qt.rgba(1, 1, 1, 0.08)
                        child: Component {
                            Loader {
                                source: chat.infoButtonAvatar
                                onLoaded: {
                                    item.kind = "SETLIST"
                                    item.setlistId = chat.setlistId
                                    item.organizationId = chat.organizationId
                                    item.title = chat.title
                                    item.size = 28
                                }
                            }
                        }
                        handler: chat.target !== undefined ? () => chat.showInformation() : null
                    }
                }
            }
            Rectangle {
                id: divider
                anchors.top: header.bottom
                width: parent.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.07)
            }
            Item {
                id: body
                objectName: "setlistConversationBody"
                anchors.top: divider.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                enabled: chat.interactive

                Loader {
                    id: panel
                    objectName: chat.targetKey
                    anchors.fill: parent
                    // One view per conversation, made with its target.
                    readonly property string wanted: chat.bodyKind === "conversation"
                                                     && chat.conversationPanel.toString() !== ""
                                                     ? chat.targetKey : ""
                    property string loadedKey
                    function reload() {
                        if (wanted === loadedKey)
                            return
                        loadedKey = wanted
                        if (wanted === "") {
                            source = ""
                            return
                        }
                        setSource(chat.conversationPanel, {
                            target: chat.target,
                            dmAvailability: { isAvailable: true, reason: "available" },
                            isActive: false,
                            avoidBottomInset: true,
                            initialAttachment: pane.initialAttachment,
                            initialAttachmentAppliedHandler: pane.attachmentConsumedHandler,
                            accessRevokedHandler: pane.accessRevokedHandler || pane.closeHandler
                        })
                    }
                    onWantedChanged: reload()
                    Component.onCompleted: reload()
                    onLoaded: item.isActive = Qt.binding(() => chat.interactive)
                }
                AppLoadingState {
                    objectName: "setlistConversationResolving"
                    anchors.centerIn: parent
                    size: 22
                    visible: chat.bodyKind === "resolving"
                }
                EmptyStateWidget {
                    objectName: "setlistConversationFailed"
                    anchors.fill: parent
                    visible: chat.bodyKind === "failed"
                    iconGlyph: 0xE4E2
                    title: Tr.t("chat.load_error")
                    message: chat.errorMessage
                    actionLabel: Tr.t("common.retry")
                    actionHandler: () => chat.resolve()
                }
                EmptyStateWidget {
                    objectName: "setlistConversationUnavailable"
                    anchors.fill: parent
                    visible: chat.bodyKind === "unavailable"
                    iconGlyph: 0xE2FA
                    title: Tr.t("chat.set_chat_unavailable")
                    message: Tr.t("chat.set_chat_not_participant")
                }
            }
        }
    }
}
