import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation
import Melodeck.Chat

// Sharing into a conversation: the user's conversations to pick from, then the chosen one
// with the shared item staged in its composer. A sent message closes the dialog; going back
// and choosing another conversation stages the item there.
PremiumDialog {
    id: dialog
    objectName: "chatShareModal"

    property var attachment: undefined

    title: share.title
    maxWidth: 560
    contentTopPadding: 12
    contentBottomPadding: 12

    readonly property ChatShareModalState share: ChatShareModalState {
        attachment: dialog.attachment
    }

    headerLeading: share.selected.conversationId !== undefined ? backButton : null
    Component {
        id: backButton
        AppIconButton {
            objectName: "chatShareBack"
            size: 36
            iconSize: 16
            iconGlyph: ChatScreenGlyphs.back
            toolTipText: Tr.t("chat.back")
            handler: () => dialog.share.back()
        }
    }

    Item {
        width: parent ? parent.width : 0
        // 560 px, less on a short window so that the composer stays in view.
        height: Math.min(560, dialog.availableHeight - 150)

        // The picker.
        Column {
            objectName: "chatSharePicker"
            visible: dialog.share.selected.conversationId === undefined
            anchors.fill: parent
            spacing: 14
            AppText {
                width: parent.width
                text: Tr.t("chat.share_to_chat_desc")
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.bodySmall
                color: "#B0B0CC"
            }
            Item {
                width: parent.width
                height: parent.height - y
                AppLoadingState {
                    anchors.centerIn: parent
                    visible: dialog.share.phase === "loading"
                    size: 24
                }
                EmptyStateWidget {
                    objectName: "chatShareError"
                    anchors.fill: parent
                    visible: dialog.share.phase === "error"
                    iconGlyph: ChatScreenGlyphs.chats
                    title: Tr.t("chat.load_error")
                    message: dialog.share.errorMessage
                }
                EmptyStateWidget {
                    anchors.fill: parent
                    visible: dialog.share.phase === "empty"
                    iconGlyph: ChatScreenGlyphs.chats
                    title: Tr.t("chat.no_threads_title")
                    message: Tr.t("chat.no_threads_desc")
                }
                ListView {
                    id: list
                    objectName: "chatShareThreads"
                    anchors.fill: parent
                    visible: dialog.share.phase === "data"
                    clip: true
                    spacing: 10
                    model: dialog.share.rows
                    onContentYChanged: dialog.share.handleScroll(contentY - originY,
                                                                 Math.max(0, contentHeight - height))
                    footer: Item {
                        width: list.width
                        height: dialog.share.loadingMore ? 48 : 0
                        AppLoadingState { anchors.centerIn: parent; visible: dialog.share.loadingMore; size: 18 }
                    }
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "chatShareThread_" + modelData.id
                        width: list.width
                        height: 68
                        radius: 16
                        color: Qt.rgba(1, 1, 1, 0.045)
                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            color: AppTheme.overlayColor(tap.pressed, hover.hovered, false)
                        }
                        HoverHandler { id: hover }
                        TapHandler { id: tap; onTapped: dialog.share.selectThread(modelData.id) }
                        Row {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 24
                            spacing: 12
                            ChatThreadAvatar { size: 44; avatar: modelData.avatar }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 44 - 12 - 30
                                AppText {
                                    objectName: "chatShareThreadTitle"
                                    width: parent.width
                                    text: modelData.title
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 800 })
                                }
                                AppText {
                                    width: parent.width
                                    text: modelData.subtitle
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    textStyle: AppTextStyles.bodySmall
                                    color: "#8585A5"
                                }
                            }
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: ChatScreenGlyphs.arrowRight
                                size: 18
                                color: "#8585A5"
                            }
                        }
                    }
                }
            }
        }

        // The chosen conversation, made anew for each choice.
        Loader {
            objectName: "chatShareConversation"
            anchors.fill: parent
            active: dialog.share.selected.conversationId !== undefined
            sourceComponent: ConversationChatPanel {
                objectName: "chatSharePanel"
                target: dialog.share.selected.target
                dmAvailability: dialog.share.selected.dmAvailability
                isActive: true
                avoidBottomInset: true
                initialAttachment: dialog.attachment
                messageSentHandler: () => dialog.close()
                mineBubbleInset: 54
                guestBubbleInset: 24
            }
        }
    }
}
