import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.LyricsPresentation

// The output window: the live slide full window, the full-screen button while windowed, and
// the stop question before it closes.
Window {
    id: output

    required property var screen

    title: "Melodeck Presentation"
    width: 1280
    height: 720
    visible: false
    color: "#000000"

    property var closeRoute: null
    // The stop dialog is fully on screen.
    readonly property bool closeDialogShown: closeRoute !== null && closeRoute.opened

    Connections {
        target: output.screen
        function onCloseConfirmationRequested() {
            output.closeRoute = AppDialogs.open(stopDialog, {}, { barrierDismissible: false })
            if (!output.closeRoute) {
                output.screen.closeDialogAnswered(false)
                return
            }
            output.closeRoute.finished.connect(result => {
                output.closeRoute = null
                output.screen.closeDialogAnswered(result === true)
            })
        }
        function onCloseDialogDismissRequested(answer) {
            if (output.closeRoute)
                output.closeRoute.finish(answer)
        }
    }

    Component {
        id: stopDialog
        LyricsPresentationStopConfirmationDialog {}
    }

    StackView {
        id: navigator
        anchors.fill: parent
        Component.onCompleted: NavigatorKey.navigator = navigator
        Component.onDestruction: NavigatorKey.navigator = null
        initialItem: Item {
            objectName: "lyricsPresentationOutputScreen"
            focus: true

            LyricsPresentationCanvas {
                anchors.fill: parent
                snapshot: output.screen.snapshot
                onVideoStatusReported: status => output.screen.reportVideoPlaybackStatus(status)
            }

            Rectangle {
                objectName: "presentationFullscreenButton"
                visible: !output.screen.isFullScreen
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 18
                height: 48
                width: fullscreenRow.implicitWidth + 28
                radius: 24
                color: Qt.rgba(0, 0, 0, 0.56)
                border.color: Qt.rgba(1, 1, 1, 0.14)

                Row {
                    id: fullscreenRow
                    anchors.centerIn: parent
                    spacing: 8
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: PresentationGlyphs.cornersOut
                        size: 22
                        color: "#FFFFFF"
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("presentation.enter_fullscreen")
                        textStyle: AppTextStyles.labelLarge
                        color: "#FFFFFF"
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: output.screen.toggleFullscreen()
                }
            }
        }
    }
}
