import QtQuick
import Melodeck.Localization
import Melodeck.Shell

// Tab 1, phone layout (embedded, no back bar), until the songs screen lands.
ComingScreen {
    id: screen
    objectName: "songsPlaceholder"
    area: Tr.t("shell.areas.songs")

    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0
    property var pendingSongId: -1

    RequestSignal {
        value: screen.selectionResetSignal
        onRequested: screen.handle(Tr.t("shell.requests.selection_reset"))
    }
    RequestSignal {
        value: screen.externalSelectionSignal
        onRequested: screen.handle(screen.pendingSongId >= 0
                                   ? Tr.t("shell.requests.open_song", { id: screen.pendingSongId })
                                   : Tr.t("shell.requests.nothing_pending"))
    }
}
