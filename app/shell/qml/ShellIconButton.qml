import QtQuick
import Melodeck.Components
import Melodeck.Theme

// A top-bar button: a 44 framed icon lightly tinted with the accent; selected, a white icon
// with a short accent underline; a red dot (no number) while the badge count is above 0.
Item {
    id: button

    property string label
    property int glyph: 0
    property bool selected: false
    property int badgeCount: 0
    signal triggered()

    implicitWidth: 44
    implicitHeight: 44
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: button.triggered()

    AppIconButton {
        anchors.fill: parent
        size: 44
        iconGlyph: button.glyph
        iconSize: 20
        backgroundColor: AppTheme.withOpacity(Accent.secondary, 0.08)
        iconColor: button.selected ? "#FFFFFF" : Qt.rgba(1, 1, 1, 0.55)
        handler: function() { button.triggered() }
    }
    Rectangle {
        objectName: "underline"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        height: 2
        radius: 1
        width: button.selected ? 14 : 0
        opacity: button.selected ? 1 : 0
        color: Accent.secondary
        Behavior on width { NumberAnimation { duration: Motion.ms(180) } }
        Behavior on opacity { NumberAnimation { duration: Motion.ms(180) } }
    }
    Rectangle {
        objectName: "badgeDot"
        visible: button.badgeCount > 0
        width: 8
        height: 8
        radius: 4
        color: "#FF453A"
        x: parent.width / 2 + 5
        y: parent.height / 2 - 13
    }
}
