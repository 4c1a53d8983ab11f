import QtQuick
import Melodeck.Components

// The size-plus-fade transition driven by the caller's animation: the content fades with
// the curved `value` (0..1) and takes that share of its size along the axis (`vertical`,
// else horizontal), anchored by `axisAlignment` (-1 start, 0 centre, 1 end), clipped.
// `reverseCurve` applies while `reversing`.
Item {
    id: transition

    property real value: 1
    property bool reversing: false
    property bool vertical: true
    property real axisAlignment: -1
    property string curve: "easeInOut"
    property string reverseCurve: curve
    default property alias content: inner.data
    // Where children made in code go.
    readonly property Item contentItem: inner

    readonly property real factor: NumberMetrics.curve(reversing ? reverseCurve : curve, value)
    readonly property real naturalWidth: inner.childrenRect.width
    readonly property real naturalHeight: inner.childrenRect.height

    implicitWidth: vertical ? naturalWidth : naturalWidth * factor
    implicitHeight: vertical ? naturalHeight * factor : naturalHeight
    width: implicitWidth
    height: implicitHeight
    clip: true
    opacity: factor

    Item {
        id: inner
        width: childrenRect.width
        height: childrenRect.height
        x: transition.vertical ? 0 : (transition.width - width) * (transition.axisAlignment + 1) / 2
        y: transition.vertical ? (transition.height - height) * (transition.axisAlignment + 1) / 2 : 0
    }
}
