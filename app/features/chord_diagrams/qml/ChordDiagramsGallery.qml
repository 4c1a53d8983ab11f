import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.ChordDiagrams

// Sample songs in the chord panel and the diagram sequence, until the song viewer hosts
// them. Tapping a diagram shows its chord in the panel.
Rectangle {
    id: gallery

    property string content: "[Verse 1]\n[C]Amazing [Am]grace, how [F]sweet the [G7]sound\n"
        + "[C]That saved a [C/E]wretch like [F]me [|]\n\n[Chorus]\n[Dm7]I once was [G]lost, but "
        + "[Em7]now am [Am]found\n[Fmaj7]Was blind but [G7sus4]now I [C]see\n"
    property int transposeSteps: 0
    property string notationSystem: "standard"
    property real zoom: 1
    property int guitarDifficulty: 1
    property real sequenceWidth: 640
    property var requestedChord: null
    property int requestNumber: 0
    property string detailContext

    readonly property alias panel: panelView
    readonly property alias sequence: sequenceView

    width: sequenceWidth + panelView.width + 48
    height: Math.max(sequenceView.implicitHeight, panelView.implicitHeight) + 32
    color: AppTheme.pageBackground

    SongChordDiagramSequence {
        id: sequenceView
        x: 16
        y: 16
        width: gallery.sequenceWidth
        content: gallery.content
        transposeSteps: gallery.transposeSteps
        notationSystem: gallery.notationSystem
        zoom: gallery.zoom
        guitarDifficulty: gallery.guitarDifficulty
        openHandler: chord => {
            gallery.detailContext = chord.detailContext
            gallery.requestedChord = chord.token
            gallery.requestNumber += 1
        }
    }

    SongChordDiagramsPanel {
        id: panelView
        x: gallery.sequenceWidth + 32
        y: 16
        width: 340
        content: gallery.content
        transposeSteps: gallery.transposeSteps
        notationSystem: gallery.notationSystem
        requestedChord: gallery.requestedChord
        requestNumber: gallery.requestNumber
        detailContext: gallery.detailContext
        guitarDifficulty: gallery.guitarDifficulty
        embeddedSidePanel: true
        height: Math.max(implicitHeight, 560)
        closeHandler: () => { gallery.requestedChord = null; gallery.detailContext = "" }
    }
}
