import QtQuick
import Melodeck.Components

// The rounded frame of floating panels and popup menus, with the panel shadow and,
// with `clipBottomShadow`, no shadow below the panel's bottom edge.
Item {
    id: panel

    property real radius: 16
    property bool showShadow: true
    property bool clipBottomShadow: false
    property color color: "#15152B"
    default property alias content: body.data

    readonly property rect shadowClip: clipBottomShadow
        ? ControlMetrics.bottomShadowClip(width, height)
        : Qt.rect(-200, -200, width + 400, height + 400)

    Item {
        x: panel.shadowClip.x
        y: panel.shadowClip.y
        width: panel.shadowClip.width
        height: panel.shadowClip.height
        clip: true
        visible: panel.showShadow
        Repeater {
            model: ControlMetrics.panelShadows()
            SoftShadow {
                x: -panel.shadowClip.x
                y: -panel.shadowClip.y
                width: panel.width
                height: panel.height
                color: modelData.color
                radius: panel.radius
                offsetX: modelData.offsetX
                offsetY: modelData.offsetY
                blur: modelData.blurRadius
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        color: panel.color
    }
    Item {
        id: body
        anchors.fill: parent
        clip: true
    }
}
