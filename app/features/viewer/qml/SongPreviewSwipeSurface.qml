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
    readonly property var navigation: viewer ? viewer.navigation : null

    readonly property bool gesturesEnabled: swipeAllowed && navigation && navigation.swipeEnabled
                                            && !viewer.tools.bottomPanelOpen
    readonly property real progress: navigation ? (navigation.dragOffset, navigation.swipeProgress(width)) : 0
    readonly property bool navigable: navigation ? navigation.dragNavigable : false
    clip: true

    Rectangle { anchors.fill: parent; color: "#0D0D1A" }

    Loader {
        id: page
        objectName: "songPreviewSwipeContent"
        width: surface.width
        height: surface.height
        x: surface.navigation ? (surface.navigation.dragOffset, surface.navigation.resistedDragOffset(surface.width)) : 0
        sourceComponent: surface.content
        Behavior on x {
            enabled: !(surface.navigation && surface.navigation.dragActive)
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
                surface.navigation.startPerformanceSongDrag()
            } else {
                surface.navigation.endPerformanceSongDrag(surface.mayPublishLive)
            }
        }
        onTranslationChanged: {
            if (!active)
                return
            surface.navigation.updatePerformanceSongDrag(translation.x - lastX, surface.width)
            lastX = translation.x
        }
        onCanceled: surface.navigation.resetPerformanceSongDrag()
    }

    SongPreviewSwipeIndicator {
        anchors.fill: parent
        direction: surface.navigation ? surface.navigation.dragDirection : ""
        navigable: surface.navigable
        armed: surface.navigation ? surface.navigation.dragArmed : false
        progress: surface.progress
    }
}
