import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.ChordDiagrams

// One item of a sequence line: a chord tile or a special token's text.
Item {
    id: sequenceItem

    // Given when the wrap creates the item.
    property var modelData: ({})
    property real diagramScale: 1
    property real statusHeight: 66
    property color diagramColor
    property var stringNames: []
    property var openHandler: null
    property real maximumWidth: 600

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight
    width: implicitWidth
    height: implicitHeight

    Loader {
        id: loader
        sourceComponent: sequenceItem.modelData.kind === "mark" ? markView : tileView
    }

    Component {
        id: tileView
        DiagramOccurrenceTile {
            modelData: sequenceItem.modelData
            diagramScale: sequenceItem.diagramScale
            statusHeight: sequenceItem.statusHeight
            diagramColor: sequenceItem.diagramColor
            stringNames: sequenceItem.stringNames
            openHandler: sequenceItem.openHandler
        }
    }
    Component {
        id: markView
        AppText {
            text: sequenceItem.modelData.label
            width: Math.min(implicitWidth, sequenceItem.maximumWidth)
            elide: Text.ElideRight
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 12 * sequenceItem.diagramScale })
            color: AppTheme.textSecondary
        }
    }
}
