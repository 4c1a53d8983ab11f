import QtQuick
import Melodeck.Platform
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// What the service now holds next to what the user is about to save; true overwrites.
PremiumDialog {
    id: conflict

    // Rows of { field, label, current, draft }.
    property var differences: []
    readonly property bool sideBySide: body.width >= 560
                                        && AccessibilitySettings.textScaleFactor < 1.4

    title: Tr.t("editor.conflict_title")
    maxWidth: 760
    closeHandler: () => close(false)

    Column {
        id: body
        width: parent.width
        spacing: 16

        AppText {
            width: parent.width
            text: Tr.t("editor.conflict_description")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodyMedium
            color: "#B0B0CC"
        }
        AppText {
            objectName: "conflictNoDifferences"
            visible: conflict.differences.length === 0
            width: parent.width
            text: Tr.t("editor.conflict_no_differences")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodyMedium
            color: "white"
        }
        Repeater {
            model: conflict.differences
            delegate: Column {
                id: row
                required property var modelData
                objectName: "conflictField_" + modelData.field
                width: body.width
                spacing: 8

                AppText {
                    width: parent.width
                    text: row.modelData.label
                    textStyle: AppTextStyles.titleSmall
                    color: "white"
                    wrapMode: Text.Wrap
                }
                Grid {
                    width: parent.width
                    columns: conflict.sideBySide ? 2 : 1
                    columnSpacing: 12
                    rowSpacing: 8
                    readonly property real cellWidth: conflict.sideBySide ? (width - 12) / 2 : width
                    ConflictValue {
                        objectName: "conflictCurrent"
                        width: parent.cellWidth
                        label: Tr.t("editor.conflict_current")
                        value: row.modelData.current
                    }
                    ConflictValue {
                        objectName: "conflictDraft"
                        width: parent.cellWidth
                        label: Tr.t("editor.conflict_draft")
                        value: row.modelData.draft
                    }
                }
            }
        }
    }

    customFooter: Component {
        Flow {
            layoutDirection: Qt.RightToLeft
            spacing: 12
            AppButton {
                objectName: "conflictReplaceButton"
                label: Tr.t("editor.conflict_replace")
                isDestructive: true
                handler: () => conflict.close(true)
            }
            AppTextButton {
                objectName: "conflictContinueButton"
                label: Tr.t("editor.conflict_continue")
                minimumHeight: 44
                fontSize: 14
                handler: () => conflict.close(false)
            }
        }
    }
}
