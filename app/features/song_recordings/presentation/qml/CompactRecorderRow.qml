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

    Column {
        id: column
        x: 4
        y: 4
        width: parent.width - 8

        Item {
            objectName: panel.row.showsTrack ? "compact-preview-track" : "compact-empty-top"
            width: parent.width
            height: panel.row.showsTrack ? 40 : 0
            clip: true
            opacity: panel.row.showsTrack ? 1 : 0
            Behavior on height { NumberAnimation { duration: Motion.ms(220) } }
            Behavior on opacity { NumberAnimation { duration: Motion.ms(190) } }
            CompactRecordingSeekSlider {
                objectName: "compact-seek-track"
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

                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: panel.row.main === "play" ? playButton : recordButton
                }
                CompactRecordingTextActionButton {
                    objectName: "compact-companion-reset"
                    visible: panel.row.companion === "reset"
                    anchors.verticalCenter: parent.verticalCenter
                    iconGlyph: RecordingGlyphs.reset
                    label: panel.row.labels ? Tr.t("common.reset") : ""
                    foregroundColor: "#FF5555"
                    tapHandler: panel.row.companionEnabled ? () => panel.media.confirmResetCompactRecording() : null
                }
                CompactRecordingSourceButton {
                    objectName: "compact-companion-source"
                    visible: panel.row.companion === "source"
                    anchors.verticalCenter: parent.verticalCenter
                    isSourceAvailable: !!panel.row.sourceOk
                    tapHandler: panel.row.companionEnabled ? () => panel.media.showCompactMicrophoneInputDialog() : null
                }
            }

            AppText {
                objectName: "compact-bottom-time"
                anchors.centerIn: parent
                visible: text.length > 0
                text: panel.media ? panel.media.timeText : ""
                textStyle: AppTextStyles.titleSmall
                font.pixelSize: 20
                lineHeight: 1.0
                lineHeightMode: Text.ProportionalHeight
                color: Qt.rgba(1, 1, 1, 0.88)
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
                CompactRecordingTextActionButton {
                    objectName: "compact-right-save"
                    visible: panel.row.right === "save"
                    iconGlyph: RecordingGlyphs.save
                    label: panel.row.labels ? Tr.t("common.save") : ""
                    foregroundColor: panel.row.saveForeground !== undefined ? panel.row.saveForeground : "white"
                    backgroundColor: panel.accent
                    borderColor: panel.accent
                    tapHandler: panel.row.rightEnabled ? () => panel.media.showCompactRecordingSaveDialog() : null
                }
                CompactRecordingTextActionButton {
                    objectName: "compact-right-upload"
                    visible: panel.row.right === "upload"
                    iconGlyph: RecordingGlyphs.upload
                    label: panel.row.labels ? Tr.t("common.upload") : ""
                    tapHandler: panel.row.rightEnabled ? () => panel.media.pickCompactAudioFile() : null
                }
                CompactRecordingTextActionButton {
                    objectName: "compact-right-close"
                    iconGlyph: RecordingGlyphs.close
                    tapHandler: panel.row.closeEnabled ? () => panel.media.cancelCompactRecordingPanelFromRow() : null
                }
            }
        }
    }

    Component {
        id: recordButton
        CompactRecordButton {
            objectName: panel.row.mainKey || "compact-record-start-button"
            isActive: !!panel.row.mainActive
            tapHandler: panel.row.mainEnabled ? () => panel.media.toggleCompactRecording() : null
        }
    }
    Component {
        id: playButton
        CompactPlaybackButton {
            objectName: "compact-playback-button"
            color: panel.accent
            iconGlyph: panel.row.mainActive ? RecordingGlyphs.pause : RecordingGlyphs.play
            tapHandler: panel.row.mainEnabled ? () => panel.media.toggleCompactPlayback() : null
        }
    }
}
