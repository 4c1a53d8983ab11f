import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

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

        Column {
            width: parent.width
            spacing: 4
            AppText {
                width: parent.width
                text: dialog.flow.sourceTitle
                textStyle: AppTextStyles.titleMedium
                elide: Text.ElideRight
            }
            AppText {
                objectName: "copyReviewTarget"
                width: parent.width
                text: Tr.t("songbook.copy_preview_target", { songbook: dialog.flow.targetTitle })
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
                elide: Text.ElideRight
            }
        }
        Column {
            width: parent.width
            spacing: 10
            visible: dialog.flow.hasConflicts
            AppText {
                width: parent.width
                text: Tr.t("songbook.copy_conflicts_section", { count: dialog.flow.conflictSongs.length })
                textStyle: AppTextStyles.labelLarge
            }
            AppText {
                width: parent.width
                text: Tr.t("songbook.copy_apply_all_description")
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
            Row {
                spacing: 8
                AppButton {
                    objectName: "copyKeepAll"
                    isSubtle: true
                    buttonHeight: 36
                    label: Tr.t("songbook.copy_keep_all")
                    handler: () => dialog.flow.keepAllConflicts()
                }
                AppButton {
                    objectName: "copyOverwriteAll"
                    isSubtle: true
                    buttonHeight: 36
                    label: Tr.t("songbook.copy_overwrite_all")
                    handler: () => dialog.flow.overwriteAllConflicts()
                }
            }
            Repeater {
                model: dialog.flow.conflictSongs
                Rectangle {
                    id: conflict
                    required property var modelData
                    objectName: "copyConflict_" + modelData.sourceSongId
                    width: parent.width
                    height: conflictColumn.implicitHeight + 24
                    radius: 16
                    color: Qt.rgba(1, 1, 1, 0.04)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.08)
                    Column {
                        id: conflictColumn
                        x: 14; y: 12
                        width: parent.width - 28
                        spacing: 8
                        AppText {
                            width: parent.width
                            text: conflict.modelData.title
                            textStyle: AppTextStyles.titleSmall
                            elide: Text.ElideRight
                        }
                        Flow {
                            width: parent.width
                            spacing: 8
                            AppFilterChip {
                                objectName: "copyNewCopy"
                                label: Tr.t("songbook.copy_new_copy")
                                selected: conflict.modelData.resolution === "newCopy"
                                handler: () => dialog.flow.chooseNewCopy(conflict.modelData.sourceSongId)
                            }
                            AppFilterChip {
                                objectName: "copyOverwrite"
                                label: Tr.t("songbook.copy_overwrite")
                                selected: conflict.modelData.resolution === "overwrite"
                                handler: () => dialog.flow.chooseOverwriteMode(conflict.modelData.sourceSongId)
                            }
                        }
                        Flow {
                            width: parent.width
                            spacing: 8
                            visible: conflict.modelData.resolution === "overwrite"
                            Repeater {
                                model: conflict.modelData.candidates
                                AppFilterChip {
                                    required property var modelData
                                    objectName: "copyCandidate_" + modelData.songId
                                    label: modelData.title
                                    selected: conflict.modelData.overwriteSongId === modelData.songId
                                    handler: () => dialog.flow.chooseOverwrite(conflict.modelData.sourceSongId,
                                                                              modelData.songId)
                                }
                            }
                        }
                    }
                }
            }
        }
        Column {
            width: parent.width
            spacing: 6
            visible: dialog.flow.automaticSongs.length > 0
            AppText {
                width: parent.width
                text: Tr.t("songbook.copy_automatic_section", { count: dialog.flow.automaticSongs.length })
                textStyle: AppTextStyles.labelLarge
            }
            Repeater {
                model: dialog.flow.automaticSongs
                AppText {
                    required property var modelData
                    width: parent.width
                    text: modelData.title
                    textStyle: AppTextStyles.bodyMedium
                    color: AppTheme.textSecondary
                    elide: Text.ElideRight
                }
            }
        }
    }
}
