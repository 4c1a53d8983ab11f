import QtQuick
import Melodeck.Localization
import Melodeck.Shell

// Tab 3, large layout, until the songbooks workspace lands.
ComingScreen {
    id: screen
    objectName: "songbooksWorkspacePlaceholder"
    area: Tr.t("shell.areas.songbooks")

    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0
    property var pendingSongbook

    RequestSignal {
        value: screen.selectionResetSignal
        onRequested: screen.handle(Tr.t("shell.requests.selection_reset"))
    }
    RequestSignal {
        value: screen.externalSelectionSignal
        onRequested: screen.handle(screen.pendingSongbook !== undefined
                                   ? Tr.t("shell.requests.open_songbook")
                                   : Tr.t("shell.requests.nothing_pending"))
    }
}
