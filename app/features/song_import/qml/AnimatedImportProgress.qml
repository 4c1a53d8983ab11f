import QtQuick
import Melodeck.Platform
import Melodeck.Components
import Melodeck.SongImport

// A thin rounded bar: indeterminate without `progress`, else the clamped value; the first
// value shows at once, later ones ease out from where the bar stands.
Item {
    id: bar

    property var progress: undefined
    property color color: "#38BDF8"
    property int duration: 520
    property real barHeight: 3

    readonly property var shown: SongImportRules.focusProgress(progress)
    readonly property bool indeterminate: shown === undefined
    property real value: 0
    property bool started: false

    implicitHeight: barHeight
    onShownChanged: update()
    Component.onCompleted: update()
    function update() {
        if (shown === undefined || shown === null)
            return
        if (!started) {
            fill.animated = false
            value = shown
            fill.animated = true
            started = true
        } else {
            value = shown
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.08)
        clip: true
        Rectangle {
            id: fill
            objectName: "progressFill"
            property bool animated: true
            visible: !bar.indeterminate
            height: parent.height
            radius: height / 2
            width: parent.width * bar.value
            color: bar.color
            Behavior on width {
                enabled: fill.animated
                NumberAnimation { duration: Motion.ms(bar.duration); easing.type: Easing.OutCubic }
            }
        }
        Rectangle {
            id: sweep
            objectName: "indeterminateBar"
            visible: bar.indeterminate
            height: parent.height
            radius: height / 2
            width: parent.width * 0.3
            color: bar.color
            // Reduced motion: a still bar at the start (a sweep of no duration would spin).
            SequentialAnimation on x {
                objectName: "indeterminateSweep"
                running: sweep.visible && !AccessibilitySettings.reducedMotion
                loops: Animation.Infinite
                NumberAnimation { from: -sweep.width; to: bar.width; duration: 1200 }
            }
        }
    }
}
