import QtQuick
import Melodeck.Localization

// Pushed over the main screen until its area lands.
ComingScreen {
    objectName: "importResultsPlaceholder"
    area: Tr.t("shell.areas.import_results")
    pushed: true

    property var importId: -1
    property string importName
    property var notificationId: 0

    Component.onCompleted: handle(Tr.t("shell.requests.import_results", { name: importName }))
}
