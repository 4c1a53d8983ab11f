import QtQuick
import Melodeck.Theme

// A thin divider between profile rows, starting at `indent`.
Item {
    property real indent: 0

    width: parent ? parent.width : 0
    height: 1

    Rectangle {
        x: parent.indent
        width: parent.width - parent.indent
        height: 1
        color: Qt.rgba(1, 1, 1, 0.07)
    }
}
