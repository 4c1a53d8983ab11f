import QtQuick
import Melodeck.SongImport

// An earlier import that still asks for attention: it opens the results to review, or the
// details.
CompactSongsImportCard {
    id: stored

    property var importId: 0

    objectName: "storedImportCard-" + importId
    view: cardState.card
    actionHandler: () => cardState.action()

    StoredImportCardState {
        id: cardState
        importId: Number(stored.importId)
    }
}
