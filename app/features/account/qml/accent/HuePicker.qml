import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Account

// The hue bar of the selected stop: the spectrum from red through every hue back to red,
// with a thumb of the selected colour that may overhang either end.
Item {
    id: picker
    objectName: "huePicker"

    property AccentColorDialogState dialogState

    width: parent ? parent.width : 400
    height: 34

    function pick(x) {
        if (dialogState)
            dialogState.pickHue(x, width)
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 8
        radius: 4
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.14)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0 / 6; color: "#FF0000" }
            GradientStop { position: 1 / 6; color: "#FFFF00" }
            GradientStop { position: 2 / 6; color: "#00FF00" }
            GradientStop { position: 3 / 6; color: "#00FFFF" }
            GradientStop { position: 4 / 6; color: "#0000FF" }
            GradientStop { position: 5 / 6; color: "#FF00FF" }
            GradientStop { position: 6 / 6; color: "#FF0000" }
        }
    }
    SoftShadow {
        anchors.fill: thumbCircle
        radius: 13
        blur: 8
        color: picker.dialogState ? Qt.rgba(picker.dialogState.selectedColor.r, picker.dialogState.selectedColor.g,
                                            picker.dialogState.selectedColor.b, 0.38) : "transparent"
    }
    Rectangle {
        id: thumbCircle
        objectName: "hueThumb"
        x: picker.dialogState && picker.dialogState.selectedHue >= 0 ? picker.dialogState.hueThumbLeft(picker.width) : 0
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        color: picker.dialogState ? picker.dialogState.selectedColor : "white"
        border.width: 2.4
        border.color: "white"
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => picker.pick(mouse.x)
        onPositionChanged: mouse => { if (pressed) picker.pick(mouse.x) }
    }
}
