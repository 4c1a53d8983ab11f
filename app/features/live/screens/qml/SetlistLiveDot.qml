import QtQuick
import Melodeck.Components
import Melodeck.Theme

// The breathing red dot of a live set list; steady at full size under reduced motion.
Item {
    id: dot

    // 0..1 along an ease-in-out curve; 1 when animations are off.
    property real breath: Motion.reduced ? 1 : phase
    property real phase: 1
    readonly property bool breathing: breathAnimation.running

    implicitWidth: 8
    implicitHeight: 8

    SequentialAnimation on phase {
        id: breathAnimation
        running: !Motion.reduced
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 900; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: 900; easing.type: Easing.InOutQuad }
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * (1.4 + 0.8 * dot.breath)
        height: width
        radius: width / 2
        color: Qt.rgba(AppTheme.liveRed.r, AppTheme.liveRed.g, AppTheme.liveRed.b,
                       0.12 + 0.28 * dot.breath)
    }
    Rectangle {
        objectName: "liveDotCore"
        anchors.centerIn: parent
        width: parent.width
        height: width
        radius: width / 2
        scale: 0.72 + 0.28 * dot.breath
        color: Qt.darker(AppTheme.liveRed, 1.35 - 0.35 * dot.breath)
    }
}
