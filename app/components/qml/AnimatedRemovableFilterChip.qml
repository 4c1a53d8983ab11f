import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A removable search-scope chip that grows in from its trailing edge and shrinks away
// (180 ms) when shown or hidden.
Item {
    id: root

    property bool visibleChip: true
    property string label
    property var removeHandler: null
    property real padding: 0

    readonly property real fullWidth: chip.implicitWidth + 2 * padding
    property real reveal: visibleChip ? 1 : 0
    Behavior on reveal {
        NumberAnimation {
            duration: Motion.ms(180)
            easing.type: Easing.BezierSpline
            easing.bezierCurve: root.visibleChip ? Easings.easeOutCubic : Easings.easeInCubic
        }
    }

    implicitWidth: fullWidth * reveal
    implicitHeight: chip.implicitHeight + 2 * padding
    clip: true

    SearchScopeChip {
        id: chip
        x: root.padding + (root.width - root.fullWidth)
        y: root.padding
        label: root.label
        removable: true
        handler: root.removeHandler
        opacity: root.reveal
    }
}
