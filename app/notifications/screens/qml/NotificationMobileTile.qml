import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// The phone's notification tile: badge, title and type with the delete button, the message,
// then the date and group pills. Only an unread tile is tapped (`openHandler`).
Rectangle {
    id: tile

    required property var row
    property NotificationsInboxState inbox: null
    property var openHandler: null
    property var deleteHandler: null

    readonly property bool unread: !row.isRead

    objectName: "notificationTile-" + row.notificationId
    implicitHeight: content.implicitHeight + 28
    radius: 16
    color: unread ? Qt.rgba(1, 1, 1, 0.115) : Qt.rgba(1, 1, 1, 0.045)
    border.width: unread ? 1.35 : 1
    border.color: unread ? Qt.rgba(1, 1, 1, 0.22) : Qt.rgba(1, 1, 1, 0.09)
    Behavior on color { ColorAnimation { duration: Motion.ms(200) } }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: AppTheme.overlayColor(tap.pressed, tap.containsMouse, false)
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        enabled: tile.unread && tile.openHandler !== null
        hoverEnabled: enabled
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: tile.openHandler(tile.row.notificationId)
    }

    Column {
        id: content
        x: 14
        y: 14
        width: tile.width - 28
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(badge.height, titleColumn.implicitHeight, deleteButton.height)
            NotificationCategoryBadge {
                id: badge
                iconGlyph: NotificationGlyphs.of(tile.row.categoryGlyph)
                unread: tile.unread
            }
            Column {
                id: titleColumn
                x: badge.width + 12
                width: parent.width - x - deleteButton.width
                spacing: 3
                AppText {
                    objectName: "notificationTitle"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: tile.row.title
                    textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: tile.unread ? 900 : 700, color: "#F0F0FF" })
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                AppText {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: tile.row.typeLabel
                    textStyle: AppTextStyles.with(AppTextStyles.metadata("#8585A5", true), { weight: 800 })
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
            AppIconButton {
                id: deleteButton
                objectName: "notificationDelete-" + tile.row.notificationId
                anchors.right: parent.right
                plain: true
                size: 44
                iconSize: 16
                iconGlyph: NotificationGlyphs.trash
                iconColor: "#8585A5"
                Accessible.name: Tr.t("common.delete")
                handler: () => tile.deleteHandler(tile.row.notificationId)
            }
        }
        AppText {
            objectName: "notificationMessage"
            width: parent.width
            visible: text.length > 0
            textFormat: Text.PlainText
            text: tile.row.message
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { lineHeight: 1.35 })
            color: tile.unread ? AppTheme.withOpacity("#F0F0FF", 0.82) : "#B0B0CC"
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
        }
        Flow {
            width: parent.width
            spacing: 8
            NotificationMetaPill {
                iconGlyph: NotificationGlyphs.of("clock")
                label: tile.inbox ? tile.inbox.dateLabel(tile.row.createdAt) : ""
            }
            NotificationMetaPill {
                iconGlyph: NotificationGlyphs.of(tile.row.groupGlyph)
                label: tile.row.groupLabel
                tone: tile.row.tone
            }
        }
    }
}
