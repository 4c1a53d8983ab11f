import QtQuick
import Melodeck.Localization

// Pushed over the main screen until its area lands.
ComingScreen {
    objectName: "songbookScreenPlaceholder"
    area: Tr.t("shell.areas.songbook")
    pushed: true

    property var songbookId: -1
    property var songbook

    Component.onCompleted: handle(Tr.t("shell.requests.open_songbook"))
}
