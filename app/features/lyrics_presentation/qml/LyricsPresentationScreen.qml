import QtQuick
import QtQuick.Controls
import Melodeck.Platform
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.LyricsPresentation

// The live output of a set list's presentation as a full page of the main window.
Rectangle {
    id: screen

    required property int setlistId

    objectName: "lyricsPresentationScreen"
    color: "#000000"
    focus: true

    Holder {
        id: presentation
        provider: "lyricsPresentationNotifierProvider"
        key: screen.setlistId
    }

    LyricsPresentationScreenState {
        id: state
        notifier: presentation.object
        setlistId: screen.setlistId
        onLeaveRequested: Qt.callLater(screen.leave)
    }

    function leave() {
        const view = screen.StackView.view
        if (view && view.depth > 1)
            view.pop()
    }

    LyricsPresentationCanvas {
        anchors.fill: parent
        visible: state.hasSlide
        snapshot: state.snapshot
    }

    AppText {
        objectName: "emptyLyricsPresentation"
        anchors.centerIn: parent
        visible: !state.hasSlide
        text: Tr.t("presentation.output_no_lyrics")
        textStyle: AppTextStyles.titleLarge
        color: Qt.rgba(1, 1, 1, 0.72)
    }

    MouseArea {
        objectName: "lyricsPresentationTapArea"
        anchors.fill: parent
        onClicked: mouse => state.tap(mouse.x, width)
    }

    Keys.onPressed: event => {
        const taken = state.handleKey(event.key)
        if (taken === "leave")
            screen.leave()
        event.accepted = taken !== ""
    }

    Component.onCompleted: forceActiveFocus()
}
