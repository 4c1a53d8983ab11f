import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Viewer

// The floating toolbar: previous, a translucent pill with the tool buttons, next. The
// tools open in the form the window gives them; `switchTargets` are the buttons a tap
// outside an open panel may switch to.
Item {
    id: toolbar
    objectName: "song-preview-toolbar"
    property var viewer
    property Item stackItem: null
    property Item displayButton: null
    // The live bar's add-song button, while the leader may add a song.
    property Item liveAddSongAnchor: null
    property Item previous: null
    property Item next: null
    property bool navigationTitles: false
    readonly property bool canTranspose: viewer ? viewer.rights.canEditCurrentSetlist : false
    // In a live session: text settings, the key for the leader, and the set's song list.
    readonly property bool live: viewer ? viewer.showsLiveControls : false

    function openTool(panel, tool) {
        const stack = stackItem || toolbar
        const anchor = tool.mapToItem(stack, 0, 0)
        const top = pill.mapToItem(stack, 0, 0).y
        const form = viewer.tools.openTool(panel, anchor.y, anchor.y + tool.height, stack.height, top)
        if (form === "dialog")
            showToolDialog(panel)
        else if (form === "popover")
            showToolPopover(panel, tool)
    }

    // A phone dialog over the song, which stays visible and scrolls behind it; the text
    // settings and the key edit a draft of their own that an unsaved close drops.
    function showToolDialog(panel) {
        const options = { barrierColor: "transparent", allowBackgroundScroll: true }
        if (panel === "text")
            AppDialogs.showAppDialog(textSettingsDialog, textSurfaceProperties(), options)
        else if (panel === "transpose")
            AppDialogs.showAppDialog(transposeDialog, transposeSurfaceProperties(), options)
        else
            AppDialogs.showAppDialog(toolDialog, { panel: panel }, options)
    }

    // The tool anchored to its button; while shown, its button looks active.
    function showToolPopover(panel, tool) {
        const surface = panel === "text" ? textSettingsPopover
                      : panel === "transpose" ? transposePopover
                      : panel === "recordings" ? recordingsPopover : null
        if (!surface || !tool.visible || tool.width <= 0)
            return
        viewer.tools.setActiveToolsPopoverPanel(panel)
        const route = AppDialogs.open(anchoredPopover, {
            viewer: viewer,
            anchorItem: tool,
            stackItem: stackItem,
            toolbarItem: pill,
            displayButton: displayButton,
            switchTargets: switchTargets(),
            surface: surface,
            popoverWidth: panel === "recordings" ? 440 : 380,
            surfaceProperties: panel === "text" ? textSurfaceProperties()
                             : panel === "transpose" ? transposeSurfaceProperties() : ({})
        }, { barrierColor: "transparent", barrierDismissible: false })
        if (!route) {
            viewer.tools.clearActiveToolsPopoverPanel(panel)
            return
        }
        const popover = route.content
        route.finished.connect(result => {
            const next = popover.switchTo
            if (!toolbar || !toolbar.viewer)
                return
            // Unless saved, the song returns to where it was before the next tool reads it.
            if (popover.surfaceItem && popover.surfaceItem.draft)
                popover.surfaceItem.draft.finish(result === true)
            toolbar.viewer.tools.clearActiveToolsPopoverPanel(panel)
            if (next)
                Qt.callLater(next)
        })
    }

    function textSurfaceProperties() {
        return { notifier: viewer.notifier, showsChordDiagrams: viewer.showsChordDiagrams, hooksFrom: screenHooks }
    }
    function transposeSurfaceProperties() {
        return { notifier: viewer.notifier, song: viewer.shownSong, hooksFrom: screenHooks,
                 transposeControls: transposeControls }
    }

    function switchTargets() {
        const targets = []
        if (displayButton)
            targets.push({ item: displayButton, open: () => displayButton.handler() })
        if (live && liveAddSongAnchor && viewer.live && viewer.live.strip.addSongSwitchTarget === true)
            targets.push({ item: liveAddSongAnchor, open: () => viewer.live.adding.show() })
        targets.push({ item: textTool, open: () => openTool("text", textTool) })
        if (canTranspose && transposeTool.visible)
            targets.push({ item: transposeTool, open: () => openTool("transpose", transposeTool) })
        if (!live && viewer && viewer.media.canOpenRecordings && viewer.media.hasRecordingsTool)
            targets.push({ item: recordingsTool, open: () => openTool("recordings", recordingsTool) })
        if (live && liveTools.item)
            targets.push({ item: liveTools.item, open: () => viewer.live.navigation.show() })
        return targets
    }

    Component {
        id: toolDialog
        PremiumDialog {
            id: dialog
            objectName: "songPreviewToolDialog"
            property string panel
            title: SongPreviewToolTitles.title(panel)
            SongPreviewToolsPanelBody {
                width: parent ? parent.width : 0
                height: implicitHeight
                viewer: toolbar.viewer
                panel: dialog.panel
                dialogCloseHandler: () => dialog.close(undefined)
                onApplied: dialog.close(true)
            }
        }
    }

    Component { id: textSettingsDialog; TextSettingsDialog {} }
    Component { id: transposeDialog; TransposeDialog {} }
    Component { id: anchoredPopover; SongPreviewAnchoredToolsPopover {} }
    Component { id: textSettingsPopover; TextSettingsPopoverSurface {} }
    Component { id: transposePopover; TransposePopoverSurface {} }
    // The recordings at their button: their actions close the popover before they act.
    Component {
        id: recordingsPopover
        SongPreviewToolsPopover {
            id: recordingsCard
            objectName: "recordings-popover"
            property var closeHandler: null
            title: SongPreviewToolTitles.title("recordings")
            child: SongPreviewToolsPanelBody {
                viewer: toolbar.viewer
                panel: "recordings"
                dialogCloseHandler: () => { if (recordingsCard.closeHandler) recordingsCard.closeHandler(undefined) }
            }
        }
    }

    // The screen's saving hooks (the set list's text style) for the dialogs and popovers.
    SongPreviewScreenToolsDraft {
        id: screenHooks
        screen: toolbar.viewer
    }
    SongPreviewTransposeControls {
        id: transposeControls
        caller: toolbar
        viewer: toolbar.viewer ? toolbar.viewer.notifier : null
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Item {
            width: toolbar.previous ? toolbar.previous.width : 0
            height: toolbar.previous ? toolbar.previous.height : 0
            anchors.verticalCenter: parent.verticalCenter
            Component.onCompleted: if (toolbar.previous) toolbar.previous.parent = this
        }
        Item {
            id: pill
            anchors.verticalCenter: parent.verticalCenter
            width: tools.implicitWidth + 8
            height: 52
            SongPreviewToolbarBackdrop {
                anchors.fill: parent
                radius: 26
            }
            Row {
                id: tools
                anchors.centerIn: parent
                spacing: 4
                SongPreviewToolButton {
                    id: textTool
                    objectName: "preview-settings-button"
                    label: Tr.t("preview.tools_settings")
                    iconGlyph: ViewerGlyphs.textSize
                    active: toolbar.viewer && (toolbar.viewer.tools.wideToolsPanel, toolbar.viewer.tools.activeBottomPanel,
                                               toolbar.viewer.tools.isToolOpen("text"))
                    handler: () => toolbar.openTool("text", textTool)
                }
                SongPreviewToolButton {
                    id: transposeTool
                    visible: !toolbar.live || (toolbar.viewer.live && toolbar.viewer.live.showsTransposeTools)
                    objectName: "preview-transpose-button"
                    label: Tr.t("preview.tools_key")
                    iconGlyph: ViewerGlyphs.transpose
                    active: toolbar.viewer && (toolbar.viewer.tools.wideToolsPanel, toolbar.viewer.tools.activeBottomPanel,
                                               toolbar.viewer.tools.isToolOpen("transpose"))
                    handler: toolbar.canTranspose ? () => toolbar.openTool("transpose", transposeTool) : null
                }
                SongPreviewToolButton {
                    id: recordingsTool
                    visible: !toolbar.live
                    objectName: "preview-recordings-button"
                    label: Tr.t("preview.tools_recordings")
                    iconGlyph: ViewerGlyphs.recordings
                    active: toolbar.viewer && (toolbar.viewer.tools.wideToolsPanel, toolbar.viewer.tools.activeBottomPanel,
                                               toolbar.viewer.tools.isToolOpen("recordings"))
                    handler: toolbar.viewer && toolbar.viewer.media.canOpenRecordings && toolbar.viewer.media.hasRecordingsTool
                             ? () => toolbar.openTool("recordings", recordingsTool) : null
                }
                Loader {
                    id: liveTools
                    active: toolbar.live && toolbar.viewer.liveToolbar.toString() !== ""
                    visible: active
                    source: active ? toolbar.viewer.liveToolbar : ""
                    onLoaded: {
                        item.live = Qt.binding(() => toolbar.viewer.live)
                        item.viewer = Qt.binding(() => toolbar.viewer)
                    }
                }
            }
        }
        Item {
            width: toolbar.next ? toolbar.next.width : 0
            height: toolbar.next ? toolbar.next.height : 0
            anchors.verticalCenter: parent.verticalCenter
            Component.onCompleted: if (toolbar.next) toolbar.next.parent = this
        }
    }
}
