import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One choice of the advanced chord picker: filled with the accent when chosen, drawn at
// 35 % when it cannot be chosen (and then taps do nothing).
Rectangle {
    id: chip

    property string label
    property bool selected: false
    property bool available: true
    property var handler: null

    implicitWidth: Math.max(44, text.implicitWidth + 24)
    implicitHeight: 36
    radius: 12
    color: selected ? Accent.secondary : "#1E1E3A"
    border.width: 1
    border.color: selected ? Qt.rgba(1, 1, 1, 0.2) : Qt.rgba(1, 1, 1, 0.08)
    opacity: available ? 1 : 0.35
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checked: selected

    ChordText {
        id: text
        anchors.centerIn: parent
        chord: chip.label
        fontSize: 14
        color: chip.selected ? AppTheme.maxContrast([Accent.secondary]) : "white"
    }
    MouseArea {
        anchors.fill: parent
        enabled: chip.available
        onClicked: if (chip.handler) chip.handler()
    }
}
