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

    // What the bar shows: the state's value, reached over `glideMs` on the screen's clock
    // (at once under reduced motion) while gliding is asked for and the bar is not held.
    property real shown: 0
    readonly property real target: seek ? seek.shownValue : 0
    property real glideFrom: 0
    ClockAnimation {
        id: glide
        duration: Motion.ms(bar.glideMs)
        onValueChanged: bar.shown = bar.glideFrom + (bar.target - bar.glideFrom) * value
    }
    function follow() {
        if (glideMs > 0 && !pressed && target !== shown) {
            glideFrom = shown
            glide.value = 0
            glide.forward()
        } else {
            glide.stop()
            shown = target
        }
    }
    onTargetChanged: follow()
    onGlideMsChanged: follow()
    Component.onCompleted: shown = target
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
