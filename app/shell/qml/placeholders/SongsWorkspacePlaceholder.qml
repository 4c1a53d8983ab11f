import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Shell

// Tab 1, large layout, until the songs workspace lands.
ComingScreen {
    id: screen
    objectName: "songsWorkspacePlaceholder"
    area: Tr.t("shell.areas.songs")

    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0
    property var pendingSongId: -1
    property int importResultsSignal: 0
    property var pendingImportId: -1
    property string pendingImportName
    property var pendingImportNotificationId: 0
    property var openImports: null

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
    RequestSignal {
        value: screen.importResultsSignal
        onRequested: if (screen.pendingImportId >= 0 && screen.pendingImportName !== "")
                         screen.handle(Tr.t("shell.requests.import_results", { name: screen.pendingImportName }))
    }
    AppSecondaryButton {
        objectName: "openImportsButton"
        label: Tr.t("nav.import")
        handler: screen.openImports
    }
}
