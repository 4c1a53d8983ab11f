import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.ChordDiagrams
import Melodeck.Viewer

// The chord diagrams of the viewer's song in a dialog; it follows the song shown.
Item {
    id: dialog

    property var route: null
    property SongLyricsAreaState lyrics
    property SongChordDiagramFocus diagramFocus
    property int guitarDifficulty: 1
    property bool isMobile: false

    readonly property bool hasSong: lyrics && !lyrics.isEmpty

    objectName: "chord-diagram-dialog"
    anchors.centerIn: parent
    width: Math.min(380, (parent ? parent.width : 380) - 32)
    height: Math.min(hasSong ? scroller.contentHeight : 120, (parent ? parent.height : 600) * 0.8)

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: "#27274A"
    }
    // Taps on the dialog stay in it.
    MouseArea {
        anchors.fill: parent
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: panelColumn.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: panelColumn
            width: scroller.width
            topPadding: 8
            bottomPadding: 8

            // A new song or set-list entry starts afresh.
            Repeater {
                model: dialog.hasSong ? [dialog.lyrics.songId + ":" + dialog.lyrics.setlistSongId] : []

                delegate: SongChordDiagramsPanel {
                    width: panelColumn.width
                    content: dialog.lyrics.chordDiagramQuery.content
                    preferFlats: dialog.lyrics.chordDiagramQuery.preferFlats
                    transposeSteps: dialog.lyrics.chordDiagramQuery.transposeSteps
                    notationSystem: dialog.lyrics.notationSystem
                    notationStyle: dialog.lyrics.notationStyle
                    requestedChord: dialog.diagramFocus.request >= 0
                                    ? dialog.diagramFocus.chordFor(dialog.lyrics.songId,
                                                                   dialog.lyrics.setlistSongId)
                                    : null
                    detailContext: dialog.diagramFocus.request >= 0
                                   ? dialog.diagramFocus.detailFor(dialog.lyrics.songId,
                                                                   dialog.lyrics.setlistSongId)
                                   : ""
                    requestNumber: dialog.diagramFocus.request
                    guitarDifficulty: dialog.guitarDifficulty
                    closeHandler: () => { if (dialog.route) dialog.route.finish(undefined) }
                }
            }
        }
    }
}
