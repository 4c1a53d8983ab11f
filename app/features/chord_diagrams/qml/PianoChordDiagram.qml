import QtQuick
import Melodeck.ChordDiagrams

// A piano diagram at its natural size; narrower space scrolls it sideways.
Flickable {
    id: diagram

    property var voicing
    property color color
    property bool compact: false
    property real diagramScale: 1
    property string semanticLabel

    readonly property alias keyboard: canvas
    implicitWidth: canvas.implicitWidth
    implicitHeight: canvas.implicitHeight
    contentWidth: canvas.implicitWidth
    contentHeight: canvas.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    interactive: contentWidth > width
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Accessible.role: Accessible.Graphic
    Accessible.name: semanticLabel

    PianoKeyboardCanvas {
        id: canvas
        width: implicitWidth
        height: implicitHeight
        voicing: diagram.voicing
        color: diagram.color
        compact: diagram.compact
        diagramScale: diagram.diagramScale
    }
}
