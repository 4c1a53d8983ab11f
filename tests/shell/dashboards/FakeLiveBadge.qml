import QtQuick

// Stands in for the live sessions' badge.
Rectangle {
    objectName: "fakeLiveBadge"
    property bool compact: false
    width: compact ? 10 : 52
    height: compact ? 10 : 22
    radius: height / 2
    color: "#FF4D5E"
    Text {
        visible: !parent.compact
        anchors.centerIn: parent
        text: "LIVE"
        color: "white"
        font.pixelSize: 11
        font.bold: true
    }
}
