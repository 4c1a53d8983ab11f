import QtQuick
import Melodeck.Components
import QtQuick.Templates as T
import Melodeck.Theme

// The accent switch: white thumb on the accent track when on. Without `toggleHandler`
// (a function taking the new value) it is disabled; the caller owns `value`.
T.Switch {
    id: control

    property bool value: false
    property var toggleHandler: null

    checked: value
    enabled: toggleHandler !== null && toggleHandler !== undefined
    opacity: enabled ? 1 : 0.5
    implicitWidth: 52
    implicitHeight: 32
    onToggled: {
        const next = checked
        checked = Qt.binding(() => control.value)
        if (toggleHandler)
            toggleHandler(next)
    }

    indicator: Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: control.checked ? Accent.secondary : "#27274A"
        border.width: control.checked ? 0 : 2
        border.color: "#8585A5"
        Behavior on color { ColorAnimation { duration: Motion.ms(150) } }
        Rectangle {
            property real diameter: control.checked ? 24 : 16
            width: diameter
            height: diameter
            radius: diameter / 2
            y: (parent.height - diameter) / 2
            x: control.checked ? parent.width - diameter - 4 : 8
            color: control.checked ? "white" : "#8585A5"
            Behavior on x { NumberAnimation { duration: Motion.ms(150) } }
            Behavior on diameter { NumberAnimation { duration: Motion.ms(150) } }
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: AppTheme.overlayColor(control.pressed, control.hovered, control.visualFocus)
        }
    }
}
