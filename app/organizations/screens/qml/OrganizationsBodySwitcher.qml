import QtQuick
import Melodeck.Components

// Shows the one of its bodies (OrganizationsBody) that is `current`: the new one fades in
// over 260 ms (ease-out cubic), the old one out over 220 ms (ease-in cubic), while the
// height follows over 260 ms (ease-out cubic), top aligned.
Item {
    id: switcher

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
        NumberAnimation { duration: Motion.ms(260); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic }
    }

    Item {
        id: stack
        width: parent.width
    }
}
