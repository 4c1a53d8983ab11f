import QtQuick
import Melodeck.Components

// Cross-fades from one view to the next (a new `sourceComponent`) while the box follows
// the new view's size.
Item {
    id: switcher

    property Component sourceComponent: null
    property int duration: 250
    property int reverseDuration: duration
    property Item current: null

    implicitWidth: current ? current.implicitWidth || current.width : 0
    implicitHeight: current ? current.implicitHeight || current.height : 0
    width: implicitWidth
    height: implicitHeight
    clip: true
    Behavior on width { NumberAnimation { duration: Motion.ms(switcher.duration); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut } }
    Behavior on height { NumberAnimation { duration: Motion.ms(switcher.duration); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut } }

    onSourceComponentChanged: {
        const previous = current
        current = sourceComponent ? sourceComponent.createObject(switcher, { opacity: 0 }) : null
        if (current)
            fadeIn.createObject(switcher, { target: current }).start()
        if (previous)
            fadeOut.createObject(switcher, { target: previous }).start()
    }
    Component.onCompleted: if (sourceComponent && !current) current = sourceComponent.createObject(switcher)

    Component {
        id: fadeIn
        NumberAnimation { property: "opacity"; to: 1; duration: Motion.ms(switcher.duration)
            onFinished: destroy() }
    }
    Component {
        id: fadeOut
        NumberAnimation { property: "opacity"; to: 0; duration: Motion.ms(switcher.reverseDuration)
            onFinished: { target.destroy(); destroy() } }
    }
}
