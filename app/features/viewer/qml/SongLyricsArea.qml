import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chords
import Melodeck.ChordDiagrams
import Melodeck.Viewer

// The song area of a viewer: the lyrics in one or two columns (or the song's chord
// diagrams) with the viewer's margins. It does not scroll; the host's page does.
Item {
    id: area

    property string content
    property string originalKey
    // The viewer's SongPreviewNotifier.
    property var viewer: null
    // "route", "pane" or "performance".
    property string hostMode: "route"
    property bool isMobile: ResponsiveContext.isMobile(Window.width)
    // The page's visible height and what stands above this area on it.
    property real viewportHeight: 0
    property real extentAbove: 0
    property real bottomInset: 0
    // Room an embedded reference player takes below the lyrics (0 without one).
    property real mediaReserve: 0
    property bool showsChordDiagrams: false
    // The screen's focus, which outlives this area; without one the area keeps its own.
    property SongChordDiagramFocus diagramFocus: null
    readonly property SongChordDiagramFocus focusInUse: lyricsState.diagramFocus
    // The host shows the diagrams in its tools panel and answers true; otherwise (or
    // without one) they open in the dialog.
    property var placeChordDiagrams: null

    readonly property alias lyrics: lyricsState
    readonly property real topMargin: hostMode === "performance" ? 34 : 8
    readonly property real bottomReserve: Math.max(
        (hostMode === "performance" ? 170 : 140) + bottomInset,
        mediaReserve > 0 ? mediaReserve + (isMobile ? 4 : 24) + bottomInset : 0)
    // 0: no limit.
    readonly property real maxWidth: hostMode === "performance" ? 980
                                     : hostMode === "pane" ? 820 : isMobile ? 0 : 820
    readonly property real contentWidth: Math.max(0, maxWidth > 0 ? Math.min(maxWidth, width - 40)
                                                                  : width - 40)

    implicitHeight: lyricsState.isEmpty
                    ? viewportHeight
                    : topMargin + body.height + bottomReserve + lyricsState.fontSize * 1.4

    SongLyricsAreaState {
        id: lyricsState
        content: area.content
        originalKey: area.originalKey
        viewer: area.viewer
        availableWidth: area.contentWidth
        availableHeight: Math.max(0, area.viewportHeight - area.extentAbove - area.topMargin
                                     - area.bottomReserve)
        accentColor: Accent.primary
        diagramFocus: area.diagramFocus
        onChordDiagramsRequested: area.showDiagrams()
    }

    function showDiagrams() {
        if (placeChordDiagrams && placeChordDiagrams())
            return
        const focus = focusInUse
        focus.dialogOpen = true
        const shown = AppDialogs.showAppDialog(dialogComponent, {}, {})
        shown.then(() => { focus.dialogOpen = false },
                   error => { focus.dialogOpen = false; throw error })
    }

    Component {
        id: dialogComponent
        SongChordDiagramDialog {
            lyrics: lyricsState
            diagramFocus: area.focusInUse
            isMobile: area.isMobile
        }
    }

    Column {
        objectName: "lyrics-empty"
        visible: lyricsState.isEmpty
        anchors.centerIn: parent
        spacing: 8

        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: ChordIcons.musicNotes
            size: 60
            color: Qt.rgba(0x85 / 255, 0x85 / 255, 0xA5 / 255, 0.4)
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("preview.no_lyrics_yet")
            textStyle: AppTextStyles.titleMedium
            color: "#8585A5"
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("preview.no_lyrics_hint")
            textStyle: AppTextStyles.bodySmall
        }
    }

    Item {
        id: body
        visible: !lyricsState.isEmpty
        x: (area.width - width) / 2
        y: area.topMargin
        width: area.contentWidth
        height: area.showsChordDiagrams ? sequenceLoader.height : columns.height

        Column {
            id: sequenceLoader
            width: parent.width

            // A new song or set-list entry starts afresh.
            Repeater {
                model: area.showsChordDiagrams && !lyricsState.isEmpty
                       ? [lyricsState.songId + ":" + lyricsState.setlistSongId] : []

                delegate: SongChordDiagramSequence {
                width: body.width
                content: lyricsState.chordDiagramQuery.content
                preferFlats: lyricsState.chordDiagramQuery.preferFlats
                transposeSteps: lyricsState.chordDiagramQuery.transposeSteps
                notationSystem: lyricsState.notationSystem
                notationStyle: lyricsState.notationStyle
                color: Accent.primary
                zoom: lyricsState.diagramZoom
                guitarDifficulty: lyricsState.guitarDifficulty
                showLyrics: lyricsState.showLyrics
                uppercaseLyrics: lyricsState.uppercaseLyrics
                openHandler: chord => lyricsState.showChordDiagrams(chord.token,
                                                                    chord.detailContext || "")
                }
            }
        }

        Row {
            id: columns
            visible: !area.showsChordDiagrams
            width: parent.width
            spacing: lyricsState.shownColumns === 2 ? 32 : 0

            SongLyricsColumn {
                objectName: "lyrics-column-left"
                width: lyricsState.shownColumns === 2 ? (columns.width - 32) / 2 : columns.width
                sections: lyricsState.leftSections
                lyrics: lyricsState
            }
            SongLyricsColumn {
                objectName: "lyrics-column-right"
                visible: lyricsState.shownColumns === 2
                width: visible ? (columns.width - 32) / 2 : 0
                sections: lyricsState.rightSections
                lyrics: lyricsState
            }
        }
    }
}
