import QtQuick
import Melodeck.Theme
import Melodeck.Viewer

// One song line: empty space, plain text, or chords over the text.
Item {
    id: line

    required property var modelData
    property SongLyricsAreaState lyrics
    property int sectionIndex
    property bool chorus

    readonly property textStyle lyricStyle: chorus ? lyrics.chorusLyricStyle : lyrics.lyricStyle

    objectName: "lyric-line-" + sectionIndex + "-" + modelData.line
    height: modelData.kind === "blank" ? lyrics.fontSize
            : modelData.kind === "plain" ? plain.implicitHeight
            : modelData.kind === "chords" && chordLoader.item ? chordLoader.item.implicitHeight : 0

    AppText {
        id: plain
        visible: line.modelData.kind === "plain"
        width: parent.width
        text: visible ? line.modelData.text : ""
        textStyle: line.lyricStyle
        wrapMode: Text.WordWrap
        horizontalAlignment: [Text.AlignLeft, Text.AlignRight, Text.AlignHCenter,
                              Text.AlignJustify, Text.AlignLeft, Text.AlignRight][line.lyrics.textAlign]
    }

    Loader {
        id: chordLoader
        active: line.modelData.kind === "chords"
        width: parent.width
        sourceComponent: SongPreviewChordLineView {
            width: line.width
            text: line.modelData.text
            chordAnchors: line.modelData.anchors
            lyricStyle: line.lyricStyle
            chordStyle: line.lyrics.chordStyle
            textAlign: line.lyrics.textAlign
            lineType: line.modelData.lineType
            tappable: true
            onChordTapped: chordIndex => line.lyrics.openDiagramForAnchor(line.sectionIndex,
                                                                          line.modelData.line,
                                                                          chordIndex)
        }
    }
}
