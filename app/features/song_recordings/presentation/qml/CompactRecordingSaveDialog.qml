import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.SongRecordings

// Saving a compact take: its own review player over the trim editor, and the name. Closes
// with {label, trimStartFraction, trimEndFraction}; as a bottom sheet on phones.
Item {
    id: dialog
    objectName: "compactRecordingSaveDialog"

    property var route: null
    property string initialLabel
    property string filePath
    property real durationMs: 0
    property var waveform: []
    property color accentColor: Accent.secondary
    property bool asBottomSheet: false

    function close(result) {
        if (route)
            route.finish(result)
    }
    function submit() {
        const result = saveState.submit()
        if (result.label !== undefined)
            close(result)
    }

    anchors.fill: parent

    CompactRecordingSaveDialogState {
        id: saveState
        filePath: dialog.filePath
        durationMs: dialog.durationMs
        label: dialog.initialLabel
    }

    Component {
        id: fields
        Column {
            spacing: 18
            CompactTrimWaveformEditor {
                width: parent.width
                duration: dialog.durationMs
                waveform: dialog.waveform
                startFraction: saveState.trimStartFraction
                endFraction: saveState.trimEndFraction
                playbackFraction: saveState.playbackFraction
                isPlaying: saveState.isReviewPlaying
                accentColor: dialog.accentColor
                togglePlaybackHandler: () => saveState.togglePlayback()
                seekHandler: fraction => saveState.seek(fraction)
                scrubStartHandler: fraction => saveState.beginScrub(fraction)
                scrubEndHandler: () => saveState.endScrub()
                trimChangedHandler: (start, end) => saveState.updateTrim(start, end)
            }
            AppTextField {
                objectName: "compactRecordingNameField"
                width: parent.width
                label: Tr.t("song_recording.name_label")
                hintText: Tr.t("song_recording.name_hint")
                text: saveState.label
                errorText: saveState.nameError
                onEdited: value => saveState.label = value
                onSubmitted: dialog.submit()
            }
        }
    }

    // The dialog.
    PremiumDialog {
        id: frame
        visible: !dialog.asBottomSheet
        route: null
        title: Tr.t("song_recording.save")
        maxWidth: 440
        headerLeading: Component { RecordingHeaderIcon { accent: dialog.accentColor } }
        closeHandler: () => dialog.close(undefined)
        primaryLabel: Tr.t("common.save")
        primaryHandler: () => dialog.submit()
        isPrimaryEnabled: saveState.canSubmit
        Loader {
            width: parent ? parent.width : 0
            active: !dialog.asBottomSheet
            sourceComponent: fields
        }
    }

    // The phone's bottom sheet.
    Rectangle {
        id: sheet
        objectName: "compactRecordingSaveSheet"
        visible: dialog.asBottomSheet
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.min(sheetColumn.implicitHeight + 40, parent.height * 0.86)
        radius: 28
        color: "#27274A"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 28
            color: parent.color
        }
        MouseArea { anchors.fill: parent }
        Flickable {
            anchors.fill: parent
            anchors.margins: 20
            contentHeight: sheetColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: sheetColumn
                width: parent.width
                spacing: 16
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 42
                    height: 4
                    radius: 2
                    color: Qt.rgba(1, 1, 1, 0.18)
                }
                Row {
                    width: parent.width
                    spacing: 12
                    RecordingHeaderIcon { accent: dialog.accentColor }
                    Column {
                        width: parent.width - 40 - 12 - 40 - 12
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            width: parent.width
                            text: Tr.t("song_recording.save")
                            textStyle: AppTextStyles.titleMedium
                            font.weight: Font.ExtraBold
                            color: "#F0F0FF"
                            elide: Text.ElideRight
                        }
                        AppText {
                            width: parent.width
                            text: Tr.t("song_recording.source_label") + " • " + saveState.durationText
                            textStyle: AppTextStyles.metadata("#B0B0CC", true)
                            elide: Text.ElideRight
                        }
                    }
                    AppIconButton {
                        objectName: "compactRecordingSaveSheetClose"
                        anchors.verticalCenter: parent.verticalCenter
                        iconGlyph: RecordingGlyphs.close
                        handler: () => dialog.close(undefined)
                    }
                }
                Loader {
                    width: parent.width
                    active: dialog.asBottomSheet
                    sourceComponent: fields
                }
                AppButton {
                    objectName: "compactRecordingSaveSheetSave"
                    width: parent.width
                    isFullWidth: true
                    buttonHeight: 52
                    label: Tr.t("common.save")
                    handler: saveState.canSubmit ? () => dialog.submit() : null
                }
            }
        }
    }
}
