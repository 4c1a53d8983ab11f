import QtQuick
import Melodeck.Components

// Three (or four) rounded bars whose heights move like a waveform.
Item {
    id: loader
    property real size: 20
    property color color: "#F0F0FF"
    property int barCount: 3
    property real phase: 0

    implicitWidth: size
    implicitHeight: size

    NumberAnimation on phase {
        from: 0; to: 1; duration: 1450; loops: Animation.Infinite
        running: loader.visible
    }

    Row {
        anchors.centerIn: parent
        Repeater {
            model: ControlMetrics.waveformBarCount(loader.barCount)
            Item {
                readonly property real side: ControlMetrics.waveformBarSideSpace(loader.size)
                width: ControlMetrics.waveformBarWidth(loader.size) + 2 * side
                height: loader.size
                Rectangle {
                    x: parent.side
                    width: ControlMetrics.waveformBarWidth(loader.size)
                    height: ControlMetrics.waveformBarHeight(index, loader.phase, loader.size)
                    anchors.verticalCenter: parent.verticalCenter
                    radius: width
                    color: loader.color
                }
            }
        }
    }
}
