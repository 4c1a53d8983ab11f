import QtQuick
import Melodeck.Platform
import Melodeck.Theme
import Melodeck.Library

// The songbook copy review as a preview dialog composes it, for one songbook's copy state.
Flickable {
    id: page

    property var songbookId: undefined
    readonly property QtObject copy: holder.object

    contentHeight: column.implicitHeight + 32
    clip: true

    Holder { id: holder; provider: "songbookCopyNotifierProvider"; key: page.songbookId }

    Column {
        id: column
        x: 16
        y: 16
        width: page.width - 32
        spacing: 16
        visible: page.copy !== null && page.copy.hasPreview

        SongbookCopyReviewSummary {
            width: parent.width
            sourceSongbookTitle: page.copy ? page.copy.sourceSongbookTitle : ""
            targetSongbookTitle: page.copy ? page.copy.targetSongbookTitle : ""
        }
        SongbookCopyConflictQuickActions {
            visible: page.copy !== null && page.copy.hasConflicts
            width: parent.width
            conflictCount: page.copy ? page.copy.conflictSongsForReview.length : 0
            keepAllHandler: () => page.copy.chooseNewCopyForAllConflicts()
            overwriteAllHandler: () => page.copy.chooseOverwriteForAllConflicts()
        }
        SongbookCopyAnimatedConflictList {
            visible: page.copy !== null && page.copy.hasConflicts
            width: parent.width
            songs: page.copy ? page.copy.conflictSongsForReview : []
            newCopyHandler: id => page.copy.chooseNewCopy(id)
            overwriteModeHandler: id => page.copy.chooseOverwriteMode(id)
            overwriteHandler: (id, songId) => page.copy.chooseOverwrite(id, songId)
        }
        SongbookCopyAutomaticSongsSection {
            width: parent.width
            songs: page.copy ? page.copy.automaticCopySongs : []
        }
    }
}
