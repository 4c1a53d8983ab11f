import QtQuick
import QtMultimedia
import Melodeck.LyricsPresentation

// One slide as the audience sees it; `snapshot` comes from a state holder. A video slide plays
// above the canvas where the platform's player starts; the canvas shows its picture or
// placeholder beneath. Its player's status is reported as it changes.
Item {
    id: canvas

    property var snapshot
    property bool framed: false
    property bool animated: true
    readonly property alias view: view

    // A LyricsPresentationVideoPlaybackStatus of the video slide's player.
    signal videoStatusReported(var status)

    LyricsPresentationCanvasView {
        id: view
        objectName: "lyricsPresentationCanvas"
        anchors.fill: parent
        snapshot: canvas.snapshot
        framed: canvas.framed
        animated: canvas.animated
    }

    Loader {
        x: view.contentRect.x
        y: view.contentRect.y
        width: view.contentRect.width
        height: view.contentRect.height
        active: view.videoSource !== ""
        sourceComponent: Item {
            clip: true

            PresentationVideoSource {
                id: video
                source: view.videoSource
                command: view.videoCommand
                commandNonce: view.videoCommandNonce
                player: player
                onPlaybackStatusChanged: {
                    if (playbackStatus !== undefined)
                        canvas.videoStatusReported(playbackStatus)
                }
            }

            MediaPlayer {
                id: player
                objectName: "presentationVideoPlayer"
                videoOutput: output
                audioOutput: AudioOutput {}
            }

            VideoOutput {
                id: output
                objectName: "presentationVideo"
                anchors.fill: parent
                visible: !video.failed && player.hasVideo
                fillMode: view.videoFit === 0 ? VideoOutput.Stretch : VideoOutput.PreserveAspectFit
            }

            // A download that failed: tap to try again.
            Text {
                anchors.centerIn: parent
                visible: video.failed && view.videoSource.startsWith("http")
                text: "\u21BB"
                color: "#FFFFFF"
                font.pixelSize: 36
                MouseArea {
                    anchors.fill: parent
                    onClicked: video.reload()
                }
            }
        }
    }
}
