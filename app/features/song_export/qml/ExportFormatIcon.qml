import QtQuick
import Melodeck.Theme

// The round badge of one export format: 48 wide, its icon 22.
Rectangle {
    property int icon: 0

    width: 48
    height: 48
    radius: 24
    color: Qt.rgba(Accent.primary.r, Accent.primary.g, Accent.primary.b, 0.18)
    AppIcon {
        anchors.centerIn: parent
        glyph: parent.icon
        size: 22
        color: Accent.primary
    }
}
