import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One explanatory tile of a starter panel.
Rectangle {
    id: tile

    property var tile: ({})
    property color iconColor: Accent.primary

    width: 220
    height: Math.max(112, column.implicitHeight + 32)
    radius: 16
    color: Qt.rgba(0, 0, 0, 0.16)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.07)
    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 0
        AppIcon { glyph: tile.tile.icon || 0; size: 21; color: tile.iconColor }
        Item { width: 1; height: 12 }
        AppText {
            width: parent.width
            wrapMode: Text.Wrap
            text: tile.tile.title || ""
            textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 900 })
            color: "#F0F0FF"
        }
        Item { width: 1; height: 5 }
        AppText {
            width: parent.width
            wrapMode: Text.Wrap
            text: tile.tile.description || ""
            textStyle: AppTextStyles.with(AppTextStyles.metadata("#8585A5", false), { lineHeight: 1.25 })
        }
    }
}
