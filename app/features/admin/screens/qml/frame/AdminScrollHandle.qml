import QtQuick

// The handle of a section's desktop scrollbar, light on the console's dark page.
Rectangle {
    property bool pressed: false
    implicitWidth: 6
    implicitHeight: 24
    radius: 3
    color: Qt.rgba(1, 1, 1, pressed ? 0.4 : 0.22)
}
