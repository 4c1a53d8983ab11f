import QtQuick
import Melodeck.Localization
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components

// Where a songbook is copied to: the personal library and the organisations; closes with
// the chosen target's index.
PremiumDialog {
    id: dialog
    objectName: "songbookCopyTargetDialog"

    property var targets: []
    property int chosen: -1

    title: Tr.t("songbook.copy_target_title")
    maxWidth: 440
    primaryLabel: Tr.t("common.copy")
    isPrimaryEnabled: chosen >= 0
    primaryHandler: () => close(chosen)

    Column {
        id: optionList
        width: parent.width
        spacing: 10
        AppText {
            width: parent.width
            text: Tr.t("songbook.copy_target_desc")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
        }
        Item { width: 1; height: 4 }
        Repeater {
            model: dialog.targets
            Rectangle {
                id: option
                required property var modelData
                required property int index
                objectName: "copyTarget_" + index
                width: optionList.width
                height: 62
                radius: 16
                readonly property bool selected: dialog.chosen === index
                color: selected ? AppTheme.withOpacity(Accent.primary, 0.14) : Qt.rgba(1, 1, 1, 0.04)
                border.width: 1
                border.color: selected ? AppTheme.withOpacity(Accent.primary, 0.6) : Qt.rgba(1, 1, 1, 0.08)
                Rectangle {
                    id: leading
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: option.modelData.personal ? 32 : 42
                    height: width
                    radius: option.modelData.personal ? 8 : 12
                    color: Qt.rgba(1, 1, 1, 0.08)
                    AppIcon {
                        anchors.centerIn: parent
                        visible: option.modelData.personal
                        glyph: Glyphs.scopePersonal
                        size: 16
                    }
                    ApiImage {
                        anchors.fill: parent
                        visible: !option.modelData.personal
                        url: option.modelData.organization ? option.modelData.organization.imageUrl : ""
                        placeholder: Component {
                            AppText {
                                text: option.modelData.title.length > 0
                                      ? option.modelData.title.charAt(0).toUpperCase() : "?"
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                textStyle: AppTextStyles.titleSmall
                            }
                        }
                    }
                }
                AppText {
                    anchors.left: leading.right
                    anchors.leftMargin: 12
                    anchors.right: tick.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: option.modelData.title
                    textStyle: AppTextStyles.bodyLarge
                    elide: Text.ElideRight
                }
                AppSelectionCheckbox {
                    id: tick
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    selected: option.selected
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.chosen = option.index
                }
            }
        }
    }
}
