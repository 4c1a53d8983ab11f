import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A small chip naming a field the search also looks in; removable ones show a remove
// glyph and run `action` on a tap.
T.AbstractButton {
    id: chip

    property string label
    property bool removable: false
    property var handler: null

    enabled: removable
    height: 22
    implicitHeight: 22
    leftPadding: 8
    rightPadding: removable ? 6 : 8
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    onClicked: if (removable && handler) handler()

    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.055)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: AppTheme.overlayColor(chip.down, chip.hovered, chip.visualFocus)
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            AppText {
                text: chip.label
                textStyle: AppTextStyles.with(AppTextStyles.metadata(AppTheme.textMuted, true), { weight: 800 })
                color: "#B0B0CC"
                anchors.verticalCenter: parent.verticalCenter
            }
            AppIcon {
                visible: chip.removable
                glyph: Icons.clear
                size: 13
                color: Qt.rgba(1, 1, 1, 0.66)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
