import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One conversation of a threads list (`row` as the chat's C++ states give it): the avatar,
// the title and time, who wrote last, the preview with the unread count and the first
// participants. The phone's card and the workspace's tile are this one view: `selectable`
// draws the accent's selection, and the row says how many preview lines it takes.
Rectangle {
    id: card
    objectName: "chatThread_" + row.id

    property var row: ({})
    property bool selectable: false
    property bool selected: false
    property var tapHandler: null

    readonly property bool unread: row.unread === true
    readonly property color accent: Accent.primary

    implicitHeight: content.implicitHeight + 28
    radius: 18
    clip: true
    color: selected ? Qt.rgba(accent.r, accent.g, accent.b, 0.22) : Qt.rgba(1, 1, 1, 0.045)
    border.width: selected ? 1.5 : 1
    border.color: selected ? Qt.rgba(accent.r, accent.g, accent.b, 0.72) : Qt.rgba(1, 1, 1, 0.06)
    Behavior on color { ColorAnimation { duration: Motion.ms(200) } }

    Rectangle {
        objectName: "chatThreadSelectionBar"
        visible: card.selectable && card.selected
        width: 4
        height: parent.height - 24
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        radius: 2
        color: card.accent
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: AppTheme.overlayColor(tap.pressed, hover.hovered, false)
    }
    HoverHandler { id: hover }
    TapHandler {
        id: tap
        onTapped: if (card.tapHandler) card.tapHandler(card.row)
    }

    Row {
        id: content
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 12

        ChatThreadAvatar {
            avatar: card.row.avatar || ({})
            size: 56
        }
        Column {
            width: parent.width - 68
            Row {
                width: parent.width
                spacing: 10
                AppText {
                    objectName: "chatThreadTitle"
                    width: parent.width - time.width - 10
                    text: card.row.title || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: card.unread ? 900 : 800 })
                    color: "#F0F0FF"
                }
                AppText {
                    id: time
                    objectName: "chatThreadTime"
                    text: card.row.time || ""
                    textFormat: Text.PlainText
                    textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
                    color: "#8585A5"
                }
            }
            Item {
                visible: sender.visible
                width: 1
                height: 4
            }
            AppText {
                id: sender
                objectName: "chatThreadSender"
                visible: text !== ""
                width: parent.width
                text: card.row.sender || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: AppTextStyles.with(AppTextStyles.labelSmall,
                                              { size: 11, lineHeight: 1.05, weight: card.unread ? 800 : 700 })
                color: "#B0B0CC"
                opacity: card.unread ? 0.92 : 0.74
            }
            Item {
                visible: preview.text !== ""
                width: 1
                height: 4
            }
            Row {
                objectName: "chatThreadPreviewRow"
                visible: preview.text !== "" || card.unread
                width: parent.width
                spacing: 10
                AppText {
                    id: preview
                    objectName: "chatThreadPreview"
                    width: parent.width - (badge.visible ? badge.width + 10 : 0)
                    text: card.row.preview || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: card.row.previewLines || 1
                    textStyle: AppTextStyles.with(AppTextStyles.bodySmall,
                                                  { lineHeight: 1.28, weight: card.unread ? 700 : 600 })
                    color: card.unread ? Qt.rgba(0.94, 0.94, 1, 0.82) : "#B0B0CC"
                }
                ChatUnreadPill {
                    id: badge
                    text: card.row.badge || ""
                }
            }
            Item {
                visible: participants.implicitHeight > 0
                width: 1
                height: 10
            }
            ChatParticipantsRow {
                id: participants
                participants: card.row.participants || []
                extra: card.row.extraParticipants || 0
            }
        }
    }
}
