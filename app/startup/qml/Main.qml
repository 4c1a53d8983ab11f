import QtQuick
import QtQuick.Controls
import Melodeck.App

// The root view: the root navigator with the start screen, the splash screen
// until the start screen removes it, and the overlay that floats above every page.
ApplicationWindow {
    id: window
    title: "Melodeck"
    width: 1280
    height: 720
    minimumWidth: 960
    minimumHeight: 640
    visible: true
    color: "#0D0D1A"

    StackView {
        id: navigator
        objectName: "rootNavigator"
        anchors.fill: parent
        initialItem: AppRoot.startScreen.toString()
    }

    // Filled by the recording uploads when they land.
    Loader {
        objectName: "uploadOverlay"
        anchors.fill: parent
        active: AppRoot.uploadOverlay.toString() !== ""
        source: AppRoot.uploadOverlay
    }

    Rectangle {
        objectName: "splash"
        anchors.fill: parent
        color: "#0D0D1A"
        visible: AppRoot.splashVisible
        Text {
            anchors.centerIn: parent
            text: "Melodeck"
            color: "#FFFFFF"
            font.pixelSize: 40
            font.weight: Font.Bold
        }
    }
}
