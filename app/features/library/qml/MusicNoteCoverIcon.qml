import QtQuick
import Melodeck.Theme

// A songbook cover icon as a music note, whatever the icon's name.
AppIcon {
    property string iconName
    glyph: 0xE33C
}
