import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// The content of the side, tablet and bottom tools panels under the host's title row:
// the text settings and the transposition on the screen's `draft` with their actions
// (saving ends the draft), or the `hostedContent` of the other tools.
//   SongPreviewToolsPanelSurface { panel: viewer.tools.wideToolsPanel; song: viewer.shownSong
//       draft: SongPreviewScreenToolsDraft { screen: viewer } }
Item {
    id: surface

    property string panel: ""
    property SongPreviewToolsDraft draft
    // True in the wide side panel; false in the tablet panel and the bottom panel host.
    property bool embeddedSidePanel: true
    // The shown song ({ originalKey, content }), for the transposition.
    property var song: null
    property real maxHeight: 100000
    // Diagrams, live songs, recordings and the live song tools draw themselves.
    property Component hostedContent: null
    property var liveSongsApplyHandler: null
    // The viewer's transpose controls (commit, save into the song); without them the key
    // is applied through the draft.
    property var transposeControls: null

    readonly property bool busy: (draft ? draft.busy : false)
                                 || (transposeControls ? transposeControls.saving : false)
    readonly property bool standsAlone: panel === "diagrams"
                                        || panel === "addSong"
                                        || panel === "requestSong"
    readonly property bool showsDraft: panel === "text"
                                       || panel === "transpose"
    readonly property bool hasActions: showsDraft || panel === "liveSongs"
    readonly property real columnWidth: embeddedSidePanel ? width - 40
                                                          : Math.min(348, Math.max(0, width - 32))

    function applyTranspose() {
        if (!transposeControls) {
            draft.applyTranspose()
            return
        }
        transposeControls.applyDraft(draft.saveTransposedToSong, song, () => draft.finishApplied())
    }

    objectName: "song-preview-tools-surface"
    visible: panel !== "" && (!showsDraft || (draft !== null && draft.active))
    implicitWidth: 380
    implicitHeight: Math.min(maxHeight, column.implicitHeight + 32)

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: (surface.width - width) / 2
            y: 16
            width: surface.columnWidth
            spacing: 12

            Loader {
                width: parent.width
                active: surface.panel === "text" && surface.draft !== null
                visible: active
                sourceComponent: TextSettingsPanelContent {
                    form: surface.draft
                    compactRows: !surface.embeddedSidePanel
                    showResetAction: false
                    offersApplyToSetlist: true
                }
            }
            Loader {
                width: parent.width
                active: surface.panel === "transpose" && surface.draft !== null
                visible: active
                sourceComponent: TransposePanelContent {
                    song: surface.song
                    values: surface.draft.shown
                    changeHandler: (steps, flats, key) => surface.draft.updateTranspose(steps, flats, key)
                    saveToSongOffered: surface.transposeControls !== null
                    Component.onCompleted: if (surface.transposeControls) surface.transposeControls.openDraft()
                    saveTransposedToSong: surface.draft.saveTransposedToSong
                    saveToSongHandler: value => surface.draft.saveTransposedToSong = value
                }
            }
            Loader {
                width: parent.width
                active: !surface.showsDraft && surface.hostedContent !== null
                visible: active
                sourceComponent: surface.hostedContent
            }

            Item {
                objectName: "tools-panel-actions"
                visible: surface.hasActions
                width: parent.width
                implicitHeight: 44
                TextPanelActionRow {
                    visible: surface.panel === "text"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    label: Tr.t("preview.reset_style")
                    handler: surface.busy ? null : (() => surface.draft.reset())
                }
                AppButton {
                    objectName: "tools-panel-save"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    buttonHeight: 40
                    fontSize: 14
                    label: surface.panel === "liveSongs" ? Tr.t("common.apply")
                                                                           : Tr.t("common.save")
                    isLoading: surface.busy
                    handler: surface.busy ? null
                        : surface.panel === "text" ? (() => surface.draft.applyText())
                        : surface.panel === "transpose" ? (() => surface.applyTranspose())
                        : surface.liveSongsApplyHandler
                }
            }
        }
    }
}
