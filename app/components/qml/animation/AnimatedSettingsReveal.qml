import QtQuick
import Melodeck.Components

// A block of dependent options that appears when `shown` turns true and goes when it turns
// false: it fades, grows from its top edge and slides 8 px down into place over 220 ms
// (ease-out cubic showing, ease-in cubic hiding); a turn mid-way goes back from where it is.
// A block shown from the start takes its place at once. The content stays built while
// hidden, without height and fully transparent.
//   AnimatedSettingsReveal { shown: countdown.checked; PresentationSlider { ... } }
Item {
    id: reveal

    property bool shown: true
    default property alias content: inner.data
    readonly property real progress: curve.progress

    implicitWidth: inner.childrenRect.width
    implicitHeight: inner.childrenRect.height * progress
    height: implicitHeight
    clip: true
    opacity: progress
    enabled: shown

    onShownChanged: shown ? motion.forward() : motion.reverse()
    Component.onCompleted: motion.value = shown ? 1 : 0

    ClockAnimation {
        id: motion
        duration: Motion.ms(220)
    }
    RevealCurve {
        id: curve
        value: motion.value
        reversing: motion.reversing
    }

    Item {
        id: inner
        width: reveal.width
        height: childrenRect.height
        y: (1 - reveal.progress) * -8
    }
}
