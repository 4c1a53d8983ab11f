import QtQuick
import Melodeck.Components

// The red dot of an unread notification, with its glow.
Item {
    width: 8
    height: 8
    SoftShadow {
        anchors.fill: parent
        radius: 4
        blur: 7
        color: Qt.rgba(1, 0.333, 0.333, 0.45)
    }
    Rectangle {
        anchors.fill: parent
        radius: 4
        color: "#FF5555"
    }
}
