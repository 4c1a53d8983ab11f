import QtQuick
import Melodeck.Components
import Melodeck.SongImport

// The import area at the top of the songs library: the running or just ended import, then
// every earlier import that still asks for attention, newest first.
Column {
    id: area
    objectName: "songsImportActivityCard"

    spacing: 10

    SongsImportActivityState { id: activity }

    HomeAttentionVisibility {
        objectName: "compactImportReveal"
        width: area.width
        revealed: activity.shown
        content: Component {
            CompactSongsImportCard {
                objectName: "compactImportCard"
                view: activity.compact
                actionHandler: () => activity.compactAction()
            }
        }
    }
    AnimatedItemList {
        id: stored
        objectName: "storedImportCards"
        width: area.width
        height: contentHeight
        cacheBuffer: 100000
        interactive: false
        items: activity.storedIds.map(id => ({ id: id }))
        rowSpacing: 10
        duration: 320
        rowDelegate: Component {
            StoredSongsImportCard {
                required property var modelData
                width: stored.width
                importId: modelData.id
            }
        }
    }
}
