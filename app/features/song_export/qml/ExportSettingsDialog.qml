import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.SongExport

// The export settings as a phone dialog: every change shows on the preview behind it; Apply
// closes with true, any other way out lets the screen put the options back.
PremiumDialog {
    id: dialog

    property SongExportPreviewScreenState screenState

    objectName: "export-settings-dialog"
    title: Tr.t("songs.export_settings")
    maxWidth: 440
    padding: 28
    primaryLabel: Tr.t("common.apply")
    primaryHandler: () => dialog.close(true)

    ExportSettingsPanel {
        width: parent ? parent.width : 0
        screenState: dialog.screenState
    }
}
