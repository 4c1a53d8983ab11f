import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.SongRecordings

// The song's reference link: the song's title over where it leads, and play for an audio file
// or open for anything else.
Item {
    id: tile
    objectName: "audio-url-tile"

    property string title
    property string sourceLabel
    property bool opensExternally: false
    property color accent: Accent.secondary
    property var openHandler: null

    implicitHeight: 60

    Row {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 12
        RecordingHeaderIcon {
            anchors.verticalCenter: parent.verticalCenter
            accent: tile.accent
            glyph: RecordingGlyphs.link
            glyphSize: 20
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40 - 12 - 40 - 12
            AppText {
                width: parent.width
                text: tile.title
                textStyle: AppTextStyles.titleSmall
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                width: parent.width
                text: tile.sourceLabel
                textStyle: AppTextStyles.metadata("#8585A5", true)
                elide: Text.ElideRight
            }
        }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: tile.opensExternally ? openButton : playButton
        }
    }
    Component {
        id: openButton
        AppIconButton {
            objectName: "audio-url-open"
            size: 40
            iconGlyph: RecordingGlyphs.openExternally
            handler: tile.openHandler
        }
    }
    Component {
        id: playButton
        AudioPlayButton {
            objectName: "audio-url-play"
            accent: tile.accent
            handler: tile.openHandler
        }
    }
}
