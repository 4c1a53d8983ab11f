import QtQuick
import Melodeck.Songs
import Melodeck.Setlists

// A song of a set on the shared song tile: its place (or the selection dot), title and
// alternative title, the metadata ribbon and, when the set may be reordered, the drag handle.
SongTile {
    id: row

    property var rowData: ({})
    signal dragStarted(int index, point scenePosition)
    signal dragMoved(point scenePosition)
    signal dragEnded()

    objectName: "setSongCompactRow"
    song: rowData.tile || ({})
    author: rowData.author === undefined ? null : rowData.author
    isSelected: !!rowData.selectionMode && !!rowData.selected
    isSelectionMode: false
    showAlternativeTitle: true
    showOrganization: false
    orderBadge: Component {
        SetSongOrderBadge {
            orderText: row.rowData.orderText || ""
            selectionMode: !!row.rowData.selectionMode
            selected: !!row.rowData.selected
        }
    }
    metadataRibbon: rowData.hasWideMetadata ? ribbon : null
    trailing: rowData.reorderable && !rowData.selectionMode ? handle : null
    trailingRightInset: 0

    Component {
        id: ribbon
        SetSongMetadataRibbon { entries: row.rowData.metadata || [] }
    }
    Component {
        id: handle
        SetSongReorderHandle {
            index: row.rowData.displayIndex || 0
            onDragStarted: (index, position) => row.dragStarted(index, position)
            onDragMoved: position => row.dragMoved(position)
            onDragEnded: row.dragEnded()
        }
    }
}
