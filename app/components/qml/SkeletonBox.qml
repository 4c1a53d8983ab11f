import QtQuick
import QtQuick.Shapes

// A rounded placeholder shape inside a SkeletonAnimation.
Shape {
    id: box

    property real radius: 12
    property Item shimmer: null

    function findShimmer() {
        for (let item = parent; item; item = item.parent) {
            if (item.isSkeletonAnimation)
                return item
        }
        return null
    }
    Component.onCompleted: if (!shimmer) shimmer = findShimmer()

    readonly property point origin: shimmer ? mapToItem(shimmer, 0, 0) : Qt.point(0, 0)
    readonly property real r: Math.min(radius, width / 2, height / 2)

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: box.shimmer ? box.shimmer.begin.x - box.origin.x : 0
            y1: box.shimmer ? box.shimmer.begin.y - box.origin.y : 0
            x2: box.shimmer ? box.shimmer.end.x - box.origin.x : box.width
            y2: box.shimmer ? box.shimmer.end.y - box.origin.y : box.height
            spread: ShapeGradient.PadSpread
            GradientStop { position: 0.1; color: box.shimmerColor(box.shimmer ? box.shimmer.baseOpacity : 0.05) }
            GradientStop { position: 0.5; color: box.shimmerColor(box.shimmer ? box.shimmer.highlightOpacity : 0.15) }
            GradientStop { position: 0.9; color: box.shimmerColor(box.shimmer ? box.shimmer.baseOpacity : 0.05) }
        }
        startX: box.r; startY: 0
        PathLine { x: box.width - box.r; y: 0 }
        PathArc { x: box.width; y: box.r; radiusX: box.r; radiusY: box.r }
        PathLine { x: box.width; y: box.height - box.r }
        PathArc { x: box.width - box.r; y: box.height; radiusX: box.r; radiusY: box.r }
        PathLine { x: box.r; y: box.height }
        PathArc { x: 0; y: box.height - box.r; radiusX: box.r; radiusY: box.r }
        PathLine { x: 0; y: box.r }
        PathArc { x: box.r; y: 0; radiusX: box.r; radiusY: box.r }
    }

    function shimmerColor(opacity) {
        const c = shimmer ? shimmer.color : Qt.rgba(1, 1, 1, 1)
        return Qt.rgba(c.r, c.g, c.b, opacity)
    }
}
