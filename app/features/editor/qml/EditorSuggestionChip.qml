import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One suggestion: "✓" as a check mark, anything else as chord text; filled with the
// accent while selected.
Rectangle {
    id: chip

    property string label
    property bool selected: false
    property bool wide: !ResponsiveContext.isMobile(Window.width)
    property var handler: null

    readonly property color labelColor: selected ? AppTheme.maxContrast([Accent.primary])
                                                 : Qt.rgba(1, 1, 1, 0.88)

    implicitHeight: wide ? 32 : 36
    implicitWidth: Math.max(wide ? 34 : 40, content.implicitWidth + (wide ? 20 : 24))
    radius: height / 2
    color: selected ? Accent.primary : Qt.rgba(0.1, 0.1, 0.16, 0.96)
    border.width: 1
    border.color: selected ? Accent.primary : Qt.rgba(1, 1, 1, 0.14)
    Accessible.role: Accessible.Button
    Accessible.name: label

    Item {
        id: content
        anchors.centerIn: parent
        implicitWidth: chip.label === "✓" ? check.implicitWidth : chord.implicitWidth
        implicitHeight: chip.height
        width: implicitWidth
        height: implicitHeight

        AppIcon {
            id: check
            anchors.centerIn: parent
            visible: chip.label === "✓"
            glyph: Icons.check
            size: chip.wide ? 17 : 19
            color: chip.labelColor
        }
        ChordText {
            id: chord
            anchors.centerIn: parent
            visible: chip.label !== "✓"
            chord: chip.label
            fontSize: chip.wide ? 13 : 15
            color: chip.labelColor
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: if (chip.handler) chip.handler()
    }
}
