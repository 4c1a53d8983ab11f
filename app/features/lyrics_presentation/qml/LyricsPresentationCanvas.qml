import QtQuick
import Melodeck.LyricsPresentation

// One slide as the audience sees it; `snapshot` comes from a state holder.
Item {
    id: canvas

    property var snapshot
    property bool framed: false
    property bool animated: true
    readonly property alias view: view

    LyricsPresentationCanvasView {
        id: view
        objectName: "lyricsPresentationCanvas"
        anchors.fill: parent
        snapshot: canvas.snapshot
        framed: canvas.framed
        animated: canvas.animated
    }
}
