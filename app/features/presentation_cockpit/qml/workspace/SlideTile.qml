import QtQuick
import Melodeck.Theme

// One slide of a song: its place in the song, its section, and its first lyric lines.
PresentationSelectableTile {
    id: tile

    // { index, position, label, lyrics, selected }
    property var slide: ({})

    objectName: "slideTileFrame" + slide.index
    selected: slide.selected === true
    height: 162 + 28

    Column {
        width: tile.contentWidth
        height: 162
        spacing: 12
        Row {
            width: parent.width
            spacing: 8
            AppText {
                id: position
                objectName: "slidePosition"
                text: tile.slide.position || ""
                textStyle: AppTextStyles.metadata("#B0B0CC")
            }
            AppText {
                visible: (tile.slide.label || "") !== ""
                width: Math.min(implicitWidth, parent.width - position.width - 8)
                text: tile.slide.label || ""
                textStyle: AppTextStyles.metadata("#6C63FF")
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        AppText {
            objectName: "slideLyrics"
            width: parent.width
            height: parent.height - position.height - 12
            text: tile.slide.lyrics || ""
            textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { size: 14, weight: 600, lineHeight: 1.22 })
            color: "#F0F0FF"
            wrapMode: Text.Wrap
            maximumLineCount: 7
            elide: Text.ElideRight
        }
    }
}
