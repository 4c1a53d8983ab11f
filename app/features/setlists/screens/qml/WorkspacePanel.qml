import QtQuick

// The faintly filled, outlined rounded box of the workspace panels.
Rectangle {
    id: panel

    property real padding: 16
    default property alias content: inner.data

    radius: 20
    color: Qt.rgba(1, 1, 1, 0.035)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.07)

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: panel.padding
    }
}
