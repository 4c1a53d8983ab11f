import QtQuick
import Melodeck.Components

// The update action's dialogs on the root navigator: the confirmation before a restart and
// the route that takes every input while the installer runs.
QtObject {
    id: dialogs

    property var blockingRoute: null

    function confirm(buttonLabel, answer) {
        AppDialogs.showAppDialog(Qt.createComponent("AppUpdateConfirmDialog.qml"),
                                 { confirmLabel: buttonLabel })
            .then(result => answer.answer(result === true))
    }

    function pushBlockingRoute(progress) {
        const content = Qt.createComponent(progress ? "AppUpdateProgressDialog.qml"
                                                    : "AppUpdateBlockingBox.qml")
        blockingRoute = AppDialogs.open(content, {}, { barrierDismissible: false,
                                                        barrierColor: "transparent" })
        return blockingRoute !== null
    }

    function removeBlockingRoute() {
        if (blockingRoute)
            blockingRoute.finish(undefined)
        blockingRoute = null
    }
}
