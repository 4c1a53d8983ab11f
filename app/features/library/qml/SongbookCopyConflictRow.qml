import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// One songbook song that meets existing songs: keep both, or overwrite (and which one).
CopyReviewCard {
    id: row

    // A row of copyReviewRows.
    property var song: ({})
    property var keepBothHandler: null
    property var overwriteChoiceHandler: null
    property var pickHandler: null

    readonly property var candidates: song.conflicts || []
    readonly property bool severalMatches: candidates.length > 1
    readonly property bool overwriting: song.resolution === "overwrite"

    objectName: "songbookCopyConflictRow_" + song.sourceSongId
    borderColor: CopyColors.conflict
    tint: AppTheme.withOpacity(CopyColors.conflict, 0.06)

    Column {
        width: parent.width
        spacing: 10

        Row {
            width: parent.width
            spacing: 10
            AppText {
                width: parent.width - badge.width - 10
                text: row.song.title || ""
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { weight: 700 })
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
            ConflictBadge {
                id: badge
                count: row.severalMatches ? row.candidates.length : 1
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Row {
            width: parent.width
            spacing: 8
            PremiumChecklistTile {
                objectName: "songbookCopyKeepBoth"
                width: (parent.width - 8) / 2
                title: Tr.t("songbook.copy_keep_both")
                selected: row.song.resolution === "newCopy"
                tapHandler: () => row.keepBothHandler()
            }
            PremiumChecklistTile {
                objectName: "songbookCopyOverwriteChoice"
                width: (parent.width - 8) / 2
                title: Tr.t("songbook.copy_overwrite_choice")
                selected: row.overwriting
                tapHandler: () => row.severalMatches ? row.overwriteChoiceHandler()
                                                     : row.pickHandler(row.candidates[0].songId)
            }
        }
        AppText {
            objectName: "songbookCopyExistingVersion"
            visible: row.candidates.length === 1
            width: parent.width
            text: row.candidates.length === 1
                  ? Tr.t("songbook.copy_existing_version", { title: row.candidates[0].title,
                                                             date: row.candidates[0].updatedAt })
                  : ""
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
        }
        Column {
            id: candidateList
            visible: row.severalMatches && row.overwriting
            width: parent.width
            spacing: 8
            AppText {
                width: parent.width
                text: Tr.t("songbook.copy_choose_overwrite_target")
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
                color: "#B0B0CC"
            }
            Repeater {
                model: row.severalMatches && row.overwriting ? row.candidates : []
                PremiumChecklistTile {
                    required property var modelData
                    objectName: "songbookCopyCandidate_" + modelData.songId
                    x: 16
                    width: candidateList.width - 16
                    title: modelData.title
                    subtitle: modelData.updatedAt
                    selected: row.song.overwriteSongId === modelData.songId
                    tapHandler: () => row.pickHandler(modelData.songId)
                }
            }
        }
    }
}
