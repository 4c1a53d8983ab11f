import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// A viewer page as the screen test drives it: the root navigator, and the lyric area in
// a scrolling page of the given visible height.
Rectangle {
    id: page

    property alias area: lyricsArea
    property alias transposeControls: transposition
    property string content
    property var viewer: null
    property real viewportHeight: height

    width: 900
    height: 700
    color: "#0D0D1A"

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: lyricsArea.implicitHeight

        SongLyricsArea {
            id: lyricsArea
            objectName: "lyrics-area"
            width: page.width
            content: page.content
            viewer: page.viewer
            hostMode: "pane"
            viewportHeight: page.viewportHeight
        }
    }

    SongPreviewTransposeControls {
        id: transposition
        caller: page
        viewer: page.viewer
    }

    Component.onCompleted: NavigatorKey.navigator = page
    Component.onDestruction: NavigatorKey.navigator = null
}
