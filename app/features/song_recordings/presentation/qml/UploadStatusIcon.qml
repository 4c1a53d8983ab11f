import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A 38 px tile in the status colour holding the status glyph; a new glyph cross-fades in.
Rectangle {
    id: tile

    property int glyph: 0
    property color tint: "#6C63FF"

    implicitWidth: 38
    implicitHeight: 38
    radius: 12
    color: AppTheme.withOpacity(tint, 0.18)
    Behavior on color { ColorAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }

    AppIcon {
        id: icon
        anchors.centerIn: parent
        glyph: tile.glyph
        size: 22
        color: tile.tint
        Behavior on glyph {
            SequentialAnimation {
                NumberAnimation { target: icon; property: "opacity"; to: 0; duration: Motion.ms(80) }
                PropertyAction {}
                NumberAnimation { target: icon; property: "opacity"; to: 1; duration: Motion.ms(80) }
            }
        }
    }
}
