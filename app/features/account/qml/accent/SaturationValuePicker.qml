import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Account

// The square of the selected stop's saturation (left to right) and value (1 at the top, 0.7
// at the bottom) over its pure hue.
Item {
    id: picker
    objectName: "saturationValuePicker"

    property AccentColorDialogState dialogState

    // Read again whenever the selected colour changes.
    readonly property point thumb: dialogState && dialogState.selectedColor.valid
                                   ? dialogState.squareThumb(width, height) : Qt.point(0, 0)

    width: parent ? parent.width : 400
    height: 176

    function pick(x, y) {
        if (dialogState)
            dialogState.pickSquare(x, y, width, height)
    }

    Rectangle {
        id: square
        anchors.fill: parent
        radius: 16
        color: picker.dialogState ? picker.dialogState.hueColor : "red"
        Rectangle {
            anchors.fill: parent
            radius: 16
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "white" }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.3) }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.16)
        }
    }
    SoftShadow {
        anchors.fill: thumbCircle
        radius: 12
        blur: 5
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    Rectangle {
        id: thumbCircle
        objectName: "saturationValueThumb"
        x: picker.thumb.x
        y: picker.thumb.y
        width: 24
        height: 24
        radius: 12
        color: picker.dialogState ? picker.dialogState.selectedColor : "white"
        border.width: 2.4
        border.color: "white"
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => picker.pick(mouse.x, mouse.y)
        onPositionChanged: mouse => { if (pressed) picker.pick(mouse.x, mouse.y) }
    }
}
