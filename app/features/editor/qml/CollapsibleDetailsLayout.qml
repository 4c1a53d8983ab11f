import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Editor

// The details pane beside the editor; collapsed it leaves a 40 px rail that opens it
// again.
Item {
    id: layout

    required property CreateEditSongMobileScreenState editorState
    property real paneWidth: 300
    property real gap: 24
    property Component pane: null
    property Component content: null
    property real expansion: editorState.metadataExpanded ? 1 : 0

    Behavior on expansion { NumberAnimation { duration: Motion.ms(280); easing.type: Easing.InOutCubic } }

    Item {
        id: paneColumn
        width: EditorMetrics.collapsiblePaneWidth(layout.paneWidth, layout.expansion)
        height: parent.height
        clip: true

        Loader {
            width: layout.paneWidth
            height: parent.height
            opacity: layout.expansion
            enabled: layout.expansion >= 0.99
            sourceComponent: layout.pane
        }
        Rectangle {
            objectName: "detailsRail"
            width: 40
            height: parent.height
            opacity: 1 - layout.expansion
            visible: opacity > 0
            enabled: layout.expansion <= 0.01
            color: Qt.rgba(1, 1, 1, 0.03)
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Qt.rgba(1, 1, 1, 0.08) }
            TapHandler { onTapped: layout.editorState.metadataExpanded = true }
            AppIconButton {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                iconGlyph: Glyphs.caretLeft
                rotation: (1 - layout.expansion) * 180
                handler: () => layout.editorState.metadataExpanded = true
            }
        }
        AppIconButton {
            objectName: "paneToggle"
            anchors.right: parent.right
            opacity: layout.expansion
            visible: opacity > 0
            enabled: layout.expansion >= 0.99
            iconGlyph: Glyphs.caretLeft
            rotation: (1 - layout.expansion) * 180
            handler: () => layout.editorState.metadataExpanded = !layout.editorState.metadataExpanded
        }
    }

    Loader {
        x: paneColumn.width + EditorMetrics.collapsibleGap(layout.gap, layout.expansion)
        width: layout.width - x
        height: parent.height
        sourceComponent: layout.content
    }
}
