import QtQuick
import Melodeck.Platform
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// The service's preview of a song copy with a choice per song that meets existing ones;
// closes with true to copy. The caller commits.
PremiumDialog {
    id: dialog

    // Where the songs go, as the summary names it.
    property string targetLabel
    readonly property QtObject copy: holder.object
    readonly property bool loading: !copy || copy.isPreviewLoading || !copy.hasPreview
    readonly property var songs: copy ? copy.songs : []

    Holder { id: holder; provider: "bulkSongCopyNotifierProvider" }

    title: Tr.t("songs.bulk_copy_preview_title")
    maxWidth: 440
    showCloseButton: !loading
    primaryLabel: loading ? "" : songs.length === 1 ? Tr.t("songs.bulk_copy_confirm_single")
                                                    : Tr.t("songs.bulk_copy_confirm")
    isPrimaryEnabled: !loading && copy.canCommit
    primaryHandler: () => dialog.close(true)

    Item {
        visible: dialog.loading
        width: parent.width
        height: visible ? 180 : 0
        AppLoadingState { anchors.centerIn: parent }
    }
    Column {
        id: review
        visible: !dialog.loading
        width: parent.width
        spacing: 12

        BulkSongCopySummary {
            width: parent.width
            targetLabel: dialog.targetLabel
            songCount: dialog.songs.length
            conflictCount: dialog.copy ? dialog.copy.conflictCount : 0
        }
        Repeater {
            model: dialog.songs
            BulkSongCopySongCard {
                required property var modelData
                width: review.width
                song: modelData
                newCopyHandler: () => dialog.copy.chooseNewCopy(modelData.sourceSongId)
                overwriteHandler: songId => dialog.copy.chooseOverwrite(modelData.sourceSongId, songId)
            }
        }
    }
}
