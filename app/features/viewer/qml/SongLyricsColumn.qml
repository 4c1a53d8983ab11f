import QtQuick
import Melodeck.Theme
import Melodeck.Viewer

// One column of sections: the title, then the lines (a chorus indented behind an accent
// bar), 24 px after each section.
Column {
    id: column

    property var sections: []
    property SongLyricsAreaState lyrics

    Repeater {
        model: column.sections

        delegate: Column {
            id: section

            required property var modelData

            objectName: "lyrics-section-" + modelData.index
            width: column.width
            bottomPadding: 24

            AppText {
                objectName: "lyrics-section-title"
                visible: section.modelData.hasTitle
                width: parent.width
                bottomPadding: 8
                text: section.modelData.title
                textStyle: column.lyrics.sectionTitleStyle
                horizontalAlignment: column.lyrics.textAlign === 2 ? Text.AlignHCenter
                                                                   : Text.AlignLeft
                wrapMode: Text.WordWrap
            }

            Item {
                width: parent.width
                height: linesColumn.height

                Rectangle {
                    objectName: "chorus-bar"
                    visible: section.modelData.isChorus
                    width: 3
                    height: parent.height
                    color: Accent.primary
                }

                Column {
                    id: linesColumn
                    x: section.modelData.isChorus ? 16 : 0
                    width: parent.width - x

                    Repeater {
                        model: section.modelData.lines

                        delegate: SongLyricLine {
                            width: linesColumn.width
                            lyrics: column.lyrics
                            sectionIndex: section.modelData.index
                            chorus: section.modelData.isChorus
                        }
                    }
                }
            }
        }
    }
}
