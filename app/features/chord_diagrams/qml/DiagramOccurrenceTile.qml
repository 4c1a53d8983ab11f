import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.ChordDiagrams

// One chord of the sequence: its name and a small diagram; a tap opens it in the panel.
T.Button {
    id: tile

    // Filled in right after creation.
    property var modelData: ({})
    property real diagramScale: 1
    property real statusHeight: 66
    property color diagramColor
    property var stringNames: []
    property var openHandler: null

    readonly property real s: diagramScale
    objectName: modelData.id ? "diagram-occurrence-" + modelData.id : ""
    width: modelData.width || 0
    leftPadding: 4 * s
    rightPadding: 4 * s
    topPadding: 2 * s
    bottomPadding: 3 * s
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: modelData.accessibleName || ""
    onClicked: if (openHandler) openHandler(modelData)

    background: Rectangle {
        radius: 6
        color: tile.down ? Qt.rgba(1, 1, 1, 0.1) : tile.hovered ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
    }

    contentItem: Column {
        id: content
        spacing: 2 * tile.s
        Accessible.ignored: true

        ChordText {
            chord: tile.modelData.label || ""
            fontSize: 14 * tile.s
            color: AppTheme.textPrimary
            width: parent.width
            maximumLineCount: 1
        }

        Loader {
            width: parent.width
            sourceComponent: {
                switch (tile.modelData.content) {
                case "guitar": return guitarDiagram
                case "arpeggio": return arpeggioDiagram
                case "piano": return pianoDiagram
                default: return statusBox
                }
            }
        }
    }

    Component {
        id: guitarDiagram
        GuitarChordDiagram {
            voicing: tile.modelData.voicing
            compact: true
            diagramScale: tile.s
            color: tile.diagramColor
            stringNames: tile.stringNames
            semanticLabel: tile.modelData.semanticLabel || ""
            width: implicitWidth
            height: implicitHeight
        }
    }
    Component {
        id: arpeggioDiagram
        GuitarArpeggioDiagram {
            arpeggio: tile.modelData.arpeggio
            compact: true
            diagramScale: tile.s
            color: tile.diagramColor
            semanticLabel: tile.modelData.semanticLabel || ""
            width: implicitWidth
            height: implicitHeight
        }
    }
    Component {
        id: pianoDiagram
        PianoChordDiagram {
            voicing: tile.modelData.pianoVoicing
            compact: true
            diagramScale: tile.s
            color: tile.diagramColor
            semanticLabel: tile.modelData.semanticLabel || ""
            width: Math.min(implicitWidth, tile.availableWidth)
            height: implicitHeight
        }
    }
    Component {
        id: statusBox
        Item {
            implicitHeight: tile.statusHeight
            AppIcon {
                anchors.centerIn: parent
                visible: tile.modelData.content !== "loading"
                glyph: Glyphs.error
                size: 18 * tile.s
                color: AppTheme.textMuted
            }
            AppWaveformLoader {
                anchors.centerIn: parent
                visible: tile.modelData.content === "loading"
            }
        }
    }
}
