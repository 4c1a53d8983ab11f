import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// One row of the list: a day divider when due, then a system event, a bubble or the spinner
// above the oldest message. Rows are reused; everything comes from the model's roles.
Item {
    id: row

    required property int index
    required property string rowKey
    required property string kind
    required property var messageId
    required property string text
    required property bool deleted
    required property bool mine
    required property bool showTail
    required property bool showAvatar
    required property bool showSenderName
    required property int bottomSpacing
    required property bool showDivider
    required property string dividerText
    required property string systemText
    required property string senderName
    required property string senderInitial
    required property string senderPhoto
    required property string senderTheme
    required property string timeText
    required property bool edited
    required property string delivery
    required property bool emojiOnly
    required property int emojiSize
    required property var attachment
    required property var reply
    required property var reactions
    required property bool exiting
    required property bool animateEntrance
    required property int highlight
    required property bool canOpenMenu

    property ChatMessageListState listState: null
    property ChatJumpState jumpState: null
    property Item listArea: null
    property real mineInset: 54
    property real guestInset: 24
    readonly property bool focused: listState !== null && listState.focusedKey === rowKey
    // The exit closes the row from its full height over 300 ms (eased in), the entrance opens
    // it over 260 ms (eased out); both on the screen's clock.
    readonly property real exitProgress: NumberMetrics.curve("easeInCubic", exitController.value)
    readonly property real entranceProgress: NumberMetrics.curve("easeOutCubic", entranceController.value)

    objectName: "chat-row-" + rowKey
    implicitHeight: column.implicitHeight * Math.min(exitProgress, entranceProgress)
    height: implicitHeight
    clip: exitProgress < 1 || entranceProgress < 1

    function leave() { exitController.value = 1; exitController.reverse() }
    function stay() { exitController.stop(); exitController.value = 1 }
    function enter() {
        entranceController.stop()
        if (animateEntrance && !exiting) {
            entranceController.value = 0
            entranceController.forward()
        } else {
            entranceController.value = 1
        }
    }
    ListView.onReused: { exiting ? leave() : stay(); entranceController.value = 1 }
    onExitingChanged: exiting ? leave() : stay()
    Component.onCompleted: exiting ? leave() : enter()
    ClockAnimation { id: exitController; objectName: "chat-row-exit"; duration: Motion.ms(300); value: 1 }
    ClockAnimation { id: entranceController; objectName: "chat-row-entrance"; duration: Motion.ms(260); value: 1 }

    Column {
        id: column
        width: parent.width
        anchors.bottom: parent.bottom
        opacity: row.exitProgress
        // Slides up from 32 % of its height below on entry, down by up to 22 % on exit.
        transform: Translate {
            y: column.implicitHeight * (0.32 * (1 - row.entranceProgress) + 0.22 * (1 - row.exitProgress))
        }

        Item {
            visible: row.showDivider && row.kind !== "spinner"
            width: parent.width
            height: visible ? pill.height + 24 : 0
            Rectangle {
                id: pill
                anchors.centerIn: parent
                width: dividerLabel.implicitWidth + 20
                height: dividerLabel.implicitHeight + 8
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.35)
                AppText {
                    id: dividerLabel
                    anchors.centerIn: parent
                    text: row.dividerText
                    textStyle: AppTextStyles.labelSmall
                    color: "#B0B0CC"
                }
            }
        }

        Item {
            visible: row.kind === "spinner"
            width: parent.width
            height: visible ? 30 : 0
            AppWaveformLoader { anchors.horizontalCenter: parent.horizontalCenter; size: 18 }
        }

        Item {
            visible: row.kind === "system"
            width: parent.width
            height: visible ? systemPill.height + 10 : 0
            Rectangle {
                id: systemPill
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(420, systemLabel.implicitWidth + 24, parent.width - 32)
                height: systemLabel.implicitHeight + 10
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.06)
                AppText {
                    id: systemLabel
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 24)
                    text: row.systemText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.labelSmall
                    font.weight: Font.Bold
                    color: "#B0B0CC"
                }
            }
        }

        Item {
            id: bubbleRow
            visible: row.kind === "message"
            width: parent.width
            height: visible ? bubble.height + row.bottomSpacing : 0

            UserAvatar {
                visible: !row.mine && row.showAvatar
                x: 0
                y: bubble.height - height + 4 - 4
                radius: 18
                firstName: row.senderInitial
                photoUrl: row.senderPhoto
                themeValue: row.senderTheme
            }

            ChatBubble {
                id: bubble
                objectName: "chat-bubble-" + row.rowKey
                x: row.mine ? parent.width - width : 41
                maxWidth: parent.width - (row.mine ? row.mineInset : 41 + row.guestInset)
                rowKey: row.rowKey
                messageId: row.messageId
                text: row.text
                deleted: row.deleted
                mine: row.mine
                showTail: row.showTail
                showSenderName: row.showSenderName
                senderName: row.senderName
                timeText: row.timeText
                edited: row.edited
                delivery: row.delivery
                emojiOnly: row.emojiOnly
                emojiSize: row.emojiSize
                attachment: row.attachment
                reply: row.reply
                reactions: row.reactions
                highlight: row.highlight
                interactive: !row.exiting && !row.focused
                reactionsEnabled: row.listState !== null && row.listState.panel !== null
                                  && !row.listState.panel.readOnly
                opacity: row.focused ? 0 : 1
                reactHandler: emoji => row.listState.reactTo(row.rowKey, emoji)
                replyPreviewHandler: id => { if (row.jumpState) row.jumpState.handleReplyPreviewTap(id) }
                longPressHandler: fromKeyboard => {
                    if (!row.listState || !row.listArea)
                        return
                    const p = bubble.mapToItem(row.listArea, 0, 0)
                    if (row.listState.openContextMenu(row.rowKey, Qt.rect(p.x, p.y, bubble.width, bubble.height))
                            && fromKeyboard)
                        row.listArea.focusContextMenu()
                }
            }
        }
    }
}
