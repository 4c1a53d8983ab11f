import QtQuick

// A centred bar loader for a loading area; `height` (when set) is the area's height.
Item {
    property real size: 28
    implicitWidth: size
    implicitHeight: size
    AppWaveformLoader {
        anchors.centerIn: parent
        size: parent.size
    }
}
