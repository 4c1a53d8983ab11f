import QtQuick
import Melodeck.Components
import Melodeck.PresentationCockpit

// The countdown's transport over the preview: play or pause, reset, and the elapsed share,
// which glides between the notifier's once-a-second steps.
Row {
    id: controls

    required property PresentationInspectorState inspector
    readonly property var custom: inspector.custom
    readonly property real total: custom.durationMs || 0
    readonly property bool canStart: total > 0

    objectName: "countdownPreviewControls"
    spacing: 6

    PreviewSeekBarState {
        id: seek
        streamedValue: PreviewTransportMath.countdownElapsed(controls.total, controls.custom.remainingMs || 0)
    }

    PreviewTransportButton {
        objectName: "countdownPlayPause"
        iconGlyph: controls.custom.isRunning ? InspectorGlyphs.pause : InspectorGlyphs.play
        handler: controls.custom.isRunning ? (() => controls.inspector.stopCountdown())
               : controls.canStart ? (() => controls.inspector.startCountdown()) : null
    }
    PreviewTransportButton {
        objectName: "countdownReset"
        iconGlyph: InspectorGlyphs.reset
        handler: () => controls.inspector.resetCountdown()
    }
    Rectangle {
        width: controls.width - 2 * 34 - 2 * controls.spacing
        height: 34
        radius: 17
        color: Qt.rgba(0, 0, 0, 0.45)
        PreviewSeekBar {
            objectName: "countdownSeekBar"
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            seek: seek
            glideMs: controls.custom.isRunning ? 950 : 0
            releaseHandler: controls.total > 0
                ? (v => controls.inspector.seekCountdown(PreviewTransportMath.countdownRemainingMs(controls.total, v)))
                : null
        }
    }
}
