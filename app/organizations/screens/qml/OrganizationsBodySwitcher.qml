import QtQuick
import Melodeck.Components

// Shows the one of its bodies (OrganizationsBody) that is `current`: the new one fades in,
// the old one out, while the height follows, top aligned. By default the organisations
// section's timing: in over 260 ms (ease-out cubic), out over 220 ms (ease-in cubic), the
// height over 260 ms (ease-out cubic).
Item {
    id: switcher

    property int fadeInDuration: 260
    property var fadeInCurve: Easings.easeOutCubic
    property int fadeOutDuration: 220
    property var fadeOutCurve: Easings.easeInCubic
    property int sizeDuration: 260
    property var sizeCurve: Easings.easeOutCubic
    default property alias bodies: stack.data

    readonly property Item shownBody: {
        for (let i = 0; i < stack.children.length; ++i) {
            if (stack.children[i].current)
                return stack.children[i]
        }
        return null
    }

    implicitHeight: shownBody ? shownBody.implicitHeight : 0
    height: implicitHeight
    clip: true
    Behavior on height {
        NumberAnimation { duration: Motion.ms(switcher.sizeDuration); easing.type: Easing.BezierSpline; easing.bezierCurve: switcher.sizeCurve }
    }

    Item {
        id: stack
        width: parent.width
    }
}
