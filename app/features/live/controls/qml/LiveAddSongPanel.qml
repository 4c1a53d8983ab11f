import QtQuick
import Melodeck.Setlists

// The set-list song picker in its live-add form as the viewer's add-song tools panel. The
// picker searches the set list's library from its start, so it is made once the layer is
// known (the host hands the layer over after loading this panel).
Item {
    id: host
    objectName: "liveAddSongPanel"
    property var live
    property var viewer

    Loader {
        anchors.fill: parent
        active: !!host.live
        sourceComponent: AddSongsToSetlistPanel {
            id: panel
            readonly property var context: host.live.setlistContext()
            setlistId: context.setlistId !== undefined ? context.setlistId : null
            organizationId: context.organizationId !== undefined ? context.organizationId : null
            existingSongs: context.existingSongs || []
            liveMode: true
            embeddedSidePanel: host.viewer ? host.viewer.showsWideToolsPanel : false
            onLiveSongPicked: draft => host.live.adding.addPicked(draft)
            onClose: () => host.viewer.cancelWideToolsPanel()
        }
    }
}
