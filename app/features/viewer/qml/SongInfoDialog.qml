import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization

// The song information panel: title card, key card and the sections of facts.
PremiumDialog {
    id: dialog
    objectName: "songInfoDialog"
    property var info: ({})

    title: Tr.t("preview.song_info")
    maxWidth: 480

    Column {
        width: parent ? parent.width : 0
        spacing: 18

        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                width: 4
                height: heroText.implicitHeight
                radius: 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Accent.primary }
                    GradientStop { position: 1; color: Accent.secondary }
                }
            }
            Column {
                id: heroText
                width: parent.width - 16
                spacing: 4
                AppText {
                    width: parent.width
                    text: dialog.info.title || ""
                    textStyle: AppTextStyles.titleMedium
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                AppText {
                    visible: text.length > 0
                    width: parent.width
                    text: dialog.info.alternativeTitle || ""
                    textStyle: AppTextStyles.bodySmall
                    color: "#B0B0CC"
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                AppText {
                    width: parent.width
                    text: dialog.info.author || ""
                    textStyle: AppTextStyles.bodySmall
                    color: "#B0B0CC"
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }

        Rectangle {
            objectName: "songInfoKeyPanel"
            width: parent.width
            height: keyFacts.implicitHeight + 24
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.04)
            border.color: Qt.rgba(1, 1, 1, 0.08)
            Flow {
                id: keyFacts
                x: 14
                y: 12
                width: parent.width - 28
                spacing: 24
                Column {
                    spacing: 2
                    AppText { text: Tr.t("preview.original_key"); textStyle: AppTextStyles.labelSmall; color: "#8585A5" }
                    AppText { objectName: "songInfoStoredKey"; text: dialog.info.storedKey || ""; textStyle: AppTextStyles.titleSmall }
                }
                Column {
                    spacing: 2
                    AppText { text: Tr.t("songs.print_transpose"); textStyle: AppTextStyles.labelSmall; color: "#8585A5" }
                    Row {
                        spacing: 6
                        AppText { objectName: "songInfoEffectiveKey"; text: dialog.info.effectiveKey || ""; textStyle: AppTextStyles.titleSmall }
                        AppText {
                            objectName: "songInfoTransposeLabel"
                            visible: text.length > 0
                            text: dialog.info.transposeLabel || ""
                            textStyle: AppTextStyles.titleSmall
                            color: "#9D97FF"
                        }
                    }
                }
            }
        }

        Repeater {
            model: dialog.info.sections || []
            Column {
                required property var modelData
                // Sections lose their parent before they go when the dialog closes.
                width: parent ? parent.width : 0
                spacing: 8
                AppText {
                    text: modelData.title
                    textStyle: AppTextStyles.labelSmall
                    color: "#8585A5"
                }
                Rectangle {
                    width: parent.width
                    height: rows.implicitHeight + 8
                    radius: 14
                    color: Qt.rgba(1, 1, 1, 0.04)
                    border.color: Qt.rgba(1, 1, 1, 0.08)
                    Column {
                        id: rows
                        y: 4
                        width: parent.width
                        Repeater {
                            model: modelData.rows
                            SongInfoRow {
                                required property var modelData
                                width: rows.width
                                row: modelData
                            }
                        }
                    }
                }
            }
        }
    }
}
