import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongExport

// The export page: the live PDF preview, its settings (side panel, bottom sheet or dialog by
// window size) and the export action. It closes with `finished`.
FocusScope {
    id: screen

    // A SongExportPreviewRequest: the document and the starting options.
    property var request
    property bool shown: true

    signal finished()

    objectName: "songExportPreviewScreen"
    focus: true
    Component.onDestruction: shown = false

    SongExportPreviewScreenState {
        id: exportState
        request: screen.request
        windowWidth: screen.Window.width > 0 ? screen.Window.width : screen.width
        windowHeight: screen.Window.height > 0 ? screen.Window.height : screen.height
    }
    readonly property alias screenState: exportState

    function openSettings() {
        const presentation = exportState.showExportSettings()
        if (presentation === 2)
            return
        const form = presentation === 0
                ? AppDialogs.showAppDialog(settingsDialog, { screenState: exportState },
                                           { barrierColor: "transparent" })
                : AppDialogs.showAppDialog(settingsSheet, { screenState: exportState },
                                           { barrierColor: Qt.rgba(0, 0, 0, 0.42) })
        form.then(result => {
            if (screen.shown)
                exportState.finishModalSettings(result === true)
        })
    }

    function openFormatPicker() {
        AppDialogs.showAppDialog(formatPicker, {}).then(format => {
            if (screen.shown && format !== undefined && format !== null)
                exportState.exportAs(format)
        })
    }

    Component { id: settingsDialog; ExportSettingsDialog {} }
    Component { id: settingsSheet; ExportSettingsSheet {} }
    Component { id: formatPicker; ExportFormatPicker {} }

    Keys.onEscapePressed: screen.finished()

    Rectangle {
        anchors.fill: parent
        color: AppTheme.pageBackground
    }

    Item {
        id: topBar
        width: parent.width
        height: 64
        AppIconButton {
            id: backButton
            objectName: "export-back"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            iconGlyph: ExportGlyphs.back
            handler: () => screen.finished()
        }
        AppText {
            objectName: "export-title"
            anchors.left: backButton.right
            anchors.leftMargin: 12
            anchors.right: actions.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            textStyle: AppTextStyles.titleMedium
            text: Tr.t("songs.export_preview")
            // Beside a phone's icon buttons a language's longer title takes a second line.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            AppIconButton {
                objectName: "export-options-icon"
                visible: exportState.mobile
                iconGlyph: ExportGlyphs.options
                handler: () => screen.openSettings()
            }
            AppIconButton {
                objectName: "export-action-icon"
                visible: exportState.mobile
                iconGlyph: ExportGlyphs.exportAction
                handler: exportState.isExporting ? null : (() => screen.openFormatPicker())
            }
            WorkspacePillButton {
                objectName: "export-options"
                visible: !exportState.mobile
                label: Tr.t("songs.export_options")
                iconGlyph: ExportGlyphs.options
                tintColor: Accent.secondary
                handler: () => screen.openSettings()
            }
            AppButton {
                objectName: "export-action"
                visible: !exportState.mobile
                label: Tr.t("songs.export")
                iconGlyph: ExportGlyphs.exportAction
                buttonHeight: 44
                isLoading: exportState.isExporting
                keepContentWhileLoading: true
                handler: exportState.isExporting ? null : (() => screen.openFormatPicker())
            }
        }
    }

    Item {
        id: body
        anchors.top: topBar.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24

        PdfPreviewPane {
            anchors.left: parent.left
            anchors.right: sidePanel.left
            height: parent.height
            preview: exportState.preview
        }

        // Grows from nothing to the content and its 16 of space while the content slides in
        // from the right and fades in.
        Item {
            id: sidePanel
            objectName: "export-side-panel"
            readonly property real openWidth: exportState.sidePanelWidth + 16
            anchors.right: parent.right
            height: parent.height
            width: exportState.sidePanelShown ? openWidth : 0
            clip: true
            Behavior on width { NumberAnimation { duration: Motion.ms(240); easing.type: Easing.InOutCubic } }
            ExportSettingsSurface {
                objectName: "export-side-surface"
                x: 16 + (exportState.sidePanelShown ? 0 : 40)
                width: exportState.sidePanelWidth
                height: Math.min(implicitHeight, parent.height)
                opacity: exportState.sidePanelShown ? 1 : 0
                compact: true
                cornerRadius: 16
                screenState: exportState
                applyHandler: () => exportState.applySettingsPanel()
                cancelHandler: () => exportState.cancelSettingsPanel()
                Behavior on x { NumberAnimation { duration: Motion.ms(240); easing.type: exportState.sidePanelShown ? Easing.OutCubic : Easing.InCubic } }
                Behavior on opacity { NumberAnimation { duration: Motion.ms(240); easing.type: exportState.sidePanelShown ? Easing.OutCubic : Easing.InCubic } }
            }
        }
    }
}
