import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// One tools panel at a time on a page, for the screen tests: `form` names which one
// ("popover", "palette", "side", "tablet", "bottom", "transposePopover"; the dialogs open
// by function), `notifier` is the viewer's state holder.
Rectangle {
    id: page

    property string form: ""
    property QtObject notifier: null
    property bool showsChordDiagrams: false
    property var closeResults: []
    property var paletteLog: []
    property var paletteValues: ({ chordColorHue: 120, chordColorIsWhite: false, chordOpacity: 0.7 })
    property var dialogResult: "pending"
    property string surfacePanel: "text"
    property var song: ({ originalKey: "G", content: "[G]Amazing [C]grace how [D]sweet" })
    readonly property SongPreviewToolsDraft sharedDraft: SongPreviewToolsDraft {
        notifier: page.notifier
        onApplied: page.closeResults = page.closeResults.concat(["applied"])
    }

    // What the screen does when a panel opens in the side, tablet or bottom form.
    function openSurface(panel) {
        surfacePanel = panel
        sharedDraft.begin(page.showsChordDiagrams)
    }
    function openTransposeDialog() {
        dialogResult = "pending"
        AppDialogs.showAppDialog(transposeDialog, { notifier: page.notifier, song: page.song },
                                 { barrierColor: "transparent", allowBackgroundScroll: true })
            .then(result => page.dialogResult = result === undefined ? "none" : result)
    }

    color: AppTheme.pageBackground

    function openDialog() {
        dialogResult = "pending"
        AppDialogs.showAppDialog(textSettingsDialog,
                                 { notifier: page.notifier, showsChordDiagrams: page.showsChordDiagrams },
                                 { barrierColor: "transparent", allowBackgroundScroll: true })
            .then(result => page.dialogResult = result === undefined ? "none" : result)
    }

    Component { id: textSettingsDialog; TextSettingsDialog {} }
    Component { id: transposeDialog; TransposeDialog {} }

    Loader {
        objectName: "panelLoader"
        x: 16
        y: 16
        width: 380
        active: page.form !== "" && page.form !== "dialog"
        sourceComponent: page.form === "popover" ? popoverPanel
                       : page.form === "palette" ? palettePanel
                       : page.form === "transposePopover" ? transposePopover : null
    }

    // The surface as the screen's side, tablet and bottom panels frame it.
    Rectangle {
        objectName: "surfaceFrame"
        visible: ["side", "tablet", "bottom"].indexOf(page.form) >= 0 && page.sharedDraft.active
        width: page.form === "bottom" ? page.width : 380
        height: page.form === "side" ? page.height : surface.implicitHeight
        x: page.width - width - (page.form === "tablet" ? 12 : 0)
        y: page.form === "tablet" ? 72 : page.form === "bottom" ? page.height - height : 0
        radius: page.form === "side" ? 0 : 22
        color: "#27274A"
        SongPreviewToolsPanelSurface {
            id: surface
            width: parent.width
            height: parent.height
            embeddedSidePanel: page.form === "side"
            maxHeight: page.height * 0.68
            panel: page.surfacePanel
            draft: page.sharedDraft
            song: page.song
        }
    }
    Component {
        id: popoverPanel
        TextSettingsPopoverSurface {
            notifier: page.notifier
            showsChordDiagrams: page.showsChordDiagrams
            maxHeight: 720
            closeHandler: result => page.closeResults = page.closeResults.concat([result])
        }
    }
    Component {
        id: palettePanel
        ChordColorPalette {
            values: page.paletteValues
            hueHandler: hue => page.paletteLog = page.paletteLog.concat(["hue " + hue])
            hueChangeEndHandler: () => page.paletteLog = page.paletteLog.concat(["hue end"])
            whiteHandler: () => page.paletteLog = page.paletteLog.concat(["white"])
            opacityHandler: value => page.paletteLog = page.paletteLog.concat(["opacity " + value])
            opacityChangeEndHandler: () => page.paletteLog = page.paletteLog.concat(["opacity end"])
        }
    }

    Component {
        id: transposePopover
        TransposePopoverSurface {
            notifier: page.notifier
            song: page.song
            transposeControls: viewerTranspose
            maxHeight: 720
            closeHandler: result => page.closeResults = page.closeResults.concat([result])
        }
    }

    SongPreviewTransposeControls {
        id: viewerTranspose
        caller: page
        viewer: page.notifier
    }

    Component.onCompleted: NavigatorKey.navigator = page
    Component.onDestruction: NavigatorKey.navigator = null
}
