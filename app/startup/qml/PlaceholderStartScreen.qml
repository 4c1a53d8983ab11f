import QtQuick
import Melodeck.App

// Shown until the sign-in screens are part of the build.
Item {
    objectName: "placeholderStartScreen"
    Component.onCompleted: AppRoot.removeSplash()
    Text {
        anchors.centerIn: parent
        text: "Melodeck"
        color: "#FFFFFF"
        font.pixelSize: 32
    }
}
