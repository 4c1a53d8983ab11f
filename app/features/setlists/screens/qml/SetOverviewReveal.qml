import QtQuick
import Melodeck.Components

// Folds its content away and back on the screen's clock: its height from the top over 280 ms
// (ease-in-out cubic) and, at the same time, its opacity over 180 ms (ease-out), clipped.
// Folding, the content stops taking taps at once.
Item {
    id: reveal

    property bool shown: true
    default property alias content: inner.data

    // Each curve runs in the direction of travel, folding as unfolding.
    readonly property real heightFactor: along("easeInOutCubic", size)
    readonly property real fadeFactor: along("easeOut", fade)
    function along(curve, animation) {
        return animation.reversing ? 1 - NumberMetrics.curve(curve, 1 - animation.value)
                                   : NumberMetrics.curve(curve, animation.value)
    }

    implicitHeight: inner.height * heightFactor
    height: implicitHeight
    clip: true
    enabled: shown
    // Folded, it takes no room in a column, not even its spacing.
    visible: heightFactor > 0

    ClockAnimation { id: size; duration: Motion.ms(280) }
    ClockAnimation { id: fade; duration: Motion.ms(180) }
    Component.onCompleted: {
        size.value = shown ? 1 : 0
        fade.value = size.value
    }
    onShownChanged: {
        if (shown) {
            size.forward()
            fade.forward()
        } else {
            size.reverse()
            fade.reverse()
        }
    }

    Item {
        id: inner
        width: reveal.width
        height: childrenRect.height
        opacity: reveal.fadeFactor
    }
}
