import QtQuick
import Melodeck.Localization

// Pushed over the main screen until its area lands.
ComingScreen {
    objectName: "songViewerPlaceholder"
    area: Tr.t("shell.areas.song_viewer")
    pushed: true

    property var songId: -1

    Component.onCompleted: handle(Tr.t("shell.requests.open_song", { id: songId }))
}
