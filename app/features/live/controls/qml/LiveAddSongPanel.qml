import QtQuick
import Melodeck.Setlists

// The set-list song picker in its live-add form as the viewer's add-song tools panel.
AddSongsToSetlistPanel {
    id: panel
    objectName: "liveAddSongPanel"
    property var live
    property var viewer
    readonly property var context: live ? live.setlistContext() : ({})
    setlistId: context.setlistId !== undefined ? context.setlistId : null
    organizationId: context.organizationId !== undefined ? context.organizationId : null
    existingSongs: context.existingSongs || []
    liveMode: true
    embeddedSidePanel: viewer ? viewer.showsWideToolsPanel : false
    onLiveSongPicked: draft => panel.live.addPickedLiveSong(draft)
    onClose: () => panel.viewer.cancelWideToolsPanel()
}
