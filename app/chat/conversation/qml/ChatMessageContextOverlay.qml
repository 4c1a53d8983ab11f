import QtQuick
import Qt5Compat.GraphicalEffects
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// Over the list while a bubble's menu is open: the list blurred and darkened, the bubble's
// copy lifted into place, the reaction picker above it and the actions below.
Item {
    id: root
    property ChatMessageListState listState: null
    property Item backdropSource: null
    property bool paneExpanded: false
    readonly property var row: listState ? listState.focusedRow : ({})
    readonly property rect bubbleRect: listState ? listState.focusedRect : Qt.rect(0, 0, 0, 0)
    readonly property var layout: listState
        ? OverlayLayout.place(width, height, bubbleRect, listState.focusedMine, listState.showsPicker,
                              paneExpanded, listState.actions.length)
        : ({ bubbleX: 0, bubbleY: 0, menuX: 0, menuY: 0, menuWidth: 0, pickerX: 0, pickerY: 0, pickerWidth: 0 })
    readonly property real reveal: NumberMetrics.easeOutCubic(revealing.value)
    readonly property bool blurs: backdropSource !== null && GraphicsInfo.api !== GraphicsInfo.Software

    objectName: "chat-context-overlay"
    Keys.onEscapePressed: listState.closeContextMenu()
    function focusFirstAction() {
        const first = actionButtons.itemAt(0)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }
    readonly property bool closing: listState !== null && listState.menuClosing
    // Opening and closing run on the screen's clock.
    ClockAnimation { id: revealing; duration: Motion.ms(200) }
    Component.onCompleted: revealing.forward()
    onClosingChanged: closing ? revealing.reverse() : revealing.forward()

    ShaderEffectSource {
        id: behind
        anchors.fill: parent
        sourceItem: root.blurs ? root.backdropSource : null
        live: true
        visible: false
    }
    FastBlur {
        anchors.fill: parent
        visible: root.blurs
        source: behind
        radius: 20 * root.reveal
    }
    Rectangle {
        objectName: "chat-context-backdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, (root.blurs ? 0.3 : 0.55) * root.reveal)
        TapHandler {
            onTapped: {
                if (root.paneExpanded)
                    root.paneExpanded = false
                else
                    root.listState.closeContextMenu()
            }
        }
    }

    ChatBubble {
        id: copy
        objectName: "chat-context-bubble"
        x: root.bubbleRect.x + (root.layout.bubbleX - root.bubbleRect.x) * root.reveal
        y: root.bubbleRect.y + (root.layout.bubbleY - root.bubbleRect.y) * root.reveal
        fixedWidth: root.bubbleRect.width
        maxWidth: root.bubbleRect.width
        interactive: false
        reactionsEnabled: false
        opacity: root.paneExpanded ? 0 : 1
        text: root.row.text || ""
        deleted: root.row.deleted === true
        mine: root.row.mine === true
        showTail: root.row.showTail === true
        showSenderName: root.row.showSenderName === true
        senderName: root.row.senderName || ""
        timeText: root.row.timeText || ""
        edited: root.row.edited === true
        delivery: root.row.delivery || "sent"
        emojiOnly: root.row.emojiOnly === true
        emojiSize: root.row.emojiSize || 86
        attachment: root.row.attachment === undefined ? null : root.row.attachment
        reply: root.row.reply === undefined ? null : root.row.reply
        reactions: root.row.reactions || []
        Behavior on opacity { NumberAnimation { duration: Motion.ms(170); easing.type: Easing.InCubic } }
        TapHandler { gesturePolicy: TapHandler.WithinBounds }
    }

    ReactionStrip {
        objectName: "chat-reaction-strip"
        visible: root.listState.showsPicker
        x: root.layout.pickerX
        y: root.layout.pickerY
        width: root.layout.pickerWidth
        alignEnd: root.listState.focusedMine
        expanded: root.paneExpanded
        opacity: root.reveal
        scale: 0.95 + 0.05 * root.reveal
        transformOrigin: root.listState.focusedMine ? Item.TopRight : Item.TopLeft
        expandedHandler: value => root.paneExpanded = value
        reactHandler: emoji => { root.paneExpanded = false; root.listState.react(emoji) }
    }

    Rectangle {
        id: menu
        objectName: "chat-action-menu"
        x: root.layout.menuX
        y: root.layout.menuY
        width: root.layout.menuWidth
        height: 68
        radius: 18
        color: "#27274A"
        opacity: root.paneExpanded ? 0 : root.reveal
        scale: 0.95 + 0.05 * root.reveal
        transformOrigin: root.listState.focusedMine ? Item.TopRight : Item.TopLeft
        TapHandler { gesturePolicy: TapHandler.WithinBounds }
        Row {
            anchors.centerIn: parent
            spacing: root.listState.actions.length > 1
                     ? (menu.width - 28 - 44 * root.listState.actions.length) / (root.listState.actions.length - 1) : 0
            Repeater {
                id: actionButtons
                model: root.listState.actions
                delegate: AppIconButton {
                    required property string modelData
                    objectName: "chat-action-" + modelData
                    size: 44
                    iconSize: 21
                    readonly property bool destructive: modelData === "delete" || modelData === "discard"
                    iconColor: destructive ? "#FF5555" : "#F0F0FF"
                    backgroundColor: destructive ? AppTheme.withOpacity("#FF5555", 0.12) : Qt.rgba(1, 1, 1, 0.06)
                    iconGlyph: modelData === "reply" ? ChatGlyphs.reply
                             : modelData === "edit" ? ChatGlyphs.edit
                             : modelData === "copy" ? ChatGlyphs.copy
                             : modelData === "retry" ? ChatGlyphs.retry : ChatGlyphs.trash
                    toolTipText: modelData === "reply" ? Tr.t("chat.action_reply")
                                   : modelData === "edit" ? Tr.t("chat.action_edit")
                                   : modelData === "copy" ? Tr.t("chat.action_copy")
                                   : modelData === "retry" ? Tr.t("chat.action_retry")
                                   : modelData === "discard" ? Tr.t("chat.action_discard")
                                   : Tr.t("chat.action_delete")
                    handler: () => root.listState.runAction(modelData)
                }
            }
        }
    }
}
