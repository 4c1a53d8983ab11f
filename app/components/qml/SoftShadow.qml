import QtQuick

// A blurred drop shadow of a rounded box, drawn as rings of fading rounded rectangles.
Item {
    id: shadow
    property color color: "transparent"
    property real radius: 0
    property real offsetX: 0
    property real offsetY: 0
    property real blur: 0
    readonly property int steps: 6

    visible: color.a > 0
    Repeater {
        model: shadow.visible ? shadow.steps : 0
        Rectangle {
            readonly property real grow: shadow.blur * (index + 1) / shadow.steps - shadow.blur / 2
            x: shadow.offsetX - grow
            y: shadow.offsetY - grow
            width: shadow.width + 2 * grow
            height: shadow.height + 2 * grow
            radius: Math.min(height / 2, shadow.radius + Math.max(0, grow))
            color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b,
                           shadow.color.a / shadow.steps)
        }
    }
}
