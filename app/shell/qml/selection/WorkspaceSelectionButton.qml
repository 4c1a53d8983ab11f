import QtQuick
import Melodeck.Components
import QtQuick.Templates as T
import Melodeck.Theme

// A red action of a selection tray: the icon and the label; without a tap action it is
// disabled and drawn at 46 % opacity.
T.AbstractButton {
    id: button

    property int iconGlyph: 0xE4A6
    property string label
    property var handler: null

    enabled: handler !== null && handler !== undefined
    onClicked: if (handler) handler()
    opacity: enabled ? 1 : 0.46
    Behavior on opacity { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.InOutCubic } }
    implicitHeight: Math.max(40, row.implicitHeight)
    implicitWidth: row.implicitWidth + 24

    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            AppIcon {
                glyph: button.iconGlyph
                size: 18
                color: "#FF453A"
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                text: button.label
                textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 700 })
                color: "#FF453A"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
