import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.SongRecordings

// The compact recorder in the viewer's bottom area: the take's seek track above one row of
// record or play, reset or the input, save or upload, and close, with the time in the middle.
// Which control stands where and whether it acts is the recorder's `row`.
Item {
    id: panel
    objectName: "recording-panel"

    property var media: null
    property var viewer: null
    readonly property var row: media ? media.row : ({})
    readonly property color accent: media ? media.accent : Accent.secondary

    implicitWidth: 430
    implicitHeight: column.implicitHeight + 8
    // The row's first state stands at once; later changes animate.
    property bool settled: false
    Component.onCompleted: Qt.callLater(() => panel.settled = true)

    Column {
        id: column
        x: 4
        y: 4
        width: parent.width - 8

        // The take's track: it fades in over 190 ms while its box grows over 220 ms, the
        // track held at the box's bottom.
        Item {
            id: topArea
            objectName: panel.row.showsTrack ? "compact-preview-track" : "compact-empty-top"
            readonly property bool shown: !!panel.row.showsTrack
            width: parent.width
            height: 40 * NumberMetrics.curve(topSize.reversing ? "easeInCubic" : "easeOutCubic", topSize.value)
            visible: topSize.value > 0
            clip: true
            opacity: NumberMetrics.curve(topFade.reversing ? "easeInCubic" : "easeOutCubic", topFade.value)
            ClockAnimation { id: topSize; duration: 220 }
            ClockAnimation { id: topFade; duration: 190 }
            Component.onCompleted: { topSize.value = shown ? 1 : 0; topFade.value = topSize.value }
            onShownChanged: {
                if (!panel.settled) {
                    topSize.value = shown ? 1 : 0
                    topFade.value = topSize.value
                } else if (shown) {
                    topSize.forward()
                    topFade.forward()
                } else {
                    topSize.reverse()
                    topFade.reverse()
                }
            }
            CompactRecordingSeekSlider {
                objectName: "compact-seek-track"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: parent.width
                height: 30
                positionMs: panel.media ? panel.media.compactPositionMs : 0
                holdsPosition: true
                duration: panel.media ? panel.media.compactDurationMs : 0
                accentColor: panel.accent
                changeStartHandler: panel.media && panel.media.compactSeekEnabled
                                    ? (f => panel.media.beginCompactWaveformScrub(f)) : null
                changeHandler: panel.media && panel.media.compactSeekEnabled
                               ? (f => panel.media.updateCompactPlaybackScrub(f)) : null
                changeEndHandler: panel.media && panel.media.compactSeekEnabled
                                  ? (f => panel.media.endCompactWaveformScrub(f)) : null
            }
        }

        Item {
            width: parent.width
            height: 54

            Row {
                id: leftGroup
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                // Record and play change places in one 54 px spot.
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 54
                    height: 54
                    CompactRowSlot {
                        anchors.centerIn: parent
                        animated: panel.settled
                        grows: false
                        shown: panel.row.main !== "play"
                        CompactRecordButton {
                            objectName: panel.row.main !== "play" && panel.row.mainKey
                                        ? panel.row.mainKey : "compact-record-start-button"
                            isActive: panel.row.main !== "play" && !!panel.row.mainActive
                            tapHandler: panel.row.main !== "play" && panel.row.mainEnabled
                                        ? () => panel.media.toggleCompactRecording() : null
                        }
                    }
                    CompactRowSlot {
                        anchors.centerIn: parent
                        animated: panel.settled
                        grows: false
                        shown: panel.row.main === "play"
                        CompactPlaybackButton {
                            objectName: "compact-playback-button"
                            color: panel.accent
                            iconGlyph: panel.row.main === "play" && panel.row.mainActive
                                       ? RecordingGlyphs.pause : RecordingGlyphs.play
                            tapHandler: panel.row.main === "play" && panel.row.mainEnabled
                                        ? () => panel.media.toggleCompactPlayback() : null
                        }
                    }
                }
                CompactRowSlot {
                    anchors.verticalCenter: parent.verticalCenter
                    animated: panel.settled
                    shown: panel.row.companion === "reset"
                    CompactRecordingTextActionButton {
                        objectName: "compact-companion-reset"
                        iconGlyph: RecordingGlyphs.reset
                        label: panel.row.labels ? Tr.t("common.reset") : ""
                        foregroundColor: "#FF5555"
                        tapHandler: panel.row.companion === "reset" && panel.row.companionEnabled
                                    ? () => panel.media.confirmResetCompactRecording() : null
                    }
                }
                CompactRowSlot {
                    anchors.verticalCenter: parent.verticalCenter
                    animated: panel.settled
                    shown: panel.row.companion === "source"
                    CompactRecordingSourceButton {
                        objectName: "compact-companion-source"
                        isSourceAvailable: !!panel.row.sourceOk
                        tapHandler: panel.row.companion === "source" && panel.row.companionEnabled
                                    ? () => panel.media.showCompactMicrophoneInputDialog() : null
                    }
                }
            }

            // The recording's length, or the take's position and length, cross-fading over
            // 180 ms.
            Repeater {
                model: ["recording", "position"]
                delegate: CompactRowSlot {
                    id: timeSlot
                    required property string modelData
                    readonly property bool current: !!panel.media && panel.row.time === modelData
                    anchors.centerIn: parent
                    animated: panel.settled
                    grows: false
                    duration: 180
                    shown: panel.row.time === modelData
                    Row {
                        TabularFiguresText {
                            id: timeLabel
                            objectName: "compact-bottom-time"
                            // A leaving label keeps its last time while it fades.
                            property string heldText: ""
                            text: timeSlot.current ? panel.media.timeText : heldText
                            onTextChanged: heldText = timeLabel.text
                            textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { size: 20, lineHeight: 1.0 })
                            color: Qt.rgba(1, 1, 1, 0.88)
                        }
                        TabularFiguresText {
                            id: lengthLabel
                            objectName: "compact-bottom-length"
                            property string heldLength: ""
                            readonly property string length: timeSlot.current ? panel.media.takeLengthText : heldLength
                            onLengthChanged: heldLength = length
                            visible: timeSlot.modelData === "position" && length !== ""
                            text: " / " + length
                            textStyle: timeLabel.textStyle
                            color: Qt.rgba(1, 1, 1, 0.42)
                        }
                    }
                }
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Item {
                    objectName: "compact-right-empty"
                    visible: panel.row.right === ""
                    width: 0
                    height: 40
                }
                CompactRowSlot {
                    anchors.verticalCenter: parent.verticalCenter
                    animated: panel.settled
                    fromEnd: true
                    shown: panel.row.right === "save"
                    CompactRecordingTextActionButton {
                        objectName: "compact-right-save"
                        iconGlyph: RecordingGlyphs.save
                        label: panel.row.labels ? Tr.t("common.save") : ""
                        foregroundColor: panel.row.saveForeground !== undefined ? panel.row.saveForeground : "white"
                        backgroundColor: panel.accent
                        borderColor: panel.accent
                        tapHandler: panel.row.right === "save" && panel.row.rightEnabled
                                    ? () => panel.media.showCompactRecordingSaveDialog() : null
                    }
                }
                CompactRowSlot {
                    anchors.verticalCenter: parent.verticalCenter
                    animated: panel.settled
                    fromEnd: true
                    shown: panel.row.right === "upload"
                    CompactRecordingTextActionButton {
                        objectName: "compact-right-upload"
                        iconGlyph: RecordingGlyphs.upload
                        label: panel.row.labels ? Tr.t("common.upload") : ""
                        tapHandler: panel.row.right === "upload" && panel.row.rightEnabled
                                    ? () => panel.media.pickCompactAudioFile() : null
                    }
                }
                CompactRecordingTextActionButton {
                    objectName: "compact-right-close"
                    iconGlyph: RecordingGlyphs.close
                    tapHandler: panel.row.closeEnabled ? () => panel.media.cancelCompactRecordingPanelFromRow() : null
                }
            }
        }
    }
}
