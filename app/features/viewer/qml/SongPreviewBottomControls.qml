import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// The bottom panel host of the viewer: a card that slides up from below holding either a
// tools panel in bottom form (the common surface on the screen's draft) or the plain
// bottom panel (the inline text settings or transposition, the recorder row) with its
// action area. Fill it from the screen state:
//   SongPreviewBottomControls { activePanel: state.activeBottomPanel
//       toolsPanelActive: state.isBottomSongPreviewToolsPanelActive; draft: state.toolsDraft
//       notifier: state.notifier; song: state.shownSong; ... }
Item {
    id: host

    property string activePanel: ""
    // A tools panel in bottom form (`wideToolsPanel` equals `activePanel`).
    property bool toolsPanelActive: false
    // The tablet form applies: its panel shows the tools, this host stays empty.
    property bool tabletForm: false
    property bool phone: true
    property bool performance: false
    property real screenHeight: height
    property real topInset: 0
    property real keyboardInset: 0
    property real bottomInset: 0

    property QtObject notifier
    property SongPreviewToolsDraft draft
    property var song: null
    property bool showsChordDiagrams: false
    property bool canTranspose: true
    // The screen's operations.
    property var closeBottomPanel: null
    property var cancelToolsPanel: null
    property var commitTranspose: null
    // What other areas draw: the tools without a draft in the common surface, the
    // recorder row, and a media player in place of Done.
    property Component hostedContent: null
    property Component recorderRow: null
    property Component mediaPlayer: null

    readonly property bool shown: activePanel !== ""
                                  && !(tabletForm && toolsPanelActive)
    readonly property bool phoneRecordingsSheet: phone && toolsPanelActive
                                                 && activePanel === "recordings"
    readonly property real bottomOffset: phone
        ? (phoneRecordingsSheet && !performance ? keyboardInset : 0) : bottomInset + 16
    readonly property var heightLimit: PreviewToolsMetrics.bottomPanelHeight(
        activePanel, phone, screenHeight, topInset, keyboardInset)
    readonly property real cardWidth: PreviewToolsMetrics.bottomCardWidth(toolsPanelActive, width)

    objectName: shown ? "" : "bottom-controls-empty"

    AppFloatingPanelClip {
        id: card
        objectName: host.toolsPanelActive ? "song-preview-tools-bottom-sheet" : "bottom-panel-card"
        width: host.phone && host.toolsPanelActive ? host.width : host.cardWidth
        x: (host.width - width) / 2
        height: Math.min(contentColumn.implicitHeight + 24 + (host.phone ? host.bottomInset : 0),
                         host.toolsPanelActive && !host.heightLimit.fixed
                             ? host.heightLimit.height + 24 : 100000)
        y: host.shown ? host.height - host.bottomOffset - height
                      : host.height + 0.08 * height
        radius: 24
        color: "#27274A"
        clipBottomShadow: host.phone
        visible: host.shown || slide.running
        Behavior on y {
            NumberAnimation {
                id: slide
                duration: Motion.ms(host.shown ? 320 : 260)
                easing.type: Easing.BezierSpline
                easing.bezierCurve: host.shown ? Easings.easeOutCubic : Easings.easeInCubic
            }
        }
        Behavior on height {
            enabled: !host.phoneRecordingsSheet
            NumberAnimation {
                duration: Motion.ms(260)
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Easings.easeInOutCubic
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 24
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }

        Column {
            id: contentColumn
            x: (card.width - width) / 2
            y: 12
            width: host.toolsPanelActive ? card.width : Math.min(430, card.width - 24)

            SongPreviewToolsPanelSurface {
                visible: host.toolsPanelActive
                width: parent.width
                height: visible ? implicitHeight : 0
                embeddedSidePanel: false
                panel: host.toolsPanelActive ? host.activePanel : ""
                draft: host.draft
                song: host.song
                maxHeight: host.heightLimit.height
                closeHandler: host.cancelToolsPanel
                hostedContent: host.hostedContent
            }

            Loader {
                objectName: "plain-bottom-panel"
                width: parent.width
                active: !host.toolsPanelActive && host.activePanel !== ""
                sourceComponent: host.activePanel === "text" ? inlineText
                    : host.activePanel === "transpose" && host.canTranspose ? inlineTranspose
                    : host.activePanel === "recording" ? host.recorderRow : null
            }
            Item {
                width: 1
                height: 10
                visible: actions.visible
            }
            Item {
                id: actions
                visible: !host.toolsPanelActive && host.activePanel !== ""
                         && host.activePanel !== "recording"
                width: parent.width
                implicitHeight: Math.max(doneButton.implicitHeight, player.implicitHeight)
                AppTextButton {
                    id: doneButton
                    objectName: "done-action"
                    visible: !player.active
                    anchors.right: parent.right
                    label: host.activePanel === "text"
                           || host.activePanel === "transpose"
                           ? Tr.t("common.save") : Tr.t("common.done")
                    handler: host.closeBottomPanel
                }
                Loader {
                    id: player
                    anchors.right: parent.right
                    width: parent.width
                    active: host.activePanel === "recordings" && host.mediaPlayer !== null
                    sourceComponent: host.mediaPlayer
                }
            }
        }
    }

    Component {
        id: inlineText
        InlineTextSettingsPanel {
            notifier: host.notifier
            showsChordDiagrams: host.showsChordDiagrams
        }
    }
    Component {
        id: inlineTranspose
        InlineTransposePanel {
            notifier: host.notifier
            song: host.song
            commitHandler: host.commitTranspose
        }
    }
}
