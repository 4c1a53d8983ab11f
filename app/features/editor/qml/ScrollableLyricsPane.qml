import QtQuick
import QtQuick.Controls as C
import Melodeck.Editor

// The lyrics header stays put; the lyrics scroll below it.
Item {
    id: pane

    required property CreateEditSongMobileScreenState editorState

    LyricsEditorHeader {
        id: header
        width: parent.width
        editorState: pane.editorState
    }
    Flickable {
        y: header.height + 12
        width: parent.width
        height: parent.height - y
        contentHeight: section.height
        clip: true
        C.ScrollBar.vertical: C.ScrollBar {}
        LyricsEditorSection {
            id: section
            width: parent.width
            editorState: pane.editorState
            minLines: 24
            showHeader: false
        }
    }
}
