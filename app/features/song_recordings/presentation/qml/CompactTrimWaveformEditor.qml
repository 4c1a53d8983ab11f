import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongRecordings

// The trim card: its title and range, a play/pause button and the waveform with two trim
// handles and the playhead. Gestures go to the host through the handlers.
AppSurfaceCard {
    id: editor

    // Milliseconds.
    property real duration: 0
    property var waveform: []
    property real startFraction: 0
    property real endFraction: 1
    property real playbackFraction: 0
    property bool isPlaying: false
    property color accentColor: Accent.secondary
    property var togglePlaybackHandler: null
    property var seekHandler: null
    property var scrubStartHandler: null
    property var scrubEndHandler: null
    property var trimChangedHandler: null
    readonly property alias controller: controller
    readonly property alias waveArea: waveArea

    padding: 14
    margin: 0
    radius: 16
    borderColor: AppTheme.withOpacity(accentColor, 0.16 / 0.5)
    fillColor: AppTheme.withOpacity(accentColor, 0.055)

    CompactTrimEditorController {
        id: controller
        width: waveArea.width
        startFraction: editor.startFraction
        endFraction: editor.endFraction
        playbackFraction: editor.playbackFraction
        onSeekRequested: fraction => { if (editor.seekHandler) editor.seekHandler(fraction) }
        onScrubStarted: fraction => { if (editor.scrubStartHandler) editor.scrubStartHandler(fraction) }
        onScrubEnded: { if (editor.scrubEndHandler) editor.scrubEndHandler() }
        onTrimChanged: (start, end) => { if (editor.trimChangedHandler) editor.trimChangedHandler(start, end) }
    }

    Column {
        width: editor.availableWidth
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, range.implicitHeight)
            AppText {
                id: title
                textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 800, letterSpacing: 0 })
                color: "#F0F0FF"
                text: Tr.t("song_recording.trim")
            }
            AppText {
                id: range
                objectName: "trimRange"
                anchors.right: parent.right
                textStyle: AppTextStyles.with(AppTextStyles.metadata(Qt.rgba(1, 1, 1, 0.56), true), { weight: 800 })
                text: RecordingControls.trimRangeText(editor.duration, editor.startFraction, editor.endFraction)
            }
        }

        Row {
            width: parent.width
            spacing: 12
            AppIconButton {
                anchors.verticalCenter: parent.verticalCenter
                size: 42
                iconSize: 23
                iconGlyph: editor.isPlaying ? RecordingGlyphs.pause : RecordingGlyphs.play
                iconColor: editor.accentColor
                backgroundColor: AppTheme.withOpacity(editor.accentColor, 0.12)
                borderColor: AppTheme.withOpacity(editor.accentColor, 0.30)
                handler: editor.togglePlaybackHandler
            }
            Item {
                id: waveArea
                objectName: "trimWaveArea"
                width: parent.width - 42 - 12
                height: 50

                CompactTrimWaveformPainter {
                    anchors.fill: parent
                    waveform: editor.waveform
                    waveColor: AppTheme.withOpacity(editor.accentColor, 0.92)
                    startFraction: editor.startFraction
                    endFraction: editor.endFraction
                    playbackFraction: editor.playbackFraction
                }
                // Taps reach the painted area; a drag goes to the grip it starts in.
                MouseArea {
                    objectName: "trimPointer"
                    anchors.fill: parent
                    preventStealing: true
                    property bool dragging: false
                    property real pressX: 0
                    onPressed: mouse => {
                        pressX = mouse.x
                        dragging = false
                        controller.pointerDown(mouse.x)
                    }
                    onPositionChanged: mouse => {
                        if (!dragging && Math.abs(mouse.x - pressX) > 4) {
                            dragging = true
                            controller.pointerDragStart(pressX)
                        }
                        if (dragging)
                            controller.pointerMove(mouse.x)
                    }
                    onReleased: controller.pointerUp()
                    onCanceled: controller.pointerUp()
                }
            }
        }
    }
}
