import QtQuick
import QtQuick.Controls
import Melodeck.Localization

// Shown when start-up cannot continue, instead of a splash that never goes away.
ApplicationWindow {
    id: root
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
            text: Tr.t("startup.error_title")
            color: "#FFFFFF"
            font.pixelSize: 22
            font.weight: Font.Bold
        }
        Text {
            objectName: "startupErrorMessage"
            width: parent.width
            text: root.message
            color: "#B0B0CC"
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
    }
}
