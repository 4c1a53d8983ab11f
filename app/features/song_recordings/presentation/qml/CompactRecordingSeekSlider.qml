import QtQuick
import QtQuick.Templates as T
import Melodeck.Components
import Melodeck.SongRecordings

// A seek bar over a player's position (milliseconds): the host's `positionMs` before the first
// report and while it holds it, else the latest report. While dragged it shows the drag; after
// the release it shows the host's new position once the change-end callback's result settles.
T.Slider {
    id: slider

    property real positionMs: 0
    property real reportedPositionMs: -1
    property bool holdsPosition: false
    property real duration: 0
    property color accentColor: Accent.secondary
    property var changeStartHandler: null
    property var changeHandler: null
    property var changeEndHandler: null
    // The value while a drag lasts.
    property var dragValue: null

    readonly property real sourcePosition: holdsPosition || reportedPositionMs < 0
                                           ? positionMs : reportedPositionMs
    from: 0
    to: 1
    live: true
    enabled: changeHandler !== null || changeStartHandler !== null || changeEndHandler !== null
    value: dragValue !== null ? dragValue : RecordingControls.seekValue(sourcePosition, duration)
    implicitHeight: 28
    implicitWidth: 200

    onPressedChanged: {
        if (pressed) {
            dragValue = visualPosition
            if (changeStartHandler) changeStartHandler(dragValue)
            return
        }
        const end = dragValue !== null ? dragValue : visualPosition
        dragValue = end
        const pending = changeEndHandler ? changeEndHandler(end) : null
        if (pending && typeof pending.then === "function")
            pending.then(() => slider.dragValue = null, () => slider.dragValue = null)
        else
            dragValue = null
    }
    onMoved: {
        dragValue = visualPosition
        if (changeHandler) changeHandler(dragValue)
    }

    background: Item {
        x: slider.leftPadding
        y: slider.topPadding + slider.availableHeight / 2 - 1
        width: slider.availableWidth
        height: 2
        Rectangle {
            anchors.fill: parent
            radius: 1
            color: Qt.rgba(slider.accentColor.r, slider.accentColor.g, slider.accentColor.b, 0.2)
        }
        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: 1
            color: slider.enabled ? slider.accentColor : Qt.rgba(1, 1, 1, 0.3)
        }
    }
    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: 20
        height: 20
        radius: 10
        color: slider.enabled ? "white" : Qt.rgba(1, 1, 1, 0.4)
    }
}
