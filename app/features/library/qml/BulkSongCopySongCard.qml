import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// One previewed song: whether it meets existing songs and, when it does, the new copy or
// the overwrite of one of them.
Rectangle {
    id: card

    // A row of copyReviewRows.
    property var song: ({})
    property var newCopyHandler: null
    property var overwriteHandler: null
    readonly property var conflicts: song.conflicts || []

    objectName: "bulkCopySong_" + song.sourceSongId
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: AppTheme.card
    border.width: 1
    border.color: AppTheme.withOpacity(conflicts.length > 0 ? CopyColors.conflict : AppTheme.outline, 0.5)

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 8
        AppText {
            width: parent.width
            text: card.song.title || ""
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { weight: 700 })
            color: "white"
        }
        AppText {
            width: parent.width
            text: card.conflicts.length > 0
                  ? Tr.plural("songs.bulk_copy_song_conflicts", card.conflicts.length)
                  : Tr.t("songs.bulk_copy_song_no_conflicts")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
            color: card.conflicts.length > 0 ? CopyColors.conflict : CopyColors.automatic
        }
        PremiumChecklistTile {
            objectName: "bulkCopyNewCopy"
            visible: card.conflicts.length > 0
            title: Tr.t("songs.bulk_copy_new_copy")
            subtitle: Tr.t("songs.bulk_copy_new_copy_desc")
            selected: card.song.resolution === "newCopy"
            tapHandler: () => card.newCopyHandler()
        }
        Repeater {
            model: card.conflicts
            PremiumChecklistTile {
                required property var modelData
                objectName: "bulkCopyOverwrite_" + modelData.songId
                title: Tr.t("songs.bulk_copy_overwrite", { title: modelData.title })
                subtitle: Tr.t("songs.bulk_copy_overwrite_desc", { date: modelData.updatedAt })
                selected: card.song.resolution === "overwrite" && card.song.overwriteSongId === modelData.songId
                tapHandler: () => card.overwriteHandler(modelData.songId)
            }
        }
    }
}
