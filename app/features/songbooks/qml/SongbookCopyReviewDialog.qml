import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Library

// The review of a songbook copy: where it goes, what to do with songs the target already
// has (a new copy, or overwrite one of them), and the songs that copy as they are.
PremiumDialog {
    id: dialog
    objectName: "songbookCopyReviewDialog"

    property var flow

    title: Tr.t("songbook.copy_preview_title")
    maxWidth: 600
    showCloseButton: flow.hasPreview && !flow.previewLoading
    primaryLabel: flow.hasPreview && !flow.previewLoading ? Tr.t("songbook.copy_confirm") : ""
    isPrimaryEnabled: flow.canCommit
    isPrimaryLoading: flow.commitLoading
    primaryHandler: () => flow.commitReview()

    Item {
        width: parent.width
        height: 180
        visible: !dialog.flow.hasPreview || dialog.flow.previewLoading
        AppLoadingState { anchors.centerIn: parent }
    }
    Column {
        width: parent.width
        spacing: 16
        visible: dialog.flow.hasPreview && !dialog.flow.previewLoading

        SongbookCopyReviewSummary {
            width: parent.width
            sourceSongbookTitle: dialog.flow.sourceTitle
            targetSongbookTitle: dialog.flow.targetTitle
        }
        SongbookCopyConflictQuickActions {
            width: parent.width
            visible: dialog.flow.hasConflicts
            conflictCount: dialog.flow.conflictSongs.length
            keepAllHandler: () => dialog.flow.keepAllConflicts()
            overwriteAllHandler: () => dialog.flow.overwriteAllConflicts()
        }
        SongbookCopyAnimatedConflictList {
            width: parent.width
            visible: dialog.flow.hasConflicts
            songs: dialog.flow.conflictSongs
            newCopyHandler: id => dialog.flow.chooseNewCopy(id)
            overwriteModeHandler: id => dialog.flow.chooseOverwriteMode(id)
            overwriteHandler: (id, existing) => dialog.flow.chooseOverwrite(id, existing)
        }
        SongbookCopyAutomaticSongsSection {
            width: parent.width
            songs: dialog.flow.automaticSongs
        }
    }
}
