import QtQuick
import Melodeck.Components
import Melodeck.SongRecordings

// The card of the most recent recording upload, floating over every page of the main window.
// A newly shown job's card fades in while it slides up from 8 % of its height (260 ms); when
// the queue is empty the card goes at once.
Item {
    id: overlay

    objectName: "recordingUploadOverlay"
    readonly property var placement: RecordingControls.uploadPlacement(
        width, 0, Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0,
        NavigatorKey.navigator !== null && NavigatorKey.navigator.depth > 1)
    readonly property string shownId: state.hasJob ? state.job.id : ""
    readonly property alias switcher: switcher

    RecordingUploadOverlayState { id: state }

    ClockAnimation {
        id: switcher
        duration: Motion.ms(260)
        value: 1
    }
    onShownIdChanged: {
        if (shownId !== "") {
            switcher.value = 0
            switcher.forward()
        }
    }

    RecordingUploadCard {
        id: card
        visible: state.hasJob
        job: state.job
        width: overlay.placement.width
        anchors.right: parent.right
        anchors.rightMargin: overlay.placement.right
        anchors.bottom: parent.bottom
        // Slides up into place as it fades in.
        anchors.bottomMargin: overlay.placement.bottom
                              - (1 - NumberMetrics.curve("easeOutCubic", switcher.value)) * 0.08 * height
        opacity: NumberMetrics.curve("easeOutCubic", switcher.value)
        retryHandler: id => state.retry(id)
        saveLocallyHandler: id => state.saveLocally(id)
        discardHandler: id => state.discard(id)
    }
}
