import QtQuick
import Melodeck.Components

// A conflict row that collapses and fades out over 320 ms while `exiting`, and is back at
// once when it stops.
SizeFadeTransition {
    id: transition

    property bool exiting: false

    width: parent ? parent.width : implicitWidth
    value: controller.value
    curve: "easeInOutCubic"

    ClockAnimation {
        id: controller
        duration: 320
    }
    Component.onCompleted: controller.value = exiting ? 0 : 1
    onExitingChanged: {
        if (exiting) {
            controller.reverse()
        } else {
            controller.stop()
            controller.value = 1
        }
    }
}
