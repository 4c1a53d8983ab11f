import QtQuick
import Melodeck.Components

// A list that follows `items` by identity (`itemId(item)`, else item.id, else the item):
// new rows fade and grow in, gone rows fade and fold away, a moved row leaves its old place
// and enters at its new one, a changed row shows its data in place. The delegate gets
// `modelData` and `index`. With `animate` off every change applies at once.
ListView {
    id: list

    property var items: []
    property var itemId: null
    property int duration: 250
    property bool animate: true

    readonly property int effectiveDuration: animate ? Motion.ms(duration) : 0

    model: AnimatedItemModel {
        items: list.items
        itemId: list.itemId
    }
    boundsBehavior: Flickable.StopAtBounds
    interactive: orientation === ListView.Vertical ? contentHeight > height : contentWidth > width
    onMovementStarted: forceActiveFocus()

    add: Transition {
        enabled: list.animate
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: list.effectiveDuration
                easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut }
            NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: list.effectiveDuration
                easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut }
        }
    }
    remove: Transition {
        enabled: list.animate
        ParallelAnimation {
            NumberAnimation { property: "opacity"; to: 0; duration: list.effectiveDuration
                easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut }
            NumberAnimation { property: "scale"; to: 0.95; duration: list.effectiveDuration * 0.2
                easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut }
        }
    }
    displaced: Transition {
        enabled: list.animate
        NumberAnimation { properties: "x,y"; duration: list.effectiveDuration
            easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut }
    }
}
