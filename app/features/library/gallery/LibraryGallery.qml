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

    Component.onCompleted: NavigatorKey.navigator = gallery
    Component.onDestruction: NavigatorKey.navigator = null
}
