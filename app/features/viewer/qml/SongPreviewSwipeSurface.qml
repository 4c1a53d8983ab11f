import QtQuick
import Melodeck.Viewer

// The song content with the horizontal swipe between songs: the content follows the
// finger with resistance and springs back, an arrow shows where the swipe leads.
Item {
    id: surface
    property var viewer
    property bool mayPublishLive: false
    property bool swipeAllowed: true
    property Component content: null

    readonly property bool gesturesEnabled: swipeAllowed && viewer && viewer.swipeEnabled
                                            && !viewer.bottomPanelOpen
    readonly property real progress: viewer ? (viewer.dragOffset, viewer.swipeProgress(width)) : 0
    readonly property bool navigable: viewer ? viewer.dragNavigable : false
    clip: true

    Rectangle { anchors.fill: parent; color: "#0D0D1A" }

    Loader {
        id: page
        objectName: "songPreviewSwipeContent"
        width: surface.width
        height: surface.height
        x: surface.viewer ? (surface.viewer.dragOffset, surface.viewer.resistedDragOffset(surface.width)) : 0
        sourceComponent: surface.content
        Behavior on x {
            enabled: !(surface.viewer && surface.viewer.dragActive)
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }
    }

    DragHandler {
        id: drag
        target: null
        enabled: surface.gesturesEnabled
        yAxis.enabled: false
        property real lastX: 0
        onActiveChanged: {
            if (active) {
                lastX = 0
                surface.viewer.startPerformanceSongDrag()
            } else {
                surface.viewer.endPerformanceSongDrag(surface.mayPublishLive)
            }
        }
        onTranslationChanged: {
            if (!active)
                return
            surface.viewer.updatePerformanceSongDrag(translation.x - lastX, surface.width)
            lastX = translation.x
        }
        onCanceled: surface.viewer.resetPerformanceSongDrag()
    }

    SongPreviewSwipeIndicator {
        anchors.fill: parent
        direction: surface.viewer ? surface.viewer.dragDirection : ""
        navigable: surface.navigable
        armed: surface.viewer ? surface.viewer.dragArmed : false
        progress: surface.progress
    }
}
