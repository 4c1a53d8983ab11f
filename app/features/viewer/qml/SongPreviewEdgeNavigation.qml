import QtQuick
import Melodeck.Components
import Melodeck.Viewer

// The bar at the bottom of the route and pane viewers: previous, the tools, next.
Item {
    id: bar
    property var viewer
    property Item stackItem: null
    property Item displayButton: null
    property Item backdropSource: null
    readonly property alias toolbar: surface
    objectName: "songPreviewEdgeNavigation"
    height: 76
    // Beside the side panel, moving with it.
    anchors.rightMargin: viewer && viewer.tools.showsWideToolsPanel ? 380 : 0
    Behavior on anchors.rightMargin { NumberAnimation { duration: 240; easing.type: Easing.InOutCubic } }
    // On phones the bars stand above the upload strip.
    anchors.bottomMargin: viewer ? viewer.media.uploadLift : 0
    opacity: viewer && viewer.tools.bottomPanelOpen && viewer.tools.toolsForm !== "tablet" ? 0 : 1
    enabled: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 160 } }

    SongPreviewToolbarSurface {
        id: surface
        anchors.fill: parent
        anchors.bottomMargin: 12
        viewer: bar.viewer
        stackItem: bar.stackItem
        displayButton: bar.displayButton
        previous: AppIconButton {
            objectName: "songPreviewPreviousButton"
            size: 46
            iconGlyph: ViewerGlyphs.previous
            enabled: bar.viewer && bar.viewer.contextIndex > 0
            handler: () => bar.viewer.navigation.goToPrevious()
        }
        next: AppIconButton {
            objectName: "songPreviewNextButton"
            size: 46
            iconGlyph: ViewerGlyphs.next
            enabled: bar.viewer && bar.viewer.contextIndex !== -1
                     && bar.viewer.contextIndex < bar.viewer.contextCount - 1
            handler: () => bar.viewer.navigation.goToNext()
        }
    }
}
