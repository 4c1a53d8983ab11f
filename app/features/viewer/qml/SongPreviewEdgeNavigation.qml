import QtQuick
import Melodeck.Components
import Melodeck.Viewer

// The bar at the bottom of the route and pane viewers: previous, the tools, next.
Item {
    id: bar
    property var viewer
    objectName: "songPreviewEdgeNavigation"
    height: 76
    opacity: viewer && viewer.bottomPanelOpen ? 0 : 1
    enabled: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 160 } }

    SongPreviewToolbarSurface {
        anchors.fill: parent
        anchors.bottomMargin: 12
        viewer: bar.viewer
        previous: AppIconButton {
            objectName: "songPreviewPreviousButton"
            size: 46
            iconGlyph: ViewerGlyphs.previous
            enabled: bar.viewer && bar.viewer.contextIndex > 0
            handler: () => bar.viewer.goToPrevious()
        }
        next: AppIconButton {
            objectName: "songPreviewNextButton"
            size: 46
            iconGlyph: ViewerGlyphs.next
            enabled: bar.viewer && bar.viewer.contextIndex !== -1
                     && bar.viewer.contextIndex < bar.viewer.contextCount - 1
            handler: () => bar.viewer.goToNext()
        }
    }
}
