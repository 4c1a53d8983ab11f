import QtQuick
import QtMultimedia
import Melodeck.Components
import Melodeck.LyricsPresentation
import Melodeck.PresentationCockpit

// A library video's picture: its thumbnail when the service made one; otherwise the video
// itself (a local file, or a web address through the media cache), silent, looping and paused
// at its start; the loader while it opens, the video icon when it cannot play.
Item {
    id: preview

    property string source
    property string thumbnail

    readonly property bool playing: thumbnail === "" && source !== ""
    readonly property bool failed: !playing || (player.item !== null && player.item.failed)
    // The player's MediaPlayer.mediaStatus and playbackState (-1 without a player).
    readonly property int mediaStatus: player.item ? player.item.mediaStatus : -1
    readonly property int playbackState: player.item ? player.item.playbackState : -1

    objectName: "mediaVideoPreview"

    PresentationMediaImageView {
        anchors.fill: parent
        visible: preview.thumbnail !== ""
        url: preview.thumbnail
        fallbackGlyph: WorkspaceGlyphs.video
    }

    Loader {
        id: player
        anchors.fill: parent
        active: preview.playing
        sourceComponent: Item {
            readonly property bool failed: video.failed
            readonly property int mediaStatus: media.mediaStatus
            readonly property int playbackState: media.playbackState
            readonly property bool ready: media.mediaStatus === MediaPlayer.LoadedMedia
                                          || media.mediaStatus === MediaPlayer.BufferedMedia
                                          || media.mediaStatus === MediaPlayer.BufferingMedia
                                          || media.mediaStatus === MediaPlayer.EndOfMedia

            // Started to show its first frame, then paused there: nothing keeps drawing.
            PresentationVideoSource {
                id: video
                source: preview.source
                command: "play"
                // A binding, not a literal: the number is 64 bits wide.
                commandNonce: Number(1)
                player: media
            }
            Connections {
                target: output.videoSink
                function onVideoFrameChanged() {
                    if (media.playbackState === MediaPlayer.PlayingState) {
                        media.pause()
                        media.position = 0
                    }
                }
            }
            MediaPlayer {
                id: media
                objectName: "mediaVideoPreviewPlayer"
                videoOutput: output
                loops: MediaPlayer.Infinite
            }
            VideoOutput {
                id: output
                anchors.fill: parent
                visible: !video.failed
                fillMode: VideoOutput.PreserveAspectCrop
            }
            AppWaveformLoader {
                objectName: "mediaVideoPreviewLoading"
                anchors.centerIn: parent
                visible: !video.failed && !parent.ready
                size: 26
            }
        }
    }

    AppIcon {
        objectName: "mediaVideoPreviewPlaceholder"
        anchors.centerIn: parent
        visible: preview.thumbnail === "" && preview.failed
        glyph: WorkspaceGlyphs.video
        size: 32
        color: "#8585A5"
    }
}
