import QtQuick

// A hairline between rows, inset by `indent` at both ends.
Item {
    property real indent: 0
    implicitHeight: 1
    Rectangle {
        x: parent.indent
        width: parent.width - 2 * parent.indent
        height: 1
        color: Qt.rgba(1, 1, 1, 0.09)
    }
}
