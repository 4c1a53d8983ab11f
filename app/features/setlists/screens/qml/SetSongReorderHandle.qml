import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The drag handle of a song row: a press starts dragging the row at once. Disabled, it shows
// the icon but starts nothing and gives no pressed feedback.
AdaptiveReorderDragStartListener {
    id: handle

    property real boxWidth: 44
    property real iconSize: 20
    property color iconColor: AppTheme.textSecondary
    property bool pressed: false

    objectName: "setSongReorderHandle"
    implicitWidth: boxWidth
    implicitHeight: 44
    onDragStarted: if (enabled) pressed = true
    onDragEnded: pressed = false

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: handle.pressed && handle.enabled ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        Behavior on color { ColorAnimation { duration: Motion.ms(120) } }
        AppIcon {
            anchors.centerIn: parent
            glyph: 0xEAE2
            size: handle.iconSize
            color: handle.iconColor
        }
    }
}
