import QtQuick
import Melodeck.Components

// One body of an OrganizationsBodySwitcher: it fades in when it becomes `current` and out
// when it stops being it, taking no input while it is not.
Item {
    id: root

    property bool current: false
    default property alias content: inner.data
    readonly property Item switcher: parent ? parent.parent : null

    width: parent ? parent.width : 0
    implicitHeight: inner.childrenRect.height
    height: implicitHeight
    opacity: 0
    visible: opacity > 0
    enabled: current

    Component.onCompleted: opacity = current ? 1 : 0
    onCurrentChanged: {
        fadeIn.stop()
        fadeOut.stop()
        current ? fadeIn.start() : fadeOut.start()
    }

    NumberAnimation { id: fadeIn; target: root; property: "opacity"; to: 1
        duration: Motion.ms(root.switcher ? root.switcher.fadeInDuration : 0)
        easing.type: Easing.BezierSpline; easing.bezierCurve: root.switcher ? root.switcher.fadeInCurve : Easings.easeOutCubic }
    NumberAnimation { id: fadeOut; target: root; property: "opacity"; to: 0
        duration: Motion.ms(root.switcher ? root.switcher.fadeOutDuration : 0)
        easing.type: Easing.BezierSpline; easing.bezierCurve: root.switcher ? root.switcher.fadeOutCurve : Easings.easeInCubic }

    Item {
        id: inner
        width: parent.width
    }
}
