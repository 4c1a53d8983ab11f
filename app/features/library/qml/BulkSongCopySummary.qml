import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// Where the songs go, how many, and whether any meets existing songs.
Rectangle {
    id: summary

    property string targetLabel
    property int songCount: 0
    property int conflictCount: 0

    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: AppTheme.card
    border.width: 1
    border.color: AppTheme.withOpacity(AppTheme.outline, 0.5)

    Column {
        id: column
        x: 16
        y: 16
        width: summary.width - 32
        spacing: 6
        AppText {
            width: parent.width
            text: Tr.t("songs.bulk_copy_target", { target: summary.targetLabel })
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { weight: 700 })
            color: "white"
        }
        AppText {
            width: parent.width
            text: Tr.plural("songs.bulk_copy_selected_count", summary.songCount)
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
        }
        AppText {
            objectName: "bulkCopyConflictSummary"
            width: parent.width
            text: summary.conflictCount > 0
                  ? Tr.plural("songs.bulk_copy_preview_with_conflicts", summary.conflictCount)
                  : Tr.t("songs.bulk_copy_preview_no_conflicts")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
            color: summary.conflictCount > 0 ? CopyColors.conflict : CopyColors.automatic
        }
    }
}
