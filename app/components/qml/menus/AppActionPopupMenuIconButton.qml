import QtQuick
import Melodeck.Components

// The framed icon button of headers and toolbars that anchors a menu: it shows itself
// active while its menu is open. Taps never reach a view beneath it.
Item {
    id: button

    property int iconGlyph: Glyphs.more
    property var handler: null
    property var iconColor: undefined
    property var pressedColor: undefined
    property real size: 44
    property real iconSize: 21

    implicitWidth: size
    implicitHeight: size

    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    AppIconButton {
        anchors.centerIn: parent
        size: button.size
        iconSize: button.iconSize
        iconGlyph: button.iconGlyph
        iconColor: button.iconColor
        backgroundColor: Qt.rgba(0, 0, 0, 0.22)
        borderColor: Qt.rgba(1, 1, 1, 0.16)
        pressedColor: button.pressedColor !== undefined ? button.pressedColor : Qt.rgba(1, 1, 1, 0.1)
        active: OpenMenuAnchor.anchor === button
        handler: button.handler
    }
}
