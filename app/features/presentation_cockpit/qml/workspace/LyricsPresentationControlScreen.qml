import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.PresentationCockpit

// The operator's workspace over a set list's presentation, a full page of the root navigator:
// the header above the cockpit, laid out at least 1024 × 680 (scrolling below that), and the
// output's keys while an output window exists.
Rectangle {
    id: page

    required property int setlistId
    property string title
    property var songs: []
    property int organizationId: -1

    readonly property alias control: control

    objectName: "lyricsPresentationControlScreen"
    color: "#0D0D1A"
    focus: true

    LyricsPresentationControlScreenState {
        id: control
        setlistId: page.setlistId
        organizationId: page.organizationId
        setlistTitle: page.title
        songs: page.songs
        onCloseRequested: Qt.callLater(page.close)
    }

    // A back gesture pops only when nothing would be lost; otherwise the workspace leaves
    // through its questions.
    function popGuard() {
        if (control.canPop)
            return true
        control.leaveWorkspace()
        return false
    }

    function close() {
        const view = page.StackView.view
        if (view && view.currentItem === page && view.depth > 1)
            view.pop()
    }

    Flickable {
        id: scroller
        objectName: "presentationWorkspaceScroll"
        anchors.fill: parent
        contentWidth: Math.max(width, 1024)
        contentHeight: Math.max(height, 680)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.horizontal: ScrollBar { policy: scroller.contentWidth > scroller.width ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
        ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Item {
            id: workspace
            width: Math.min(scroller.contentWidth - 40, 1320)
            height: scroller.contentHeight - 36
            x: (scroller.contentWidth - width) / 2
            y: 16

            PresentationHeader {
                id: header
                width: parent.width
                control: control
                windowWidth: page.width
            }

            PresentationCockpitLayout {
                anchors.top: header.bottom
                anchors.topMargin: 16
                anchors.bottom: parent.bottom
                width: parent.width
                control: control
            }
        }
    }

    Keys.onPressed: event => {
        event.accepted = control.handleKey(event.key)
    }

    Component.onCompleted: forceActiveFocus()
}
