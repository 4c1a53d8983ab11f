import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Library

// The library's dialogs on sample data, for the screen tests.
Rectangle {
    id: gallery

    color: AppTheme.pageBackground

    property var sampleConflicts: [
        { field: "title", label: "Title", current: "Amazing Grace (live)", draft: "Amazing Grace" },
        { field: "tags", label: "Tags", current: "Hymn, Live", draft: "Hymn" },
        { field: "alternative_title", label: "Alternative title", current: "—", draft: "How sweet the sound" }
    ]

    function openConflictDialog(differences) {
        return AppDialogs.showAppDialog(conflictDialog, { differences: differences })
    }

    Component { id: conflictDialog; SongConflictDialog {} }

    // Hands a save's conflicts to the dialog, as a saving view does.
    property SongConflictReview conflictReview: SongConflictReview { caller: gallery }
    // The shared song actions, as a library screen holds them.
    property SongActions actions: SongActions { caller: gallery }

    // A screen's own delete, waiting until `finishDelete(ok)`, and its success callbacks.
    property var pendingDelete: null
    property var finishedActions: []
    function deleteSongs(ids, texts) {
        actions.deleteSongs(() => new Promise((resolve, reject) => {
            gallery.pendingDelete = ok => ok ? resolve() : reject(new Error("Locked"))
        }), ids, texts)
    }
    function finishDelete(ok) {
        if (pendingDelete)
            pendingDelete(ok)
        pendingDelete = null
    }
    function addToSetlist(ids) {
        actions.addToSetlist(ids, {}, () => gallery.finishedActions = gallery.finishedActions.concat(["setlist"]))
    }

    // The songbook copy review of one songbook, at a chosen width.
    property alias reviewSongbookId: reviewPage.songbookId
    property alias reviewWidth: reviewPage.width
    SongbookCopyReviewPage {
        id: reviewPage
        objectName: "songbookCopyReviewPage"
        visible: songbookId !== undefined
        height: parent.height
        width: 480
    }

    Component.onCompleted: NavigatorKey.navigator = gallery
    Component.onDestruction: NavigatorKey.navigator = null
}
