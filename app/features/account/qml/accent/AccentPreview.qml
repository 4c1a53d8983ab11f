import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The edited accent: a 104 px card with the left-to-right gradient of the two stops, a badge
// and a pill drawn in the colour that reads best over it.
Item {
    id: preview
    objectName: "accentPreview"

    property color primary
    property color secondary
    property color contrast: "white"

    width: parent ? parent.width : 400
    height: 104

    Behavior on contrast { ColorAnimation { duration: Motion.ms(220); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic } }

    SoftShadow {
        anchors.fill: card
        radius: 16
        offsetY: 8
        blur: 20
        color: Qt.rgba(preview.primary.r, preview.primary.g, preview.primary.b, 0.24)
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 16
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: preview.primary }
            GradientStop { position: 1; color: preview.secondary }
        }
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.14)
    }
    Rectangle {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: 24
        color: Qt.rgba(preview.contrast.r, preview.contrast.g, preview.contrast.b, 0.15)
        border.width: 1
        border.color: Qt.rgba(preview.contrast.r, preview.contrast.g, preview.contrast.b, 0.28)
        AppIcon {
            anchors.centerIn: parent
            glyph: 0xE6C8
            size: 24
            color: preview.contrast
        }
    }
    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 38
        radius: 19
        color: Qt.rgba(preview.contrast.r, preview.contrast.g, preview.contrast.b, 0.13)
        border.width: 1
        border.color: Qt.rgba(preview.contrast.r, preview.contrast.g, preview.contrast.b, 0.32)
        AppIcon {
            anchors.centerIn: parent
            glyph: 0xE6A2
            size: 20
            color: preview.contrast
        }
    }
}
