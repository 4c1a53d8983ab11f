import QtQuick
import Melodeck.Auth

// The first screen of the main window: while it decides, the splash stays on top of an
// empty page; then the login, add-name or main screen takes its place, or an error view
// with a way to try again.
Item {
    id: start
    objectName: "appStartScreen"

    AppStartScreenState { id: startState }

    Rectangle {
        objectName: "appStartLoadingScreen"
        anchors.fill: parent
        color: "#0D0D1A"
        visible: startState.loading
    }

    Loader {
        id: resolved
        objectName: "resolvedScreen"
        anchors.fill: parent
        active: !startState.loading && startState.resolvedScreen.toString() !== ""
        source: startState.resolvedScreen
    }

    // Made only when a decision failed, so a start that succeeds never loads it.
    Loader {
        anchors.fill: parent
        active: !startState.loading && startState.resolvedScreen.toString() === ""
        sourceComponent: AppStartErrorScreen {
            objectName: "appStartErrorScreen"
            title: startState.errorTitle
            message: startState.errorMessage
            onRetry: startState.retry()
        }
    }
}
