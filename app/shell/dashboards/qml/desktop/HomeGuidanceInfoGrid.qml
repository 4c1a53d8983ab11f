import QtQuick
import Melodeck.Theme
import Melodeck.Dashboards

// The info tiles of a guidance card: two columns from 520 of width, else one, 10 apart.
Flow {
    id: grid

    property var infos: []
    property color accent: AppTheme.teal

    readonly property var layout: HomeMetrics.infoGrid(width)

    spacing: layout.spacing

    Repeater {
        model: grid.infos
        Rectangle {
            required property var modelData
            objectName: "homeGuidanceInfo"
            width: grid.layout.tileWidth
            height: tile.implicitHeight + 24
            radius: 16
            color: Qt.rgba(1, 1, 1, 0.04)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.07)
            Row {
                id: tile
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 10
                Rectangle {
                    width: 32
                    height: 32
                    radius: 10
                    color: AppTheme.withOpacity(grid.accent, 0.16)
                    AppIcon { anchors.centerIn: parent; glyph: modelData.icon; size: 16; color: grid.accent }
                }
                Column {
                    width: parent.width - 32 - parent.spacing
                    spacing: 2
                    AppText {
                        width: parent.width
                        text: modelData.title
                        textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 700 })
                        color: AppTheme.textPrimary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AppText {
                        width: parent.width
                        text: modelData.text
                        textStyle: AppTextStyles.bodySmall
                        color: AppTheme.textSecondary
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
