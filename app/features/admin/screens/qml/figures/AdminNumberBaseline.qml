import QtQuick

// Holds one figure unchanged and reports `distance` as its baseline, so a sentence around it
// can stand on the figure's digits.
Item {
    id: holder

    property real distance: 0
    default property alias content: slot.data

    baselineOffset: distance
    implicitWidth: slot.childrenRect.width
    implicitHeight: slot.childrenRect.height
    Item {
        id: slot
        anchors.fill: parent
    }
}
