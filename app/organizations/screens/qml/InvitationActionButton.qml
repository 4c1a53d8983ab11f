import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Organizations

// A pill-shaped invitation action with a small extra-bold label.
T.AbstractButton {
    id: button

    property string label
    property color fill: "transparent"
    property color disabledFill: fill
    property color textColor: "white"
    property color outline: "transparent"
    property var handler: null

    implicitHeight: 32
    implicitWidth: text.implicitWidth + 28
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: height / 2
        color: button.enabled ? button.fill : button.disabledFill
        border.width: button.outline.a > 0 ? 1 : 0
        border.color: button.outline
        opacity: button.enabled || button.disabledFill !== button.fill ? 1 : 0.3
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(button.down, button.hovered, button.visualFocus)
        }
    }
    contentItem: AppText {
        id: text
        text: button.label
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
        color: button.textColor
        opacity: button.enabled ? 1 : (button.disabledFill !== button.fill ? 0.55 : 0.3)
    }
}
