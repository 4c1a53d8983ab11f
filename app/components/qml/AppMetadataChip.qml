import QtQuick
import Melodeck.Theme

// A small static chip of an optional icon and a short text.
Rectangle {
    id: chip

    property int iconGlyph: 0
    property string label
    property color foregroundColor: Qt.rgba(1, 1, 1, 0.42)
    property color backgroundColor: Qt.rgba(1, 1, 1, 0.055)
    property color borderColor: Qt.rgba(1, 1, 1, 0.11)

    implicitWidth: row.implicitWidth + 14
    implicitHeight: row.implicitHeight + 6
    radius: 6
    color: backgroundColor
    border.width: 1
    border.color: borderColor

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        AppIcon {
            // No icon, no slot: the text stays centred.
            visible: chip.iconGlyph !== 0
            glyph: chip.iconGlyph
            size: 11
            color: chip.foregroundColor
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            text: chip.label
            textStyle: AppTextStyles.metadata(chip.foregroundColor, true)
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
