import QtQuick
import Melodeck.Components

// Fades its content in once, after `delay`, sliding it up from factor / 10 x 2.5 % of its
// height.
Item {
    id: reveal

    property int delay: 0
    property real slideFactor: 10
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    property bool shown: false

    Item {
        id: holder
        width: reveal.width
        height: reveal.height
        opacity: reveal.shown ? 1 : 0
        transform: Translate {
            y: reveal.shown ? 0 : reveal.height * reveal.slideFactor / 10 * 0.025
            Behavior on y { NumberAnimation { duration: Motion.ms(280); easing.type: Easing.OutCubic } }
        }
        Behavior on opacity { NumberAnimation { duration: Motion.ms(280); easing.type: Easing.OutCubic } }
    }
    // Stopped with the control, so a reveal never runs after it has gone.
    Timer {
        interval: Math.max(1, Motion.ms(reveal.delay))
        running: true
        onTriggered: reveal.shown = true
    }
}
