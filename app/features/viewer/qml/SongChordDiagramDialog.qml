import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// The chord diagrams of the viewer's song in a dialog; it follows the song shown.
Item {
    id: dialog

    property var route: null
    property SongChordDiagramInputs lyrics
    property SongChordDiagramFocus diagramFocus
    property bool isMobile: false

    readonly property bool hasSong: lyrics && !lyrics.isEmpty

    objectName: "chord-diagram-dialog"
    anchors.centerIn: parent
    width: Math.min(380, (parent ? parent.width : 380) - 32)
    height: Math.min(hasSong ? scroller.contentHeight : 120, (parent ? parent.height : 600) * 0.8)

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: "#27274A"
    }
    // Taps on the dialog stay in it.
    MouseArea {
        anchors.fill: parent
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: panel.height + 16
        boundsBehavior: Flickable.StopAtBounds

        ViewerChordDiagramsPanel {
            id: panel
            y: 8
            width: scroller.width
            height: implicitHeight
            inputs: dialog.lyrics
            diagramFocus: dialog.diagramFocus
            phone: dialog.isMobile
            closeHandler: () => { if (dialog.route) dialog.route.finish(undefined) }
        }
    }
}
