import QtQuick
import Melodeck.Components

// The wide side panel beside the song: it opens from the right edge to `panelWidth`
// while its content, kept at full width, slides in; a new `contentKey` slides the new
// content in the same way.
Item {
    id: side

    property bool isOpen: false
    property real panelWidth: 380
    property Item child: null
    property string contentKey: ""

    objectName: isOpen ? "song-preview-tools-side-panel" : "song-preview-tools-side-panel-closed"
    implicitWidth: isOpen ? panelWidth : 0
    width: implicitWidth
    clip: true
    Behavior on width {
        NumberAnimation {
            duration: Motion.ms(240)
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Easings.easeInOutCubic
        }
    }

    onChildChanged: if (child) child.parent = holder
    onContentKeyChanged: if (isOpen) enter.restart()
    onIsOpenChanged: if (isOpen) enter.restart()

    Item {
        id: holder
        property real t: 1
        width: side.panelWidth
        height: side.height
        x: side.width - side.panelWidth + (1 - t) * side.panelWidth
        opacity: t
    }
    NumberAnimation {
        id: enter
        target: holder
        property: "t"
        from: 0
        to: 1
        duration: Motion.ms(240)
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Easings.easeOutCubic
    }
    Binding { when: side.child !== null; target: side.child; property: "width"; value: holder.width }
    Binding { when: side.child !== null; target: side.child; property: "height"; value: holder.height }
}
