import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The round white swatch: chords in white. Selected it glows and shows a black check.
Item {
    id: swatch

    property bool isSelected: false
    property var tapHandler: null

    implicitWidth: 28
    implicitHeight: 28

    Rectangle {
        anchors.centerIn: parent
        width: 34
        height: 34
        radius: 17
        color: Qt.rgba(1, 1, 1, 0.22)
        opacity: swatch.isSelected ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(160) } }
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "white"
        border.width: swatch.isSelected ? 0 : 1
        border.color: Qt.rgba(1, 1, 1, 0.3)
    }
    AppIcon {
        objectName: "whiteSwatchCheck"
        anchors.centerIn: parent
        glyph: Glyphs.check
        size: 16
        color: "black"
        opacity: swatch.isSelected ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(160) } }
    }
    TapHandler {
        onTapped: if (swatch.tapHandler) swatch.tapHandler()
    }
}
