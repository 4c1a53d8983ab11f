import QtQuick
import Melodeck.Localization
import Melodeck.Shell

// Tab 2, large layout, until the set-list workspace lands.
ComingScreen {
    id: screen
    objectName: "setsWorkspacePlaceholder"
    area: Tr.t("shell.areas.sets")

    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0
    property var pendingSetlistId: -1
    property var pendingSetlist
    property bool active: false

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
