import QtQuick
import Melodeck.Components

// A horizontal rail of equal items that comes to rest on an item boundary: a release
// settles on the nearest boundary, and each 1000 px/s of fling carries one item further.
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
        snap.to = clamped
        snap.restart()
    }
    onDraggingHorizontallyChanged: if (!draggingHorizontally) settle(horizontalVelocity)

    NumberAnimation {
        id: snap
        target: rail
        property: "contentX"
        duration: Motion.ms(300)
        easing.type: Easing.OutCubic
    }
}
