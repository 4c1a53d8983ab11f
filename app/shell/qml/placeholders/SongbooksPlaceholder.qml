import QtQuick
import Melodeck.Localization
import Melodeck.Shell

// Tab 3, phone layout, until the songbooks screen lands.
ComingScreen {
    id: screen
    objectName: "songbooksPlaceholder"
    area: Tr.t("shell.areas.songbooks")

    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0

    RequestSignal {
        value: screen.selectionResetSignal
        onRequested: screen.handle(Tr.t("shell.requests.selection_reset"))
    }
}
