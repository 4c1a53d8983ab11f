import QtQuick
import QtQuick.Shapes
import Melodeck.Theme

// The current accent: a 40 px square, corners 8, a diagonal gradient from the primary (top
// left) to the secondary colour (bottom right), with a faint white border.
Shape {
    id: preview

    readonly property real r: 8

    width: 40
    height: 40
    antialiasing: true
    layer.enabled: true
    layer.samples: 4

    ShapePath {
        strokeWidth: 1
        strokeColor: Qt.rgba(1, 1, 1, 25 / 255)
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: preview.width
            y2: preview.height
            GradientStop { position: 0; color: Accent.primary }
            GradientStop { position: 1; color: Accent.secondary }
        }
        startX: preview.r
        startY: 0.5
        PathLine { x: preview.width - preview.r; y: 0.5 }
        PathArc { x: preview.width - 0.5; y: preview.r; radiusX: preview.r - 0.5; radiusY: preview.r - 0.5 }
        PathLine { x: preview.width - 0.5; y: preview.height - preview.r }
        PathArc { x: preview.width - preview.r; y: preview.height - 0.5; radiusX: preview.r - 0.5; radiusY: preview.r - 0.5 }
        PathLine { x: preview.r; y: preview.height - 0.5 }
        PathArc { x: 0.5; y: preview.height - preview.r; radiusX: preview.r - 0.5; radiusY: preview.r - 0.5 }
        PathLine { x: 0.5; y: preview.r }
        PathArc { x: preview.r; y: 0.5; radiusX: preview.r - 0.5; radiusY: preview.r - 0.5 }
    }
}
