import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.SongRecordings

// A saved recording playing in the viewer's bottom area: the seek track over play, its name
// and time, and close. During the first 3 s of a load the play button looks normal but waits;
// after them it shows the ring.
Item {
    id: strip
    objectName: "saved-recording-player-" + (info.id !== undefined ? info.id : "")

    property var media: null
    readonly property var info: media ? media.savedStrip : ({})
    readonly property color accent: media ? media.accent : Accent.secondary

    implicitWidth: 430
    implicitHeight: info.visible ? column.implicitHeight : 0

    Column {
        id: column
        width: parent.width
        visible: !!strip.info.visible
        CompactRecordingSeekSlider {
            objectName: "saved-recording-seek-track"
            width: parent.width
            height: 30
            positionMs: strip.media ? strip.media.savedPositionMs : 0
            holdsPosition: true
            duration: strip.info.durationMs || 0
            accentColor: strip.accent
            changeStartHandler: strip.info.seekEnabled ? (f => strip.media.beginSavedRecordingScrub(f)) : null
            changeHandler: strip.info.seekEnabled ? (f => strip.media.updateSavedRecordingScrub(f)) : null
            changeEndHandler: strip.info.seekEnabled ? (f => strip.media.endSavedRecordingScrub(f)) : null
        }
        Item {
            width: parent.width
            height: 54
            CompactPlaybackButton {
                id: play
                objectName: "saved-recording-play"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                color: strip.accent
                iconGlyph: strip.info.playing ? RecordingGlyphs.pause : RecordingGlyphs.play
                isLoading: !!strip.info.ring
                keepsEnabledLook: !!strip.info.keepsEnabledLook
                tapHandler: strip.info.buttonEnabled ? () => strip.media.toggleSavedRecordingPlayback() : null
            }
            Column {
                anchors.left: play.right
                anchors.leftMargin: 12
                anchors.right: close.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    width: parent.width
                    text: strip.info.label || ""
                    textStyle: AppTextStyles.titleSmall
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Row {
                    objectName: "saved-recording-time"
                    AppText {
                        text: strip.media ? strip.media.savedCurrentText : ""
                        textStyle: AppTextStyles.metadata("#F0F0FF", false)
                    }
                    AppText {
                        text: " / " + (strip.info.totalText || "")
                        textStyle: AppTextStyles.metadata("#8585A5", false)
                    }
                }
            }
            CompactRecordingTextActionButton {
                id: close
                objectName: "saved-recording-close"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconGlyph: RecordingGlyphs.close
                tapHandler: () => strip.media.closeSavedRecordingPlayer()
            }
        }
    }
}
