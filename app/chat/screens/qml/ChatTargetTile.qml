import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One set list, organisation or person to open a conversation with (`item` as the chat's
// targets state gives it): the avatar, an eyebrow, the title and subtitle and an arrow.
Rectangle {
    id: tile
    objectName: "chatTarget_" + (item.key || "")

    property var item: ({})
    property bool enabledTile: true
    property real avatarSize: 48
    property var tapHandler: null

    implicitHeight: Math.max(72, texts.implicitHeight + 24)
    radius: 18
    color: Qt.rgba(1, 1, 1, 0.045)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.06)
    opacity: enabledTile ? 1 : 0.58

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: AppTheme.overlayColor(tap.pressed, hover.hovered, false)
    }
    HoverHandler { id: hover; enabled: tile.enabledTile }
    TapHandler {
        id: tap
        enabled: tile.enabledTile
        onTapped: if (tile.tapHandler) tile.tapHandler(tile.item)
    }

    Item {
        id: lead
        x: 12
        width: 48
        height: 48
        anchors.verticalCenter: parent.verticalCenter
        ChatThreadAvatar {
            anchors.centerIn: parent
            size: tile.avatarSize
            avatar: tile.item.avatar || ({})
        }
    }
    Column {
        id: texts
        anchors.left: lead.right
        anchors.leftMargin: 12
        anchors.right: arrow.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            visible: (tile.item.eyebrow || "").trim() !== ""
            width: parent.width
            bottomPadding: 3
            text: tile.item.eyebrow || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 900, letterSpacing: 0.5 })
            color: "#B0B0CC"
        }
        AppText {
            objectName: "chatTargetTitle"
            width: parent.width
            text: tile.item.title || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 800 })
            color: "#F0F0FF"
        }
        Item { width: 1; height: 4 }
        Row {
            width: parent.width
            spacing: 6
            AppText {
                objectName: "chatTargetSubtitle"
                width: Math.min(implicitWidth, parent.width - (people.visible ? people.implicitWidth + 6 : 0))
                text: tile.item.subtitle || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
                color: "#8585A5"
            }
            ChatParticipantsRow {
                id: people
                visible: participants.length > 0
                participants: tile.item.participants || []
                extra: tile.item.extraParticipants || 0
            }
        }
    }
    AppIcon {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        glyph: ChatScreenGlyphs.arrowRight
        size: 22
        color: "#8585A5"
    }
}
