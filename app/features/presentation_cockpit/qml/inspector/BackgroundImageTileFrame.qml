import QtQuick
import Melodeck.Theme
import Melodeck.PresentationCockpit

// The frame of a background tile: marked with a white border, a glow and a check badge.
Item {
    id: frame

    property bool selected: false
    property var tapHandler: null
    default property alias content: inner.data

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: 16
        visible: frame.selected
        color: "transparent"
        border.width: 4
        border.color: Qt.rgba(1, 1, 1, 0.18)
    }
    Rectangle {
        id: outline
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: frame.selected ? 2.4 : 1
        border.color: frame.selected ? "white" : Qt.rgba(1, 1, 1, 0.18)
        Behavior on border.width { NumberAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }
    }
    Rectangle {
        id: inner
        anchors.fill: parent
        anchors.margins: 2.4
        radius: 9.6
        clip: true
        color: Qt.rgba(1, 1, 1, 0.055)
    }
    Rectangle {
        objectName: "tileCheckBadge"
        visible: frame.selected
        width: 20
        height: 20
        radius: 10
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4
        color: Qt.rgba(1, 1, 1, 0.92)
        AppIcon { anchors.centerIn: parent; glyph: InspectorGlyphs.check; size: 14; color: "black" }
    }
    TapHandler {
        enabled: frame.tapHandler !== null
        onTapped: frame.tapHandler()
    }
}
