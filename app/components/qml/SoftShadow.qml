import QtQuick
import Melodeck.Components

// A blurred drop shadow of a rounded box the size of this item, moved by the offset and
// grown by `spread` on every side.
Item {
    id: shadow
    property color color: "transparent"
    property real radius: 0
    property real offsetX: 0
    property real offsetY: 0
    property real blur: 0
    property real spread: 0

    visible: color.a > 0
    BlurredShadow {
        x: shadow.offsetX - shadow.spread - extent
        y: shadow.offsetY - shadow.spread - extent
        width: shadow.width + 2 * (shadow.spread + extent)
        height: shadow.height + 2 * (shadow.spread + extent)
        color: shadow.color
        radius: shadow.radius > 0 ? shadow.radius + shadow.spread : 0
        blur: shadow.blur
    }
}
