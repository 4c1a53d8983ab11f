import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// The hue bar: a spectrum track with a thumb in the hue's colour. A press reports the
// hue under it and ends the change; a drag reports every position and ends with it.
Item {
    id: bar

    property real hue: 0
    property color color: ChordColorMetrics.hueColor(hue)
    property bool isSelected: false
    property var changeHandler: null
    property var changeEndHandler: null

    implicitWidth: 200
    implicitHeight: 34

    function report(x, commit) {
        if (changeHandler)
            changeHandler(ChordColorMetrics.hueAt(x, width))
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
                GradientStop { position: 0; color: ChordColorMetrics.spectrum[0] }
                GradientStop { position: 1 / 6; color: ChordColorMetrics.spectrum[1] }
                GradientStop { position: 2 / 6; color: ChordColorMetrics.spectrum[2] }
                GradientStop { position: 3 / 6; color: ChordColorMetrics.spectrum[3] }
                GradientStop { position: 4 / 6; color: ChordColorMetrics.spectrum[4] }
                GradientStop { position: 5 / 6; color: ChordColorMetrics.spectrum[5] }
                GradientStop { position: 1; color: ChordColorMetrics.spectrum[6] }
            }
        }
    }

    Item {
        id: thumb
        objectName: "hueThumb"
        x: ChordColorMetrics.hueThumbLeft(bar.hue, bar.width)
        y: (parent.height - height) / 2
        width: 28
        height: 28
        Rectangle {
            anchors.centerIn: parent
            width: 38
            height: 38
            radius: 19
            color: Qt.rgba(bar.color.r, bar.color.g, bar.color.b, 0.35)
            visible: bar.isSelected
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: bar.color
            border.width: 2
            border.color: "white"
        }
        AppIcon {
            objectName: "hueCheck"
            anchors.centerIn: parent
            visible: bar.isSelected
            glyph: Glyphs.check
            size: 14
            color: ChordColorMetrics.checkMarkColor(bar.color)
        }
    }

    // Every pointer landing on the bar is the bar's.
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        property bool dragging: false
        onPressed: mouse => { dragging = false; bar.report(mouse.x, true) }
        onPositionChanged: mouse => { dragging = true; bar.report(mouse.x, false) }
        onReleased: if (dragging) bar.end()
        onCanceled: bar.end()
    }
}
