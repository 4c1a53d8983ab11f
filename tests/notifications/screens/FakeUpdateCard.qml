import QtQuick

// Stands in for the updates' card: shows the offer it is handed.
Rectangle {
    id: card
    objectName: "fakeUpdateCard"

    property var update: null

    width: parent ? parent.width : 0
    implicitHeight: 72
    radius: 16
    color: "#23233F"
    Text {
        anchors.centerIn: parent
        color: "#E0E0F0"
        font.pixelSize: 14
        text: "Update " + card.update
    }
}
