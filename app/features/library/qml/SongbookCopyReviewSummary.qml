import QtQuick
import Melodeck.Localization
import Melodeck.Theme

// The songbook being copied and the songbook it becomes.
CopyReviewCard {
    id: summary

    property string sourceSongbookTitle
    property string targetSongbookTitle

    Column {
        width: parent.width
        spacing: 4
        AppText {
            width: parent.width
            text: summary.sourceSongbookTitle
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { weight: 700 })
            color: "white"
        }
        AppText {
            width: parent.width
            text: Tr.t("songbook.copy_preview_target", { songbook: summary.targetSongbookTitle })
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
        }
    }
}
