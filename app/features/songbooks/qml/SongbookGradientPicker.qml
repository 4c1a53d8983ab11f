import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songbooks

// The 20 cover colours in a grid of four; a tap closes with the colour's stored value.
PremiumDialog {
    id: picker

    property string selectedColor

    title: Tr.t("songbooks.select_gradient")
    maxWidth: 420

    Grid {
        id: grid
        width: parent.width
        columns: 4
        rowSpacing: 14
        columnSpacing: 12
        readonly property real cellWidth: (width - columnSpacing * 3) / 4
        Repeater {
            model: SongbookCovers.colorOptions
            Item {
                id: swatch
                required property var modelData
                readonly property bool isSelected: modelData.value === picker.selectedColor
                objectName: "colorSwatch"
                width: grid.cellWidth
                height: grid.cellWidth / 0.78
                SoftShadow {
                    width: 54; height: 54; radius: 27
                    anchors.horizontalCenter: parent.horizontalCenter
                    blur: 12; spread: 1
                    color: swatch.isSelected ? AppTheme.withOpacity(AppTheme.hexToColor(swatch.modelData.value.split(";")[0]), 0.5)
                                             : "transparent"
                }
                SongbookGradientFill {
                    id: circle
                    width: 54; height: 54; radius: 27
                    anchors.horizontalCenter: parent.horizontalCenter
                    coverColor: swatch.modelData.value
                }
                Rectangle {
                    anchors.fill: circle
                    radius: 27
                    color: "transparent"
                    border.width: swatch.isSelected ? 3 : 1
                    border.color: swatch.isSelected ? "white" : Qt.rgba(1, 1, 1, 0.12)
                }
                AppIcon {
                    anchors.centerIn: circle
                    visible: swatch.isSelected
                    glyph: Glyphs.check
                    size: 20
                    color: "white"
                }
                AppText {
                    anchors.top: circle.bottom
                    anchors.topMargin: 6
                    width: parent.width
                    text: Tr.t(swatch.modelData.nameKey)
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: AppTextStyles.with(AppTextStyles.labelSmall,
                                                  { size: 10, weight: swatch.isSelected ? 700 : 400 })
                    color: swatch.isSelected ? "white" : Qt.rgba(1, 1, 1, 0.55)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: picker.close(swatch.modelData.value)
                }
            }
        }
    }
}
