import QtQuick
import Melodeck.Localization
import Melodeck.Shell

// Tab 2, phone layout, until the set-list screen lands.
ComingScreen {
    id: screen
    objectName: "setsPlaceholder"
    area: Tr.t("shell.areas.sets")

    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0
    property var pendingSetlistId: -1

    RequestSignal {
        value: screen.selectionResetSignal
        onRequested: screen.handle(Tr.t("shell.requests.selection_reset"))
    }
    RequestSignal {
        value: screen.externalSelectionSignal
        onRequested: screen.handle(screen.pendingSetlistId >= 0
                                   ? Tr.t("shell.requests.open_setlist", { id: screen.pendingSetlistId })
                                   : Tr.t("shell.requests.nothing_pending"))
    }
}
