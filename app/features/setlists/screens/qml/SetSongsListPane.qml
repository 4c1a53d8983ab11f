import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Setlists

// The set's songs in the side pane: the title with select and add, then the animated rows
// under a pull-to-refresh, or the empty state. Dimmed controls say why when tapped.
Item {
    id: pane
    objectName: "setSongsListPane"

    property var state: null
    property SetlistSongRowsModel rows
    property var addHandler: null

    readonly property bool hasSongs: rows && rows.count > 0

    Item {
        id: header
        width: parent.width
        height: 64
        SectionTitle {
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            label: Tr.t("sets.songs")
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            WorkspaceSelectionControls {
                objectName: "setSongsSelect"
                anchors.verticalCenter: parent.verticalCenter
                visible: pane.state.canEdit && pane.hasSongs
                selectionMode: pane.state.isSelectionMode
                enterAction: () => pane.state.toggleSelectionMode()
                cancelAction: () => pane.state.toggleSelectionMode()
                selectLabel: Tr.t("common.select")
                cancelLabel: Tr.t("common.cancel")
            }
            WorkspacePillButton {
                objectName: "setSongsSelectDimmed"
                anchors.verticalCenter: parent.verticalCenter
                visible: !(pane.state.canEdit && pane.hasSongs)
                label: Tr.t("common.select")
                iconGlyph: 0xEADC
                opacity: 0.45
                // An empty list merely has nothing to select.
                handler: () => { if (!pane.state.canEdit) pane.state.showRestriction() }
            }
            WorkspacePillButton {
                objectName: "setSongsAdd"
                anchors.verticalCenter: parent.verticalCenter
                label: Tr.t("common.add")
                iconGlyph: 0xE3D4
                opacity: pane.state.canEdit ? 1 : 0.45
                handler: () => pane.state.canEdit ? pane.addHandler() : pane.state.showRestriction()
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: header.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.07)
    }
    AppPullToRefresh {
        id: refresh
        objectName: "setSongsRefresh"
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: pane.hasSongs
        refreshAction: () => new Promise(resolve => {
            const done = () => { pane.state.refreshFinished.disconnect(done); resolve(true) }
            pane.state.refreshFinished.connect(done)
            pane.state.refresh()
        })
        Item { width: 1; height: 10 }
        AnimatedSetlistSongList {
            objectName: "setSongsList"
            x: 12
            width: refresh.width - 24
            rows: pane.rows
            allowWide: true
            tapHandler: (entry, index) => pane.state.tapSong(index)
            longPressHandler: (entry, index) => pane.state.longPressSong(index)
        }
        // Room for the selection bar.
        Item { width: 1; height: pane.state.isSelectionMode ? 96 : 16 }
    }
    EmptyStateWidget {
        objectName: "setSongsEmpty"
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !pane.hasSongs
        iconGlyph: 0xE2F0
        title: Tr.t("sets.empty_songs")
        message: Tr.t("sets.empty_songs_desc")
    }
}
