import QtQuick
import Melodeck.Components

// A block revealed from the top as `value` goes from 0 to 1: it grows downwards while fading
// to `midOpacity` and sliding `slideDistance` into place, then fades in fully while its scale
// settles from `startScale` (about the top centre). Run backwards it folds away the same way.
// The content is clipped to the share of its height that shows.
Item {
    id: reveal

    property real value: 1
    property real slideDistance: 14
    property real startScale: 0.96
    property real midOpacity: 0.78
    default property alias content: inner.data

    readonly property var frame: ControlMetrics.stagedTopReveal(value, slideDistance, startScale, midOpacity)

    implicitHeight: inner.childrenRect.height * frame.heightFactor
    height: implicitHeight
    clip: true
    opacity: frame.opacity
    visible: frame.heightFactor > 0

    Item {
        id: inner
        width: reveal.width
        height: childrenRect.height
        y: -reveal.frame.offsetY
        transform: Scale {
            origin.x: inner.width / 2
            origin.y: 0
            xScale: reveal.frame.scale
            yScale: reveal.frame.scale
        }
    }
}
