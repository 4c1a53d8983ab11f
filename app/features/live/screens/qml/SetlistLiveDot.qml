import QtQuick
import Melodeck.Components
import Melodeck.Theme

// The breathing red dot of a live set list; steady at full size under reduced motion and
// where the processor draws every frame of the window (Motion.breathes).
// A breath only scales and fades layers of a fixed size, 25 times a second: each step draws
// the dot's few pixels again and moves nothing else. It breathes only while it can be seen:
// under a hidden tab or page, scrolled away or in a minimised window it holds its step, so
// the window draws nothing for it.
Item {
    id: dot

    // 0..1 along an ease-in-out curve; 1 while it does not breathe.
    property real breath: 1
    readonly property bool breathing: steps.running

    ShownOnScreen {
        id: onScreen
        item: dot
    }

    implicitWidth: 8
    implicitHeight: 8

    Timer {
        id: steps
        // Each half of a breath takes 900 ms; every dot keeps the same beat.
        readonly property real halfBreath: 900
        interval: 40
        repeat: true
        running: Motion.breathes && onScreen.shown
        onRunningChanged: if (!Motion.breathes) dot.breath = 1
        onTriggered: {
            const t = (Date.now() % (2 * halfBreath)) / halfBreath
            const x = t <= 1 ? t : 2 - t
            dot.breath = x < 0.5 ? 2 * x * x : 1 - 2 * (1 - x) * (1 - x)
        }
    }

    // The glow at its largest: 2.2 times the dot, at 40 % of the live red.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 2.2
        height: width
        radius: width / 2
        color: Qt.rgba(AppTheme.liveRed.r, AppTheme.liveRed.g, AppTheme.liveRed.b, 0.4)
        scale: (1.4 + 0.8 * dot.breath) / 2.2
        opacity: 0.3 + 0.7 * dot.breath
    }
    Item {
        objectName: "liveDotCore"
        anchors.fill: parent
        scale: 0.72 + 0.28 * dot.breath
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.darker(AppTheme.liveRed, 1.35)
        }
        // Fading in over the darker red brings the dot to the full live red.
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: AppTheme.liveRed
            opacity: dot.breath
        }
    }
}
