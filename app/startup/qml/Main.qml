import QtQuick
import QtQuick.Controls
import Melodeck.App
import Melodeck.Auth
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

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
    // Qt's own controls and dialogs (sizes, dates) in the interface language.
    locale: Qt.locale(Tr.locale)

    WebPhonePortraitGuard {
        anchors.fill: parent

        StackView {
            id: navigator
            objectName: "rootNavigator"
            anchors.fill: parent
            initialItem: AppRoot.startScreen.toString()
            Component.onCompleted: NavigatorKey.navigator = navigator
        }

        // Made with the first recording upload.
        Loader {
            objectName: "uploadOverlay"
            anchors.fill: parent
            active: AppRoot.uploadOverlayShown && AppRoot.uploadOverlay.toString() !== ""
            source: AppRoot.uploadOverlay
        }
    }

    Rectangle {
        objectName: "splash"
        anchors.fill: parent
        color: "#0D0D1A"
        visible: AppRoot.splashVisible
        // In the sign-in screen's face, so the splash reads no font of its own.
        AppText {
            anchors.centerIn: parent
            text: "Melodeck"
            color: "#FFFFFF"
            textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 40, weight: 700, letterSpacing: 0, lineHeight: 0 })
        }
    }
}
