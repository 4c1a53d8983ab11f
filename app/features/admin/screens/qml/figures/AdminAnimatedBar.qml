import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A thin share bar that grows to `value` (0 to 1) over 500 ms, from 0 when first shown.
Item {
    id: bar

    property real value: 0
    property color color: Accent.primary
    readonly property real target: Math.max(0, Math.min(1, value))
    property real shown: 0

    implicitHeight: 5
    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Qt.rgba(1, 1, 1, bar.shown === 0 ? 0.025 : 0.05)
        clip: true
        Rectangle {
            width: parent.width * bar.shown
            height: parent.height
            radius: 4
            color: bar.color
        }
    }
    Behavior on shown {
        NumberAnimation { duration: Motion.ms(500); easing.type: Easing.OutCubic }
    }
    Component.onCompleted: shown = target
    onTargetChanged: shown = target
}
