import QtQuick
import QtQuick.Controls
import Melodeck.Setlists

// The set's songs in the side pane, with the song opened from them in the viewer on a page
// above the list; the viewer's own back or close returns to the list.
WorkspacePanel {
    id: panel
    objectName: "setSongsPanel"

    property var state: null
    property SetlistSongRowsModel rows
    property var addHandler: null
    property url viewerScreen
    property var removeHandler: null

    readonly property alias pages: pages
    property string shownKey

    padding: 0
    clip: true

    Component {
        id: listPage
        SetSongsListPane { state: panel.state; rows: panel.rows; addHandler: panel.addHandler }
    }

    function syncPages() {
        const key = panel.state ? panel.state.openSongKey : ""
        if (key === "") {
            panel.shownKey = ""
            if (pages.depth > 1)
                pages.pop(null)
            return
        }
        if (pages.depth > 1 && panel.shownKey === key)
            return
        panel.shownKey = key
        const props = Object.assign({}, panel.state.openSong, {
            objectName: key,
            closeHandler: () => panel.state.closeSongPage(),
            backHandler: () => panel.state.closeSongPage(),
            removeFromSetlistHandler: () => { if (panel.removeHandler) panel.removeHandler() }
        })
        if (pages.depth > 1)
            pages.replace(pages.currentItem, panel.viewerScreen, props)
        else
            pages.push(panel.viewerScreen, props)
    }

    Connections {
        target: panel.state
        function onChanged() { panel.syncPages() }
    }

    StackView {
        id: pages
        objectName: "setSongsPanePages"
        anchors.fill: parent
        initialItem: listPage
        // The viewer went by its own back while still open.
        onDepthChanged: if (depth === 1 && panel.state && panel.state.openSongKey !== "") panel.state.closeSongPage()
        Component.onCompleted: panel.syncPages()
    }
}
