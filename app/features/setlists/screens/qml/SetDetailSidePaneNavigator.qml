import QtQuick
import QtQuick.Controls
import Melodeck.Setlists

// The side pane's own page stack: the set's songs, and the set's chat above them while open.
// The chat page's own back closes the chat in the set's page.
Item {
    id: navigator
    objectName: "setDetailSidePane"

    property var state: null
    property Component content: null
    property Component chatPage: null

    readonly property alias pages: pages

    function sync() {
        const open = navigator.state && navigator.state.isConversationOpen && navigator.chatPage !== null
        if (open && pages.depth === 1)
            pages.push(navigator.chatPage)
        else if (!open && pages.depth > 1)
            pages.pop(null)
    }

    Connections {
        target: navigator.state
        function onChanged() { navigator.sync() }
    }

    StackView {
        id: pages
        objectName: "setDetailSidePanePages"
        anchors.fill: parent
        initialItem: navigator.content
        onDepthChanged: if (depth === 1 && navigator.state && navigator.state.isConversationOpen) navigator.state.closeConversationPage()
        Component.onCompleted: navigator.sync()
    }
}
