import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// One message's bubble: the sender's name, the quote, the attachment card, the text with its
// time, reactions and delivery state. The overlay draws a copy at the list bubble's width.
Item {
    id: bubble

    property string rowKey
    property var messageId
    property string text
    property bool deleted: false
    property bool mine: false
    property bool showTail: false
    property bool showSenderName: false
    property string senderName
    property string timeText
    property bool edited: false
    property string delivery: "sent"
    property bool emojiOnly: false
    property int emojiSize: 86
    property var attachment: null
    property var reply: null
    property var reactions: []
    property int highlight: 0
    property bool interactive: true
    property bool reactionsEnabled: true
    property real maxWidth: 520
    property real fixedWidth: -1
    property var reactHandler: null
    // Opens the message's actions; told whether the keyboard asked.
    property var longPressHandler: null
    property var replyPreviewHandler: null

    readonly property bool failed: delivery === "failed"
    readonly property bool hasReply: reply !== null && reply !== undefined
    readonly property bool hasAttachment: attachment !== null && attachment !== undefined
    readonly property bool hasReactions: reactions !== undefined && reactions !== null && reactions.length > 0
    readonly property color textColor: emojiOnly && !failed ? "#F0F0FF"
                                       : failed ? AppTheme.maxContrast(["#FF5555", "#991B1B"])
                                       : mine ? AppTheme.maxContrast([Accent.primary]) : "#F0F0FF"
    readonly property string label: mine && failed ? Tr.t("chat.failed_to_send")
                                    : hasAttachment && !attachment.accessible ? Tr.t("chat.dm_status_unavailable") : ""
    readonly property font messageFont: Qt.font({
        family: AppTextStyles.bodyLarge.font.family,
        pixelSize: emojiOnly ? emojiSize : (deleted ? 12 : 16),
        weight: AppTextStyles.bodyLarge.font.weight,
        italic: deleted
    })
    readonly property font metadataFont: Qt.font({
        family: AppTextStyles.labelSmall.font.family,
        pixelSize: 10,
        weight: Font.Bold
    })

    width: content.width + 24
    height: frame.height + 4
    // On a desktop the context-menu key and Shift+F10 open the actions of the bubble in focus.
    activeFocusOnTab: longPressHandler !== null
    Keys.onPressed: event => {
        const menuKey = event.key === Qt.Key_Menu
                        || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))
        if (!menuKey || !bubble.longPressHandler || !bubble.interactive)
            return
        event.accepted = true
        bubble.longPressHandler(true)
    }

    ChatBubbleMetrics {
        id: metrics
        text: bubble.text
        textFont: bubble.messageFont
        mine: bubble.mine
        deleted: bubble.deleted
        emojiOnly: bubble.emojiOnly
        maxWidth: Math.max(1, Math.min(bubble.maxWidth, 520) - 24)
        hasAttachment: bubble.hasAttachment
        reactions: reactionsRow.layoutReactions
        timeText: bubble.timeText
        label: bubble.label
        edited: bubble.edited
        metadataFont: bubble.metadataFont
        reply: bubble.reply
        replyNameFont: AppTextStyles.labelSmall.font
        replyTextFont: AppTextStyles.bodySmall.font
        fixedWidth: bubble.fixedWidth >= 0 ? Math.max(1, bubble.fixedWidth - 24) : -1
    }

    Item {
        id: frame
        x: 2
        y: 2
        scale: 1 + 0.1 * NumberMetrics.curve("easeOutCubic", scaleController.value)
        width: content.width + 20
        height: content.height + (bubble.mine ? 4 : 8) + (bubble.showTail ? 16 : 8)

        Rectangle {
            anchors.fill: parent
            visible: !bubble.mine
            radius: 16
            color: bubble.emojiOnly ? "#0D0D1A" : "#242430"
            border.color: Qt.rgba(1, 1, 1, 0.11)
        }
        MineBubbleShape {
            objectName: "chat-mine-shape"
            anchors.fill: parent
            visible: bubble.mine
            showTail: bubble.showTail
            fillTop: bubble.emojiOnly ? "#0D0D1A" : bubble.failed ? "#FF5555" : Accent.primary
            fillBottom: bubble.emojiOnly ? "#0D0D1A" : bubble.failed ? "#991B1B" : Qt.darker(Accent.primary, 1.1)
            borderColor: bubble.failed ? Qt.rgba(1, 0.333, 0.333, 0.6) : Qt.rgba(1, 1, 1, 0.14)
        }
        // The jump highlight: the bubble swells to 1.1 over 180 ms, a light band crosses it
        // once over 1500 ms, and it settles back, all on the screen's clock.
        Item {
            id: shimmer
            objectName: "chat-bubble-shimmer"
            z: 1
            anchors.fill: parent
            visible: false
            clip: true
            Rectangle {
                width: parent.width
                height: parent.height
                radius: 16
                x: parent.width * (4 * shimmerController.value - 2)
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.18; color: Qt.rgba(1, 1, 1, 0) }
                    GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.28) }
                    GradientStop { position: 0.82; color: Qt.rgba(1, 1, 1, 0) }
                }
            }
        }
        ClockAnimation {
            id: scaleController
            duration: 180
            onCompleted: { shimmerController.value = 0; shimmerController.forward() }
            onDismissed: { shimmerController.value = 0; shimmer.visible = false }
        }
        ClockAnimation {
            id: shimmerController
            duration: 1500
            onCompleted: scaleController.reverse()
        }
        Column {
            id: content
            x: 10
            y: bubble.mine ? 4 : 8
            width: metrics.contentWidth
            spacing: 0

            AppText {
                visible: !bubble.mine && bubble.showSenderName
                width: parent.width
                bottomPadding: 4
                text: bubble.senderName
                elide: Text.ElideRight
                textStyle: AppTextStyles.labelSmall
                font.weight: Font.Black
                color: "#B0B0CC"
            }

            Item {
                visible: bubble.hasReply
                width: parent.width
                height: visible ? quote.height + 7 : 0
                Rectangle {
                    id: quote
                    width: parent.width
                    height: quoteColumn.implicitHeight + 14
                    radius: 11
                    color: Qt.rgba(0, 0, 0, 0.16)
                    Rectangle { width: 3; height: parent.height; radius: 1.5; color: AppTheme.withOpacity(bubble.textColor, 0.55) }
                    Column {
                        id: quoteColumn
                        x: 12; y: 7
                        width: parent.width - 21
                        spacing: 2
                        AppText {
                            width: parent.width
                            text: bubble.hasReply ? bubble.reply.senderName : ""
                            elide: Text.ElideRight
                            textStyle: AppTextStyles.labelSmall
                            font.weight: Font.Black
                            color: AppTheme.withOpacity(bubble.textColor, 0.82)
                        }
                        AppText {
                            width: parent.width
                            text: bubble.hasReply ? bubble.reply.text : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            textStyle: AppTextStyles.bodySmall
                            font.weight: Font.DemiBold
                            font.italic: bubble.hasReply && bubble.reply.deleted
                            color: AppTheme.withOpacity(bubble.textColor, 0.72)
                        }
                    }
                    TapHandler {
                        enabled: bubble.interactive
                        onTapped: if (bubble.replyPreviewHandler) bubble.replyPreviewHandler(bubble.reply.id)
                    }
                }
            }

            Item {
                visible: bubble.hasAttachment && !bubble.deleted
                width: parent.width
                height: visible ? card.height + (bubble.text.trim().length > 0 ? 8 : 0) : 0
                ChatAttachmentCard {
                    id: card
                    width: parent.width
                    attachment: bubble.hasAttachment ? bubble.attachment : ({})
                    textColor: bubble.textColor
                    interactive: bubble.interactive
                }
            }

            Item {
                visible: bubble.deleted || bubble.text.trim().length > 0
                width: parent.width
                height: visible ? messageText.height + (metrics.inlineCandidate && !metrics.metadataInline ? inlineMeta.height : 0) : 0
                ChatMessageText {
                    id: messageText
                    objectName: "chat-message-text"
                    width: parent.width
                    height: implicitHeight
                    maxWidth: parent.width
                    text: bubble.text
                    font: bubble.messageFont
                    color: bubble.deleted ? AppTheme.withOpacity(bubble.textColor, 0.58) : bubble.textColor
                    enlargeInlineEmoji: !bubble.deleted && !bubble.emojiOnly
                    links: !bubble.deleted && !bubble.emojiOnly
                    alignRight: bubble.emojiOnly && bubble.mine
                }
                MessageMetadata {
                    id: inlineMeta
                    visible: metrics.inlineCandidate
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: metrics.metadataInline ? -2 : 0
                    prefixes: metrics.prefixes
                    timeText: bubble.timeText
                    color: bubble.textColor
                    mine: bubble.mine
                    delivery: bubble.delivery
                }
            }

            Item {
                visible: !metrics.inlineCandidate
                width: parent.width
                height: visible ? Math.max(reactionsRow.height, rowMeta.height) : 0
                ChatReactionsRow {
                    id: reactionsRow
                    width: parent.width - rowMeta.width - 12
                    reactions: bubble.reactions
                    hintColor: bubble.emojiOnly ? "#0D0D1A" : !bubble.mine ? "#242430"
                             : bubble.failed ? "#991B1B" : Qt.darker(Accent.primary, 1.1)
                    canReact: bubble.interactive && bubble.reactionsEnabled
                    reactHandler: bubble.reactHandler
                }
                MessageMetadata {
                    id: rowMeta
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    prefixes: metrics.prefixes
                    timeText: bubble.timeText
                    color: bubble.textColor
                    mine: bubble.mine
                    delivery: bubble.delivery
                }
            }
        }

        // A press-and-hold is the long press on desktop.
        TapHandler {
            enabled: bubble.interactive
            longPressThreshold: 0.45
            onLongPressed: if (bubble.longPressHandler) bubble.longPressHandler(false)
        }
        TapHandler {
            enabled: bubble.interactive
            acceptedButtons: Qt.RightButton
            onTapped: if (bubble.longPressHandler) bubble.longPressHandler(false)
        }
        // Where the keyboard is.
        Rectangle {
            objectName: "chat-bubble-focus"
            z: 2
            anchors.fill: parent
            anchors.margins: -3
            visible: bubble.activeFocus
            radius: 19
            color: "transparent"
            border.width: 2
            border.color: Accent.secondary
        }
    }

    // A newer jump restarts the run from its first step.
    function runHighlight() {
        shimmerController.stop()
        shimmerController.value = 0
        shimmer.visible = true
        scaleController.value = 0
        scaleController.forward()
    }
    onHighlightChanged: if (highlight > 0) runHighlight()
    Component.onCompleted: if (highlight > 0) runHighlight()
}
