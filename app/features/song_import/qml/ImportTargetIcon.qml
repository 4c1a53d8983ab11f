import QtQuick
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components

// The tile in front of a destination library: the organisation's image when it has one
// (the icon while it loads or when it fails), else the icon in the accent violet.
Rectangle {
    id: tile

    property int glyph: 0
    // { id, name, imageUrl }, or null for the personal library.
    property var organization: null

    width: 40
    height: 40
    radius: 12
    color: Qt.rgba(1, 1, 1, 0.06)
    clip: true

    Component {
        id: icon
        Item {
            AppIcon {
                anchors.centerIn: parent
                glyph: tile.glyph
                size: 20
                color: "#6C63FF"
            }
        }
    }
    ApiImage {
        anchors.fill: parent
        url: tile.organization ? tile.organization.imageUrl || "" : ""
        placeholder: icon
    }
}
