import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The round tick of dialog rows: the accent when ticked, a grey ring when not.
Rectangle {
    id: box
    property bool selected: false

    width: 20
    height: 20
    radius: 10
    color: selected ? Accent.primary : "transparent"
    border.width: 2
    border.color: selected ? Accent.primary : "#8585A5"
    Behavior on color { ColorAnimation { duration: Motion.ms(200) } }
    Behavior on border.color { ColorAnimation { duration: Motion.ms(200) } }
    AppIcon {
        anchors.centerIn: parent
        glyph: Icons.check
        size: 14
        color: AppTheme.maxContrast([Accent.primary])
        opacity: box.selected ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(200) } }
    }
}
