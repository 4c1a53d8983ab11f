import QtQuick
import Melodeck.Localization

// Pushed over the main screen until the set lists land.
ComingScreen {
    objectName: "setlistDetailPlaceholder"
    area: Tr.t("shell.areas.setlist")
    pushed: true

    property var setlistId: -1
    property var setlist

    Component.onCompleted: handle(Tr.t("shell.requests.open_setlist", { id: setlistId }))
}
