import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// The wide notification tile: the badge beside a column of title and type with the delete
// button, the message and the group, date, review, due and detail pills. Only an unread tile
// is tapped (`openHandler`).
Rectangle {
    id: tile

    required property var row
    property NotificationsInboxState inbox: null
    property var openHandler: null
    property var deleteHandler: null

    readonly property bool unread: !row.isRead

    objectName: "notificationTile-" + row.notificationId
    implicitHeight: Math.max(badge.height, column.implicitHeight) + 28
    radius: 14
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

    NotificationCategoryBadge {
        id: badge
        x: 14
        y: 14
        iconGlyph: NotificationGlyphs.of(tile.row.categoryGlyph)
        unread: tile.unread
    }
    Column {
        id: column
        x: badge.x + badge.width + 12
        y: 14
        width: tile.width - x - 14
        Item {
            width: parent.width
            height: Math.max(titleColumn.implicitHeight, deleteButton.height)
            Column {
                id: titleColumn
                width: parent.width - deleteButton.width - 8
                spacing: 3
                AppText {
                    objectName: "notificationTitle"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: tile.row.title
                    textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: tile.unread ? 900 : 700, color: "#F0F0FF" })
                    maximumLineCount: 1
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
                size: 30
                iconSize: 16
                iconGlyph: NotificationGlyphs.trash
                iconColor: "#8585A5"
                Accessible.name: Tr.t("common.delete")
                handler: () => tile.deleteHandler(tile.row.notificationId)
            }
        }
        Item { width: 1; height: 5 }
        AppText {
            objectName: "notificationMessage"
            width: parent.width
            visible: text.length > 0
            textFormat: Text.PlainText
            text: tile.row.message
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { lineHeight: 1.35 })
            color: "#B0B0CC"
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Item { width: 1; height: 10 }
        Flow {
            objectName: "notificationPills"
            width: parent.width
            spacing: 8
            NotificationMetaPill {
                iconGlyph: NotificationGlyphs.of(tile.row.groupGlyph)
                label: tile.row.groupLabel
                tone: tile.row.tone
            }
            NotificationMetaPill {
                iconGlyph: NotificationGlyphs.of("clock")
                label: tile.inbox ? tile.inbox.dateLabel(tile.row.createdAt) : ""
            }
            NotificationMetaPill {
                objectName: "notificationReviewPill"
                visible: tile.row.requiresReview
                iconGlyph: NotificationGlyphs.of("warning")
                label: Tr.t("notifications_workspace.review")
                tone: "#FFB649"
            }
            NotificationMetaPill {
                visible: tile.row.dueAt !== undefined && tile.row.dueAt !== null
                iconGlyph: NotificationGlyphs.of("due")
                // The row itself, not `visible`: a row emptied while the page was hidden still
                // reads as visible when the page shows again.
                label: tile.inbox && tile.row.dueAt ? tile.inbox.dueLabel(tile.row.dueAt) : ""
                tone: "#4ADE80"
            }
            Repeater {
                model: tile.row.detailPills
                NotificationMetaPill {
                    required property var modelData
                    objectName: modelData.valueOnly ? "notificationValuePill" : "notificationDetailPill"
                    iconGlyph: NotificationGlyphs.of(modelData.icon)
                    label: modelData.label
                    tone: modelData.tone
                }
            }
        }
    }
}
