import QtQuick
import Melodeck.ChordDiagrams
import Melodeck.Viewer

// The chord diagrams panel as the viewer builds it, in its dialog and its tools panels: the
// chord as the song shows it (transposed, in the user's notation, with the viewer's guitar
// variant) and the focused chord. A new song or set-list entry starts afresh.
Item {
    id: host

    property SongChordDiagramInputs inputs
    property SongChordDiagramFocus diagramFocus
    property bool embeddedSidePanel: false
    // Phones keep the panel clear of the bottom inset.
    property bool phone: false
    property var closeHandler: null

    readonly property Item panel: shown.count > 0 ? shown.itemAt(0) : null

    implicitHeight: panel ? panel.implicitHeight : 0

    Repeater {
        id: shown
        model: host.inputs && !host.inputs.isEmpty
               ? [host.inputs.songId + ":" + host.inputs.setlistSongId] : []

        delegate: SongChordDiagramsPanel {
            width: host.width
            height: host.embeddedSidePanel ? host.height : implicitHeight
            content: host.inputs.chordDiagramQuery.content
            preferFlats: host.inputs.chordDiagramQuery.preferFlats
            transposeSteps: host.inputs.chordDiagramQuery.transposeSteps
            notationSystem: host.inputs.notationSystem
            notationStyle: host.inputs.notationStyle
            guitarDifficulty: host.inputs.guitarDifficulty
            // Each request (read here, so the bindings follow it) may name another chord.
            requestNumber: host.diagramFocus ? host.diagramFocus.request : 0
            requestedChord: requestNumber >= 0 && host.diagramFocus
                            ? host.diagramFocus.chordFor(host.inputs.songId, host.inputs.setlistSongId)
                            : null
            detailContext: requestNumber >= 0 && host.diagramFocus
                           ? host.diagramFocus.detailFor(host.inputs.songId, host.inputs.setlistSongId)
                           : ""
            embeddedSidePanel: host.embeddedSidePanel
            bottomInset: host.phone
            closeHandler: host.closeHandler
        }
    }
}
