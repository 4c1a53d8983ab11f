import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// The chord opacity slider, from 35 % to 100 %: the track fades the state colour in from
// the left. A press reports and ends the change; a drag reports and ends with it.
Item {
    id: slider

    property real opacityValue: 1
    property color color: "white"
    property var changeHandler: null
    property var changeEndHandler: null

    implicitWidth: 200
    implicitHeight: 28

    function report(x, commit) {
        if (changeHandler)
            changeHandler(ChordColorMetrics.opacityAt(x, width))
        if (commit)
            end()
    }
    function end() {
        if (changeEndHandler)
            changeEndHandler()
    }

    // The track: the colour line inside a faint 1 px outline.
    Rectangle {
        x: -1
        y: (parent.height - height) / 2
        width: parent.width + 2
        height: 4
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.12)
        Rectangle {
            x: 1
            y: 1
            width: parent.width - 2
            height: 2
            radius: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(slider.color.r, slider.color.g, slider.color.b, 0.35) }
                GradientStop { position: 1; color: Qt.rgba(slider.color.r, slider.color.g, slider.color.b, 1) }
            }
        }
    }
    Rectangle {
        objectName: "opacityThumb"
        x: ChordColorMetrics.opacityThumbLeft(slider.opacityValue, slider.width)
        y: (parent.height - height) / 2
        width: 20
        height: 20
        radius: 10
        color: slider.color
        border.width: 2
        border.color: "white"
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        property bool dragging: false
        onPressed: mouse => { dragging = false; slider.report(mouse.x, true) }
        onPositionChanged: mouse => { dragging = true; slider.report(mouse.x, false) }
        onReleased: if (dragging) slider.end()
        onCanceled: slider.end()
    }
}
