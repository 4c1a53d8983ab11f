import QtQuick
import Melodeck.Components

// Wraps one row: while `exiting` it fades out in the first half of 380 ms and folds its
// height from 28 % of the time on, then reports `exitComplete` once (also when it is torn
// down early). Setting `exiting` back brings the row back.
Item {
    id: row

    property bool exiting: false
    default property alias content: inner.data
    property real v: 1
    property bool reported: false

    signal exitComplete()

    function reportOnce() {
        if (exiting && !reported) {
            reported = true
            exitComplete()
        }
    }

    readonly property real fade: Math.max(0, Math.min(1, (v - 0.5) / 0.5))
    readonly property real collapse: Math.max(0, Math.min(1, v / 0.72))

    width: parent ? parent.width : inner.childrenRect.width
    implicitHeight: inner.childrenRect.height * NumberMetrics.easeInOutCubic(collapse)
    height: implicitHeight
    clip: true
    opacity: NumberMetrics.easeOutCubic(fade)
    enabled: !exiting

    Component.onCompleted: if (exiting) leave.start()
    Component.onDestruction: reportOnce()
    onExitingChanged: {
        if (exiting) {
            reported = false
            back.stop()
            leave.start()
        } else {
            leave.stop()
            back.start()
        }
    }

    NumberAnimation {
        id: leave
        target: row
        property: "v"
        to: 0
        duration: Motion.ms(380 * row.v)
        onFinished: row.reportOnce()
    }
    NumberAnimation { id: back; target: row; property: "v"; to: 1; duration: Motion.ms(380 * (1 - row.v)) }

    Item {
        id: inner
        width: parent.width
        height: childrenRect.height
    }
}
