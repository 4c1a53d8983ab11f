import QtQuick
import QtQuick.Templates as T
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// The message field between the attach and send buttons, the edit, reply or attachment
// banner above them and the status line below. The panel owns the text and the modes.
Item {
    id: root
    property ConversationChatPanelState panel: null
    readonly property alias field: area
    readonly property bool editing: panel !== null && panel.editingMessage !== undefined && panel.editingMessage !== null
    readonly property var replying: panel ? panel.replyingTo : null
    readonly property var attachmentShown: panel ? panel.pendingAttachment : null

    implicitHeight: column.implicitHeight + 12

    function dismissKeyboard() { area.focus = false }
    function requestFocus() {
        Qt.callLater(() => { if (root.visible && root.panel && !root.panel.readOnly) area.forceActiveFocus() })
    }

    Connections {
        target: root.panel
        function onComposerTextReplaced(cursor) { area.cursorPosition = Math.min(cursor, area.length) }
        function onComposerChanged() {
            const key = root.editing ? "edit-" + root.panel.editingMessage.id
                      : root.replying ? "reply-" + root.replying.id
                      : root.attachmentShown ? "attachment-" + root.attachmentShown.key : ""
            if (key !== banner.shownKey) {
                if (key !== "")
                    root.requestFocus()
                banner.shownKey = key
            }
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 0

        Item {
            id: banner
            objectName: "chat-composer-banner"
            property string shownKey: ""
            readonly property bool shown: root.editing || !!root.replying || !!root.attachmentShown
            width: parent.width
            height: shown ? 58 : 0
            clip: true
            Behavior on height { NumberAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }
            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 6
                radius: 14
                color: "#15152B"
                readonly property color tint: root.attachmentShown && !root.editing && !root.replying ? "#6C63FF" : Accent.primary
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    spacing: 10
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 3; height: 42 - 10; radius: 1.5; color: parent.parent.tint }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 3 - 10 - 34 - 20
                        AppText {
                            objectName: "chat-composer-banner-title"
                            width: parent.width
                            elide: Text.ElideRight
                            textStyle: AppTextStyles.labelSmall
                            font.weight: Font.Black
                            color: parent.parent.parent.tint
                            text: root.editing ? Tr.t("chat.edit_message")
                                : root.replying ? Tr.t("chat.reply_to", { name: root.replying.senderName })
                                : root.attachmentShown ? root.attachmentShown.label : ""
                        }
                        AppText {
                            width: parent.width
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                            textStyle: AppTextStyles.bodySmall
                            font.weight: Font.DemiBold
                            color: "#F0F0FF"
                            text: root.editing ? root.panel.editingMessage.content
                                : root.replying ? root.replying.content
                                : root.attachmentShown ? root.attachmentShown.title : ""
                        }
                    }
                    AppIconButton {
                        anchors.verticalCenter: parent.verticalCenter
                        plain: true
                        size: 34
                        iconGlyph: ChatGlyphs.close
                        toolTipText: Tr.t("chat.cancel_preview")
                        handler: () => root.editing ? root.panel.cancelEditing()
                                     : root.replying ? root.panel.cancelReplying() : root.panel.cancelAttachment()
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: Math.max(40, box.height) + 12
            Row {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 8
                spacing: 8
                AppIconButton {
                    id: attachButton
                    objectName: "chat-attach-button"
                    visible: root.panel !== null && root.panel.attachmentsAllowed && !root.editing
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    iconGlyph: ChatGlyphs.attach
                    iconColor: root.panel && !root.panel.readOnly ? "#F0F0FF" : "#8585A5"
                    enabled: root.panel !== null && !root.panel.readOnly
                    toolTipText: Tr.t("chat.attach")
                    handler: () => {
                        AppMenus.showAppActionPopupMenu(attachButton, [
                            { value: "song", label: Tr.t("chat.attach_song"), icon: ChatGlyphs.song },
                            { value: "setlist", label: Tr.t("chat.attach_set"), icon: ChatGlyphs.setlist },
                            { value: "songbook", label: Tr.t("chat.attach_songbook"), icon: ChatGlyphs.songbook }
                        ], { width: 226, placement: "above", cardSectionTitle: Tr.t("chat.attach_menu_title"),
                             clipBottomShadow: true }).then(value => {
                            if (value && root.visible)
                                root.panel.handleAttachOptionSelected(value)
                        })
                    }
                }
                Rectangle {
                    id: box
                    width: parent.width - (attachButton.visible ? attachButton.width + 8 : 0) - sendButton.width - 8
                    anchors.bottom: parent.bottom
                    height: Math.max(40, Math.min(area.contentHeight, area.lineHeight * 5) + 20)
                    radius: 20
                    color: Qt.rgba(1, 1, 1, 0.05)
                    border.color: area.activeFocus ? AppTheme.withOpacity(Accent.primary, 0.72) : Qt.rgba(1, 1, 1, 0.08)
                    Flickable {
                        id: scroller
                        objectName: "chat-composer-scroller"
                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        anchors.topMargin: 10
                        anchors.bottomMargin: 10
                        contentHeight: area.contentHeight
                        clip: true
                        interactive: area.contentHeight > height
                        T.TextArea {
                            id: area
                            objectName: "chat-composer-field"
                            // Five of the lines as laid out, so that the fifth shows whole.
                            readonly property real lineHeight: lineCount > 0 ? contentHeight / lineCount
                                                                             : Math.ceil(font.pixelSize * 1.35)
                            width: scroller.width
                            // The template keeps its first line's height: the text is drawn
                            // only inside the item, so it takes every line it holds.
                            height: contentHeight + topPadding + bottomPadding
                            padding: 0
                            wrapMode: TextEdit.Wrap
                            textFormat: TextEdit.PlainText
                            color: "white"
                            selectionColor: AppTheme.withOpacity(Accent.primary, 0.4)
                            selectedTextColor: "white"
                            font: AppTextStyles.bodyMedium.font
                            readOnly: root.panel === null || root.panel.readOnly
                            text: root.panel ? root.panel.composerText : ""
                            onTextChanged: if (root.panel && text !== root.panel.composerText) root.panel.composerText = text
                            onCursorRectangleChanged: {
                                if (cursorRectangle.y < scroller.contentY)
                                    scroller.contentY = cursorRectangle.y
                                else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                                    scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height
                            }
                            Keys.priority: Keys.BeforeItem
                            Keys.onPressed: event => {
                                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                                    return
                                if (event.isAutoRepeat || area.inputMethodComposing)
                                    return
                                const decision = ComposerKeys.enter(root.panel.composerText,
                                                                    root.editing, root.attachmentShown !== null && root.attachmentShown !== undefined,
                                                                    (event.modifiers & Qt.ShiftModifier) !== 0)
                                if (decision === "ignored")
                                    return
                                event.accepted = true
                                if (decision === "submit")
                                    root.panel.submitComposer()
                            }
                            ComposerEmojiFonts {
                                textDocument: area.textDocument
                            }
                            AppText {
                                visible: area.length === 0 && !area.preeditText
                                text: Tr.t("chat.message_hint")
                                textStyle: AppTextStyles.bodyMedium
                                color: Qt.rgba(1, 1, 1, 0.2)
                            }
                        }
                    }
                }
                AppIconButton {
                    id: sendButton
                    objectName: "chat-send-button"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    iconGlyph: root.editing ? ChatGlyphs.confirm : ChatGlyphs.send
                    iconColor: root.panel && root.panel.canSend ? "#F0F0FF" : "#8585A5"
                    enabled: root.panel !== null && root.panel.canSend
                    toolTipText: root.editing ? Tr.t("chat.save_edit") : Tr.t("chat.send")
                    handler: () => { root.panel.submitComposer(); root.requestFocus() }
                }
            }
        }

        AppText {
            objectName: "chat-composer-status"
            visible: text.length > 0
            width: parent.width - 24
            x: 12
            topPadding: 6
            horizontalAlignment: Text.AlignRight
            text: root.panel ? root.panel.statusText : ""
            textStyle: AppTextStyles.labelSmall
            font.weight: Font.Bold
            color: root.panel && root.panel.statusIsError ? "#FF5555" : "#8585A5"
        }
    }
}
