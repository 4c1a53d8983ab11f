import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongRecordings

// One upload job: its status and title, the progress while it is sent, and after a failure
// its message with retry, a local copy and discard.
Rectangle {
    id: card

    // As RecordingUploadOverlayState.job reads it.
    property var job: ({})
    property var retryHandler: null
    property var saveLocallyHandler: null
    property var discardHandler: null

    readonly property string status: job.status || "uploading"
    readonly property var look: RecordingControls.uploadLook(status)
    readonly property color tint: look.color
    readonly property bool failed: status === "failed"
    readonly property bool hasProgress: job.progress >= 0

    objectName: "recordingUploadCard"
    implicitHeight: column.implicitHeight + 24
    radius: 18
    color: Qt.tint("#1D1D3A", AppTheme.withOpacity(tint, 0.07))
    border.width: 1
    border.color: AppTheme.withOpacity(tint, failed ? 0.34 : 0.22)
    Behavior on color { ColorAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }
    Behavior on border.color { ColorAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }

    SoftShadow {
        anchors.fill: parent
        z: -1
        radius: card.radius
        blur: 24
        offsetY: 10
        color: Qt.rgba(0, 0, 0, 0.42)
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        Row {
            width: parent.width
            spacing: 12
            UploadStatusIcon {
                id: statusIcon
                glyph: card.look.icon
                tint: card.tint
            }
            Column {
                width: parent.width - statusIcon.width - 12 - (percent.visible ? percent.width + 12 : 0)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                AppText {
                    id: title
                    objectName: "uploadTitle"
                    width: parent.width
                    textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 800 })
                    color: "#F0F0FF"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: Tr.t(card.look.titleKey)
                    Behavior on text {
                        SequentialAnimation {
                            NumberAnimation { target: title; property: "opacity"; to: 0.2; duration: Motion.ms(80); easing.type: Easing.InQuad }
                            PropertyAction {}
                            NumberAnimation { target: title; property: "opacity"; to: 1; duration: Motion.ms(80); easing.type: Easing.OutQuad }
                        }
                    }
                }
                AppText {
                    objectName: "uploadSubtitle"
                    width: parent.width
                    textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
                    color: "#B0B0CC"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: card.job.subtitle || ""
                }
            }
            AppText {
                id: percent
                objectName: "uploadPercent"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.status === "uploading" && card.hasProgress
                textStyle: AppTextStyles.with(AppTextStyles.metadata(card.tint, true), { weight: 900 })
                text: RecordingControls.percentText(card.job.progress >= 0 ? card.job.progress : 0)
            }
        }

        // The progress: its share while uploading, a sweeping piece while the share is unknown
        // or the service processes, full once saved (then it fades out).
        Rectangle {
            id: bar
            objectName: "uploadProgress"
            readonly property bool indeterminate: card.status === "processing"
                                                  || (card.status === "uploading" && !card.hasProgress)
            readonly property real value: card.status === "succeeded" ? 1
                                          : (card.job.progress >= 0 ? Math.min(card.job.progress, 1) : 0)
            width: parent.width
            height: 3
            radius: 1.5
            clip: true
            color: Qt.rgba(1, 1, 1, 0.10)
            visible: !card.failed && opacity > 0
            opacity: card.status === "succeeded" ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: Motion.ms(180) } }
            property real sweep: 0
            NumberAnimation on sweep {
                running: bar.indeterminate && bar.visible
                from: -0.3
                to: 1
                duration: 1200
                loops: Animation.Infinite
            }
            Rectangle {
                height: parent.height
                radius: 1.5
                color: card.tint
                width: bar.indeterminate ? bar.width * 0.3 : bar.width * bar.value
                x: bar.indeterminate ? bar.sweep * bar.width : 0
            }
        }

        AppText {
            objectName: "uploadError"
            width: parent.width
            visible: card.failed
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            text: card.job.errorMessage ? card.job.errorMessage : Tr.t("song_recording.save_failed")
        }

        Flow {
            width: parent.width
            visible: card.failed
            spacing: 8
            topPadding: 2
            OverlayActionButton {
                objectName: "uploadRetry"
                glyph: RecordingGlyphs.retry
                label: Tr.t("song_recording.upload_retry")
                handler: card.retryHandler ? () => card.retryHandler(card.job.id) : null
            }
            OverlayActionButton {
                objectName: "uploadSaveLocally"
                glyph: RecordingGlyphs.save
                label: card.job.isSavingLocally ? Tr.t("song_recording.upload_saving_local")
                                                : Tr.t("song_recording.upload_save_local")
                handler: card.saveLocallyHandler && !card.job.isSavingLocally
                         ? () => card.saveLocallyHandler(card.job.id) : null
            }
            OverlayActionButton {
                objectName: "uploadDiscard"
                glyph: RecordingGlyphs.close
                label: Tr.t("song_recording.upload_discard")
                isDestructive: true
                handler: card.discardHandler ? () => card.discardHandler(card.job.id) : null
            }
        }
    }
}
