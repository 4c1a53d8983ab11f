import QtQuick
import QtQuick.Controls
import Melodeck.App
import Melodeck.Auth
import Melodeck.Components

// The root view: the root navigator with the start screen, the overlay that
// floats above every page, and the splash until the start screen removes it. The host
// places it and keeps its minimum size in physical pixels.
ApplicationWindow {
    id: window
    title: "Melodeck"
    width: 1280
    height: 720
    visible: true
    color: "#0D0D1A"

    WebPhonePortraitGuard {
        anchors.fill: parent

        StackView {
            id: navigator
            objectName: "rootNavigator"
            anchors.fill: parent
            initialItem: AppRoot.startScreen.toString()
            Component.onCompleted: NavigatorKey.navigator = navigator
        }

        // Filled by the recording uploads when they land.
        Loader {
            objectName: "uploadOverlay"
            anchors.fill: parent
            active: AppRoot.uploadOverlay.toString() !== ""
            source: AppRoot.uploadOverlay
        }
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
