import QtQuick
import Melodeck.PresentationCockpit
import QtQuick.Templates as T
import Melodeck.Components

// A thumbless seek bar on the presentation's full-width track: it shows the dragged value
// while dragged, else the state's shown value, and hands the released value to
// `releaseHandler`. `glideMs` smooths a value that jumps once a second.
T.Slider {
    id: bar

    property PreviewSeekBarState seek
    property var releaseHandler: null
    property int glideMs: 0

    enabled: releaseHandler !== null
    from: 0
    to: 1
    leftPadding: 0
    rightPadding: 0
    implicitHeight: 24
    live: true

    property real shown: seek ? seek.shownValue : 0
    Behavior on shown {
        enabled: bar.glideMs > 0 && !bar.pressed
        NumberAnimation { duration: bar.glideMs }
    }
    Binding on value {
        when: !bar.pressed
        value: bar.shown
        restoreMode: Binding.RestoreNone
    }
    onPressedChanged: {
        if (!seek)
            return
        if (pressed) {
            seek.dragStarted(value)
        } else if (releaseHandler) {
            releaseHandler(seek.released(value))
        }
    }
    onMoved: if (seek && pressed) seek.dragUpdated(value)

    background: Item {
        readonly property rect track: SliderGeometry.presentationTrackRect(bar.width, bar.height, 2)
        Rectangle {
            x: parent.track.x; y: parent.track.y; width: parent.track.width; height: parent.track.height
            radius: 1
            color: PresentationSliderTheme.inactiveTrack
        }
        Rectangle {
            x: parent.track.x; y: parent.track.y; height: parent.track.height
            width: parent.track.width * bar.visualPosition
            radius: 1
            color: PresentationSliderTheme.activeTrack
        }
    }
    handle: Item {}
}
