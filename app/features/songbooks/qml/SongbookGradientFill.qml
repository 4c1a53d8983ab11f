import QtQuick
import QtQuick.Shapes
import Melodeck.Theme

// A rounded box filled with a stored cover colour's diagonal gradient.
Shape {
    id: fill

    property string coverColor
    property real radius: 16
    readonly property var spec: AppTheme.songbookGradient(coverColor)
    readonly property real r: Math.min(radius, width / 2, height / 2)

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: fill.spec.beginIn(fill.width, fill.height).x
            y1: fill.spec.beginIn(fill.width, fill.height).y
            x2: fill.spec.endIn(fill.width, fill.height).x
            y2: fill.spec.endIn(fill.width, fill.height).y
            GradientStop { position: 0; color: fill.spec.colors[0] }
            GradientStop { position: 1; color: fill.spec.colors[fill.spec.colors.length - 1] }
        }
        startX: fill.r; startY: 0
        PathLine { x: fill.width - fill.r; y: 0 }
        PathArc { x: fill.width; y: fill.r; radiusX: fill.r; radiusY: fill.r }
        PathLine { x: fill.width; y: fill.height - fill.r }
        PathArc { x: fill.width - fill.r; y: fill.height; radiusX: fill.r; radiusY: fill.r }
        PathLine { x: fill.r; y: fill.height }
        PathArc { x: 0; y: fill.height - fill.r; radiusX: fill.r; radiusY: fill.r }
        PathLine { x: 0; y: fill.r }
        PathArc { x: fill.r; y: 0; radiusX: fill.r; radiusY: fill.r }
    }
}
