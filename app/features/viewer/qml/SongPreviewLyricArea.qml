import QtQuick
import Melodeck.Theme

// The song text until the lyric area with its chord lines takes its place.
Item {
    id: area
    property var viewer
    implicitHeight: lyrics.implicitHeight + 120
    height: implicitHeight
    opacity: viewer && viewer.songContentVisible ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 110; easing.type: Easing.InOutCubic } }

    Text {
        id: lyrics
        objectName: "songPreviewLyrics"
        x: 24
        y: 16
        width: area.width - 48
        wrapMode: Text.Wrap
        color: "#F0F0FF"
        font.pixelSize: area.viewer && area.viewer.notifier ? area.viewer.notifier.fontSize : 18
        text: area.viewer && area.viewer.content.trim().length > 0
              ? area.viewer.content.replace(/\[[^\]]*\]/g, "") : ""
    }
}
