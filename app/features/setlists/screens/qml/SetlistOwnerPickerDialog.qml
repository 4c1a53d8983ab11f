import QtQuick
import Melodeck.Core
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// Where a new set list goes: "Personal" or one organisation, each after its small tile (the
// personal icon, the logo or the initial), the current one ticked. Closes with the value.
PremiumDialog {
    id: dialog

    property var options: []

    objectName: "setlistOwnerPicker"
    title: Tr.t("common.select_organization_title")

    Column {
        width: parent.width
        spacing: 10
        AppText {
            width: parent.width
            wrapMode: Text.Wrap
            text: Tr.t("sets.save_target_desc")
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
        }
        Repeater {
            model: dialog.options
            PremiumChecklistTile {
                id: option
                required property var modelData
                objectName: "setlistOwnerOption"
                title: modelData.label
                selected: modelData.ticked
                tapHandler: () => dialog.close(modelData.value)
                leading: Component {
                    Rectangle {
                        width: 32
                        height: 32
                        radius: 10
                        color: option.modelData.ticked ? AppTheme.withOpacity(Accent.primary, 0.22)
                                                       : Qt.rgba(1, 1, 1, 0.06)
                        clip: true
                        AppIcon {
                            anchors.centerIn: parent
                            visible: option.modelData.personal
                            glyph: 0xE4C2
                            size: 18
                            color: option.modelData.ticked ? Accent.primary : "white"
                        }
                        ApiImage {
                            anchors.fill: parent
                            visible: !option.modelData.personal
                            url: option.modelData.imageUrl || ""
                            placeholder: Component {
                                AppText {
                                    text: option.modelData.initial || "?"
                                    textFormat: Text.PlainText
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 800 })
                                    color: option.modelData.ticked ? Accent.primary : "white"
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
