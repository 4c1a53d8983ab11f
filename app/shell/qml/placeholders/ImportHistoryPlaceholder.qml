import QtQuick
import Melodeck.Localization

// Pushed over the main screen until its area lands.
ComingScreen {
    objectName: "importHistoryPlaceholder"
    area: Tr.t("shell.areas.import_history")
    pushed: true

    property var importId: -1
}
