import QtQuick
import Melodeck.Components

// A horizontal rail of equal items that comes to rest on an item boundary: a release
// settles on the nearest boundary, and each 1000 px/s of fling carries one item further.
// It settles with a spring (at once under reduced motion).
Flickable {
    id: rail

    property real itemExtent: 300
    property real spacing: 14

    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    contentHeight: height
    clip: true

    function settle(velocity) {
        const target = ControlMetrics.snapTarget(contentX, velocity, itemExtent, spacing)
        const clamped = Math.max(0, Math.min(target, Math.max(0, contentWidth - width)))
        if (clamped === contentX)
            return
        cancelFlick()
        if (Motion.reduced) {
            contentX = clamped
            return
        }
        snap.to = clamped
        snap.restart()
    }
    onDraggingHorizontallyChanged: if (!draggingHorizontally) settle(horizontalVelocity)

    SpringAnimation {
        id: snap
        target: rail
        property: "contentX"
        spring: 4
        damping: 0.35
        epsilon: 0.25
    }
}
