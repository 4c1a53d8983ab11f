import QtQuick
import Melodeck.Theme

// A settings tile's icon: the glyph in the accent's primary colour on a square tinted with it.
Rectangle {
    property int glyph: 0

    width: 38
    height: 38
    radius: 8
    color: Qt.rgba(Accent.primary.r, Accent.primary.g, Accent.primary.b, 51 / 255)

    AppIcon {
        anchors.centerIn: parent
        glyph: parent.glyph
        size: 22
        color: Accent.primary
    }
}
