import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The video's transport over the preview: play or pause, stop, the position with its time,
// and the volume, which opens upwards while hovered or dragged.
Item {
    id: controls

    required property PresentationInspectorState inspector
    // The player's last status ({position, duration, volume, muted}), or nothing.
    property var status: null
    readonly property bool hasStatus: status !== null && status !== undefined
    readonly property real duration: hasStatus ? status.duration : 0
    readonly property bool playing: !!inspector.custom.isVideoPlaying

    objectName: "videoPreviewControls"
    implicitHeight: 34

    PreviewSeekBarState {
        id: seek
        holdsReleasedValue: true
        streamedValue: PreviewTransportMath.videoFraction(controls.hasStatus ? controls.status.position : 0,
                                                          controls.duration)
    }

    Row {
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 6
        PreviewTransportButton {
            objectName: "videoPlayPause"
            anchors.bottom: parent.bottom
            iconGlyph: controls.playing ? InspectorGlyphs.pause : InspectorGlyphs.play
            handler: () => controls.inspector.toggleVideoPlay()
        }
        PreviewTransportButton {
            objectName: "videoStop"
            anchors.bottom: parent.bottom
            iconGlyph: InspectorGlyphs.reset
            handler: () => controls.inspector.stopVideo()
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: controls.width - 3 * 34 - 3 * 6
            height: 34
            radius: 17
            color: Qt.rgba(0, 0, 0, 0.45)
            PreviewSeekBar {
                objectName: "videoSeekBar"
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.right: time.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                seek: seek
                releaseHandler: controls.duration > 0
                    ? (v => controls.inspector.seekVideo(PreviewTransportMath.videoPositionMs(controls.duration, v)))
                    : null
            }
            AppText {
                id: time
                objectName: "videoTimeLabel"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: PreviewTransportMath.timeLabel(controls.hasStatus ? controls.status.position : -1,
                                                     controls.hasStatus ? controls.status.duration : -1)
                textStyle: AppTextStyles.with(AppTextStyles.metadata("#F0F0FF", true), { weight: 800 })
            }
        }
        VideoPreviewVolumeButton {
            anchors.bottom: parent.bottom
            inspector: controls.inspector
            status: controls.status
        }
    }
}
