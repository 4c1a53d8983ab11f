import QtQuick

// A steady status dot with a soft glow of its own colour.
Item {
    id: dot

    property color color: "#00D9C0"

    implicitWidth: 8
    implicitHeight: 8

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 2
        height: width
        radius: width / 2
        color: Qt.rgba(dot.color.r, dot.color.g, dot.color.b, 0.22)
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: dot.color
    }
}
