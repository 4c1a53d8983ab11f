import QtQuick
import Melodeck.Theme

// The next set's artwork in the accent's two colours, from the set lists when they have
// it, else a plain diagonal gradient.
Item {
    id: surface

    property url artwork: ""
    property real radius: 24

    Loader {
        anchors.fill: parent
        active: surface.artwork.toString() !== ""
        Component.onCompleted: if (active) setSource(surface.artwork, {
            primaryColor: Qt.binding(() => Accent.primary),
            secondaryColor: Qt.binding(() => Accent.secondary),
            radius: Qt.binding(() => surface.radius)
        })
    }
    Rectangle {
        anchors.fill: parent
        visible: surface.artwork.toString() === ""
        radius: surface.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.darker(Accent.primary, 1.6) }
            GradientStop { position: 1; color: Qt.darker(Accent.secondary, 1.9) }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.1)
        }
    }
}
