import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.SongRecordings

// A direct-audio reference link playing in the viewer's bottom area, streamed from its
// address; a failure offers a retry.
Item {
    id: player
    objectName: "song-reference-player-" + (reference.source || "")

    property var media: null
    readonly property var reference: media ? media.activeReference : ({})
    readonly property color accent: media ? media.accent : Accent.secondary

    implicitWidth: 430
    implicitHeight: 40 + 8 + body.height

    SongReferencePlayerState {
        id: audio
        media: player.media
        directAudio: !!player.reference.directAudio
        playbackUrl: player.reference.playback || ""
    }

    Item {
        id: header
        width: parent.width
        height: 40
        AppText {
            anchors.left: parent.left
            anchors.right: closeButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: player.reference.title || ""
            textStyle: AppTextStyles.titleSmall
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppIconButton {
            id: closeButton
            objectName: "song-reference-close"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            size: 36
            iconGlyph: RecordingGlyphs.close
            handler: () => player.media.closeSongReferencePlayer()
        }
    }

    Item {
        id: body
        y: 48
        width: parent.width
        height: audio.failed || !audio.directAudio ? 56 : !audio.hasPlayer ? 60 : 64

        Column {
            anchors.centerIn: parent
            visible: audio.failed || !audio.directAudio
            spacing: 4
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Tr.t("preview.open_url_failed")
                color: "#B0B0CC"
            }
            AppTextButton {
                objectName: "song-reference-retry"
                visible: audio.directAudio
                anchors.horizontalCenter: parent.horizontalCenter
                label: Tr.t("common.retry")
                handler: () => audio.retry()
            }
        }

        CompactLoadingRing {
            visible: audio.directAudio && !audio.failed && !audio.hasPlayer
            anchors.centerIn: parent
            width: 24
            height: 24
            color: player.accent
        }

        Item {
            visible: audio.directAudio && !audio.failed && audio.hasPlayer
            anchors.fill: parent
            Rectangle {
                id: toggle
                objectName: "song-reference-toggle"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                radius: 24
                color: player.accent
                CompactLoadingRing {
                    visible: audio.busy
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    color: "white"
                }
                AppIcon {
                    visible: !audio.busy
                    anchors.centerIn: parent
                    glyph: audio.playing ? RecordingGlyphs.pause : RecordingGlyphs.play
                    size: 24
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !audio.busy
                    onClicked: audio.toggle()
                }
            }
            Column {
                anchors.left: toggle.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                CompactRecordingSeekSlider {
                    objectName: "song-reference-slider"
                    width: parent.width
                    height: 28
                    positionMs: audio.positionMs
                    holdsPosition: true
                    duration: audio.durationMs
                    accentColor: player.accent
                    changeEndHandler: audio.durationMs > 0 ? (f => audio.seek(f * audio.durationMs)) : null
                }
                Item {
                    width: parent.width
                    height: positionText.height
                    AppText {
                        id: positionText
                        objectName: "song-reference-position"
                        text: audio.positionText
                        textStyle: AppTextStyles.metadata("#B0B0CC", true)
                    }
                    AppText {
                        anchors.right: parent.right
                        objectName: "song-reference-duration"
                        text: audio.durationText
                        textStyle: AppTextStyles.metadata("#B0B0CC", true)
                    }
                }
            }
        }
    }
}
