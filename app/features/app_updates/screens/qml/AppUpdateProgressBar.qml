import QtQuick
import Melodeck.Theme

// A thin accent bar: the share done, or a sliding segment while the share is unknown.
Rectangle {
    id: bar

    property real value: 0
    property bool indeterminate: false

    implicitHeight: 6
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.08)
    clip: true

    Rectangle {
        objectName: "appUpdateProgressFill"
        visible: !bar.indeterminate
        height: parent.height
        radius: parent.radius
        color: Accent.primary
        width: bar.width * Math.max(0, Math.min(1, bar.value))
    }

    Rectangle {
        id: segment
        visible: bar.indeterminate
        height: parent.height
        radius: parent.radius
        color: Accent.primary
        width: bar.width * 0.3

        NumberAnimation on x {
            running: segment.visible
            loops: Animation.Infinite
            from: -segment.width
            to: bar.width
            duration: 1200
            easing.type: Easing.InOutQuad
        }
    }
}
