import QtQuick
import Qt5Compat.GraphicalEffects
import Melodeck.Components
import Melodeck.Viewer

// The viewer as a centred, rounded card over a workspace. The caller shows it as the
// content of a modal layer and closes that layer in `closeHandler`.
Item {
    id: overlay
    objectName: "songPreviewOverlay"

    property var song
    property var songId: -1
    property var songs: []
    property var closeHandler: null
    property var songEditedHandler: null
    property var route: null

    readonly property alias state: overlayState
    readonly property size cardSize: (overlayState.isFullscreen, overlayState.isSidePanelOpen,
                                      overlayState.cardSize(width, height))

    anchors.fill: parent

    // The barrier and Escape close the overlay only when the viewer lets them.
    function popGuard() {
        return viewer.popGuard()
    }

    SongPreviewOverlayState { id: overlayState }

    SoftShadow {
        anchors.fill: card
        radius: card.radius
        color: Qt.rgba(0, 0, 0, 0.38)
        offsetY: 18
        blur: 34
    }

    Rectangle {
        id: card
        objectName: "songPreviewOverlayCard"
        anchors.centerIn: parent
        width: overlay.cardSize.width
        height: overlay.cardSize.height
        radius: overlayState.isFullscreen ? 18 : 24
        color: "#0D0D1A"
        clip: true
        // The viewer is clipped to the card's rounded shape where shaders run.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: card.width
                height: card.height
                radius: card.radius
            }
        }
        Behavior on width { NumberAnimation { duration: 280; easing.type: Easing.OutCubic } }
        Behavior on height { NumberAnimation { duration: 280; easing.type: Easing.OutCubic } }

        SongPreviewScreen {
            id: viewer
            anchors.fill: parent
            hostMode: "pane"
            songId: overlay.songId
            song: overlay.song
            contextSongs: overlay.songs
            useSetlistSongSettings: true
            songEditedHandler: overlay.songEditedHandler
            closeHandler: () => {
                if (overlay.closeHandler)
                    overlay.closeHandler()
                else if (overlay.route)
                    overlay.route.finish(undefined)
            }
            isFullscreen: overlayState.isFullscreen
            toggleFullscreenHandler: () => overlayState.toggleFullscreen()
            wideToolsPanelHandler: open => overlayState.setSidePanelOpen(open)
        }
    }
}
