import QtQuick
import QtQuick.Controls
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongRecordings

// The recording controls on sample data: the play button in each state, the seek bar with its
// position, the trim editor, and the upload card in every status, compact and wide.
Rectangle {
    id: gallery

    objectName: "recordingsGallery"
    color: AppTheme.pageBackground
    implicitWidth: 880
    implicitHeight: 1180

    property real startFraction: 0.12
    property real endFraction: 0.86
    property real playbackFraction: 0.4
    property bool playing: false
    property real seekPosition: 41000
    readonly property var sampleWaveform: {
        const bars = []
        for (let i = 0; i < 72; ++i)
            bars.push(Math.abs(Math.sin(i / 5.0)) * (0.35 + 0.65 * ((i * 37) % 11) / 10))
        return bars
    }
    function job(status, progress, extra) {
        return Object.assign({ id: status, status: status, subtitle: "Amazing Grace · warm-up",
                               progress: progress, errorMessage: "", isSavingLocally: false },
                             extra || {})
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 48
        Column {
            id: content
            x: 24
            y: 24
            width: gallery.width - 48
            spacing: 20

            Row {
                spacing: 18
                CompactPlaybackButton { objectName: "playButton"; iconGlyph: RecordingGlyphs.play; tapHandler: () => gallery.playing = !gallery.playing }
                CompactPlaybackButton { iconGlyph: RecordingGlyphs.pause; tapHandler: () => {} }
                CompactPlaybackButton { isLoading: true; tapHandler: () => {} }
                CompactPlaybackButton { isLoading: true; keepsEnabledLook: true; tapHandler: () => {} }
                CompactPlaybackButton { objectName: "disabledButton"; iconGlyph: RecordingGlyphs.play }
                CompactPlaybackButton { color: "#FFD166"; iconGlyph: RecordingGlyphs.play; tapHandler: () => {} }
            }

            Row {
                spacing: 14
                CompactPlaybackPositionLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    position: gallery.seekPosition
                }
                CompactRecordingSeekSlider {
                    objectName: "seekSlider"
                    width: 420
                    duration: 95000
                    positionMs: gallery.seekPosition
                    changeHandler: value => gallery.seekPosition = value * 95000
                    changeEndHandler: value => gallery.seekPosition = value * 95000
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    textStyle: AppTextStyles.metadata(Qt.rgba(1, 1, 1, 0.56), true)
                    text: RecordingControls.formatDuration(95000)
                }
            }

            CompactTrimWaveformEditor {
                objectName: "trimEditor"
                width: 520
                duration: 95000
                waveform: gallery.sampleWaveform
                startFraction: gallery.startFraction
                endFraction: gallery.endFraction
                playbackFraction: gallery.playbackFraction
                isPlaying: gallery.playing
                togglePlaybackHandler: () => gallery.playing = !gallery.playing
                seekHandler: fraction => gallery.playbackFraction = fraction
                trimChangedHandler: (start, end) => {
                    gallery.startFraction = Math.min(start, end - 0.02)
                    gallery.endFraction = Math.max(end, start + 0.02)
                }
            }

            Row {
                spacing: 24
                Column {
                    spacing: 14
                    Repeater {
                        model: [gallery.job("uploading", 0.456), gallery.job("processing", 1),
                                gallery.job("succeeded", 1)]
                        RecordingUploadCard { width: 360; job: modelData }
                    }
                    RecordingUploadCard {
                        width: 360
                        job: gallery.job("failed", 0.4, { errorMessage: "No connection. Check your internet and try again." })
                        retryHandler: id => {}
                        saveLocallyHandler: id => {}
                        discardHandler: id => {}
                    }
                }
                Column {
                    spacing: 14
                    Repeater {
                        model: [gallery.job("uploading", -1, { subtitle: "Oh! Susanna" }),
                                gallery.job("failed", -1, { isSavingLocally: true })]
                        RecordingUploadCard {
                            width: 336
                            job: modelData
                            retryHandler: id => {}
                            saveLocallyHandler: id => {}
                            discardHandler: id => {}
                        }
                    }
                }
            }
        }
    }
}
