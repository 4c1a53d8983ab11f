import QtQuick
import Melodeck.Components

// Shows or hides its content with a fade and a fold along `vertical` (or horizontal)
// axis, anchored at the start. Hidden content takes no taps.
Item {
    id: box

    property bool shown: true
    property bool vertical: true
    property int duration: 320
    property int reverseDuration: duration
    property bool animateOnFirstShow: false
    default property alias content: inner.data
    property real t: shown && !animateOnFirstShow ? 1 : 0

    implicitWidth: vertical ? inner.childrenRect.width : inner.childrenRect.width * t
    implicitHeight: vertical ? inner.childrenRect.height * t : inner.childrenRect.height
    width: implicitWidth
    height: implicitHeight
    clip: true
    enabled: t > 0
    opacity: t

    Component.onCompleted: if (shown && animateOnFirstShow) show.start()
    onShownChanged: shown ? show.restart() : hide.restart()

    NumberAnimation { id: show; target: box; property: "t"; to: 1; duration: Motion.ms(box.duration)
        easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut }
    NumberAnimation { id: hide; target: box; property: "t"; to: 0; duration: Motion.ms(box.reverseDuration)
        easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut }

    Item {
        id: inner
        width: childrenRect.width
        height: childrenRect.height
    }
}
