import QtQuick
import Melodeck.Viewer

// One song line with a tap area over each chord when tapping is wanted.
SongPreviewChordLine {
    id: root

    property bool tappable: false

    signal chordTapped(int chordIndex)

    implicitWidth: parent ? parent.width : 0

    Repeater {
        model: root.tappable ? root.hitRegions : []

        delegate: MouseArea {
            required property var modelData

            objectName: "chord-hit-" + modelData.sequenceIndex
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            cursorShape: Qt.PointingHandCursor
            Accessible.role: Accessible.Button
            Accessible.name: modelData.chord
            onClicked: root.chordTapped(modelData.sequenceIndex)
        }
    }
}
