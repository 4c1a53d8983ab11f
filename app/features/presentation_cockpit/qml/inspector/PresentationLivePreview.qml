import QtQuick
import Melodeck.Platform
import Melodeck.Components
import Melodeck.LyricsPresentation
import Melodeck.PresentationCockpit

// What the output would show for the draft selection, on the canvas at the style's aspect
// ratio, with the countdown's or the video's transport over its bottom edge.
Item {
    id: preview

    required property int setlistId
    // A LyricsPresentationSlide to show instead of the draft's; undefined for the draft's.
    property var slide: undefined
    readonly property alias inspector: previewState

    objectName: "presentationLivePreview"
    implicitWidth: 480
    implicitHeight: box.height

    Holder { id: presentation; provider: "lyricsPresentationNotifierProvider"; key: preview.setlistId }
    PresentationInspectorState {
        id: previewState
        notifier: presentation.object
        previewSlide: preview.slide
    }

    Item {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        width: preview.width
        objectName: "previewBox"
        // A new size is reached in 220 ms, ease-out cubic, on the screen's clock (at once under
        // reduced motion), growing from the top.
        readonly property real targetHeight: preview.width / previewState.previewAspectRatio
        property real heightFrom: 0
        height: 0
        ClockAnimation {
            id: resize
            duration: Motion.ms(220)
            onValueChanged: box.height = box.heightFrom
                            + (box.targetHeight - box.heightFrom) * NumberMetrics.curve("easeOutCubic", value)
        }
        onTargetHeightChanged: {
            if (height <= 0) {
                height = targetHeight
                return
            }
            heightFrom = height
            resize.value = 0
            resize.forward()
        }
        Component.onCompleted: height = targetHeight

        LyricsPresentationCanvas {
            id: canvas
            anchors.fill: parent
            framed: true
            snapshot: previewState.previewSnapshot
            onVideoStatusReported: status => previewState.reportVideoStatus(status)
        }
        CountdownPreviewControls {
            visible: previewState.customKind === "countdown"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            anchors.bottomMargin: 7
            inspector: preview.inspector
        }
        VideoPreviewControls {
            visible: previewState.customKind === "video"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            anchors.bottomMargin: 7
            inspector: preview.inspector
            status: previewState.videoStatus
        }
    }
}
