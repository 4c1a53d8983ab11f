import QtQuick
import QtQuick.Controls

// Shown when start-up cannot continue, instead of a splash that never goes away.
ApplicationWindow {
    required property string message
    title: "Melodeck"
    width: 640
    height: 240
    visible: true
    color: "#0D0D1A"
    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 16
        Text {
            width: parent.width
            text: "Melodeck could not start"
            color: "#FFFFFF"
            font.pixelSize: 22
            font.weight: Font.Bold
        }
        Text {
            objectName: "startupErrorMessage"
            width: parent.width
            text: parent.parent.message
            color: "#B0B0CC"
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
    }
}
