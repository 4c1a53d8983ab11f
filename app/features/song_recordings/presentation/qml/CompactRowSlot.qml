import QtQuick
import Melodeck.Components

// One place of the compact recorder's row: its control fades and scales in as it comes and
// out as it goes, on the screen's clock. A growing place also opens sideways from its start
// edge, or from its end edge with `fromEnd`; a leaving control takes no taps.
Item {
    id: slot
    property bool shown: false
    property bool grows: true
    property bool fromEnd: false
    property int duration: 220
    // Off until the row shows its first state: what stands there at first does not animate.
    property bool animated: true
    default property alias content: holder.data
    readonly property real progress: animation.reversing
        ? NumberMetrics.curve("easeInCubic", animation.value)
        : NumberMetrics.curve("easeOutCubic", animation.value)

    implicitWidth: grows ? holder.width * progress : holder.width
    implicitHeight: holder.height
    width: implicitWidth
    height: implicitHeight
    visible: animation.value > 0
    clip: grows && progress < 1

    ClockAnimation {
        id: animation
        duration: slot.duration
    }
    Component.onCompleted: animation.value = shown ? 1 : 0
    onShownChanged: {
        if (!animated)
            animation.value = shown ? 1 : 0
        else if (shown)
            animation.forward()
        else
            animation.reverse()
    }

    Item {
        id: holder
        x: slot.fromEnd ? slot.width - width : 0
        width: childrenRect.width
        height: childrenRect.height
        enabled: slot.shown
        opacity: slot.progress
        scale: 0.85 + 0.15 * slot.progress
        transformOrigin: slot.fromEnd ? Item.Right : Item.Left
    }
}
