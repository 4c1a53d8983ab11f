import QtQuick
import Melodeck.Chords
import Melodeck.Theme
import Melodeck.Components

// The anchored form of a musical picker: a 380-wide raised surface beside the control
// that opened it, its content scrolling when taller than the screen allows. The
// content closes it through its `closeHandler(value)`.
FocusScope {
    id: frame

    property var route: null
    property rect anchorRect
    property Component content: null
    property var contentProperties: ({})

    function close(value) {
        if (route)
            route.finish(value)
    }

    anchors.fill: parent
    focus: true

    property Item item: null
    readonly property rect placed: MusicPickerMetrics.panelRect(
        anchorRect, width, height, item ? item.implicitHeight : 0)

    // Built with its properties at once: pickers read their initial values when complete.
    Component.onCompleted: {
        if (content)
            item = content.createObject(holder, Object.assign({
                width: Qt.binding(() => holder.width), closeHandler: value => frame.close(value) },
                                                              contentProperties))
    }

    Rectangle {
        id: surface
        objectName: "musicPickerPanel"
        x: frame.placed.x
        y: frame.placed.y
        width: frame.placed.width
        height: frame.placed.height
        radius: 20
        color: "#27274A"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        clip: true
        // The surface takes its own taps so that they never reach the barrier.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
        Flickable {
            anchors.fill: parent
            contentHeight: holder.height
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            Item {
                id: holder
                width: surface.width
                height: frame.item ? frame.item.implicitHeight : 0
            }
        }
    }
}
