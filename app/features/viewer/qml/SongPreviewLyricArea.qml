import QtQuick
import Melodeck.Viewer

// The viewer screen's song area: the lyrics with their chords, fading during song changes.
Item {
    id: area
    property var viewer
    property var diagramFocus: null
    // What stands over the bottom of the page beyond the tools (the live bar).
    property real bottomInset: 0
    implicitHeight: lyrics.implicitHeight
    height: implicitHeight
    opacity: viewer && viewer.navigation.songContentVisible ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 110; easing.type: Easing.InOutCubic } }

    SongLyricsArea {
        id: lyrics
        objectName: "songPreviewLyrics"
        width: area.width
        content: area.viewer ? area.viewer.content : ""
        viewer: area.viewer ? area.viewer.notifier : null
        hostMode: area.viewer && area.viewer.isPaneHost ? "pane"
                  : area.viewer && area.viewer.isPerformanceHost ? "performance" : "route"
        viewportHeight: area.Window.height
        bottomInset: area.bottomInset
        originalKey: area.viewer ? area.viewer.originalKey : ""
        showsChordDiagrams: area.viewer ? area.viewer.showsChordDiagrams : false
        mediaReserve: area.viewer ? area.viewer.media.embeddedReferenceHeight : 0
        diagramFocus: area.diagramFocus
        placeChordDiagrams: () => area.viewer.tools.placeChordDiagrams()
    }
}
