import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A workspace row's selection mark: a ring that fills indigo with a white check when
// selected, or a dimmed circle with a lock for a song the user may not select.
Item {
    id: dot

    property bool isSelected: false
    property bool isSelectable: true

    implicitWidth: 22
    implicitHeight: 22

    Rectangle {
        objectName: "selectionDotRing"
        anchors.fill: parent
        visible: dot.isSelectable
        radius: width / 2
        color: dot.isSelected ? "#6C63FF" : "transparent"
        Behavior on color { ColorAnimation { duration: Motion.ms(180) } }
        border.width: dot.isSelected ? 0 : 1.5
        border.color: Qt.rgba(1, 1, 1, 0.38)
        AppIcon {
            anchors.centerIn: parent
            glyph: Glyphs.check
            size: 13
            color: "white"
            opacity: dot.isSelected ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(180) } }
        }
    }
    Rectangle {
        objectName: "selectionDotLocked"
        anchors.fill: parent
        visible: !dot.isSelectable
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.06)
        AppIcon {
            anchors.centerIn: parent
            glyph: 0xE308
            size: 11
            color: "#8585A5"
        }
    }
}
