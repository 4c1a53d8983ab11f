import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.SongRecordings

// One saved recording of the panel: its name, play (while it has an address and is neither
// loading nor being deleted) and, for those who may edit the song, delete.
Item {
    id: tile
    objectName: "recording-tile-" + recordingId

    property var recordingId: -1
    property string label
    property bool playable: false
    property bool deleting: false
    property color accent: Accent.secondary
    property var playHandler: null
    property var deleteHandler: null

    implicitHeight: 60

    Row {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 12
        RecordingHeaderIcon {
            anchors.verticalCenter: parent.verticalCenter
            accent: tile.accent
            glyphSize: 20
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40 - 12 - 40 - 12 - (tile.deleteHandler ? 52 : 0)
            AppText {
                width: parent.width
                text: tile.label
                textStyle: AppTextStyles.titleSmall
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                text: Tr.t("song_recording.source_label")
                textStyle: AppTextStyles.metadata("#8585A5", true)
            }
        }
        AudioPlayButton {
            objectName: "recording-play-" + tile.recordingId
            anchors.verticalCenter: parent.verticalCenter
            accent: tile.accent
            handler: tile.playable && tile.playHandler ? tile.playHandler : null
        }
        AppIconButton {
            objectName: "recording-delete-" + tile.recordingId
            visible: tile.deleteHandler !== null
            anchors.verticalCenter: parent.verticalCenter
            size: 40
            iconGlyph: tile.deleting ? 0 : RecordingGlyphs.close
            handler: tile.deleting ? null : tile.deleteHandler
            CompactLoadingRing {
                visible: tile.deleting
                anchors.centerIn: parent
                width: 16
                height: 16
                color: "white"
            }
        }
    }
}
