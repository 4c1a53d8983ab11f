import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The tile's selection marker: a ring that fills with the accent and a check when selected,
// or, for a song the caller cannot select, a dark circle holding the read-only icon. The two
// cross-fade.
Item {
    id: marker

    property bool isSelectable: true
    property bool isSelected: false
    property int readOnlyIcon: 0

    implicitWidth: 22
    implicitHeight: 22

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        opacity: marker.isSelectable ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(180) } }
        color: marker.isSelected ? Accent.primary : "transparent"
        Behavior on color { ColorAnimation { duration: Motion.ms(200) } }
        border.width: marker.isSelected ? 0 : 1.5
        border.color: Qt.rgba(1, 1, 1, 0.38)
        AppIcon {
            objectName: "songTileCheck"
            anchors.centerIn: parent
            glyph: Glyphs.check
            size: 14
            color: AppTheme.maxContrast([Accent.primary])
            opacity: marker.isSelected ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(200) } }
        }
    }
    Rectangle {
        objectName: "songTileReadOnlyMarker"
        anchors.fill: parent
        radius: width / 2
        opacity: marker.isSelectable ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(180) } }
        color: Qt.rgba(0, 0, 0, 0.45)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        AppIcon {
            anchors.centerIn: parent
            glyph: marker.readOnlyIcon
            size: 12
            color: "#8585A5"
        }
    }
}
