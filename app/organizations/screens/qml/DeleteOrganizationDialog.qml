import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// Confirms a deletion by the organisation's exact name: true from the delete button, false
// from the close button, nothing from a tap outside.
PremiumDialog {
    id: dialog
    objectName: "deleteOrganizationDialog"

    property string organizationName
    // Exactly the name: same case, no trimming.
    readonly property bool canDelete: nameField.text === organizationName

    title: Tr.t("organization.actions.delete_organization_title")
    maxWidth: 400
    primaryLabel: Tr.t("common.delete")
    isDestructive: true
    isPrimaryEnabled: canDelete
    primaryHandler: () => close(true)
    closeHandler: () => close(false)

    Column {
        width: parent.width
        spacing: 16
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: Tr.t("organization.actions.delete_organization_desc")
            textStyle: AppTextStyles.bodyMedium
            color: "#B0B0CC"
        }
        AppTextField {
            id: nameField
            objectName: "deleteOrganizationNameField"
            width: parent.width
            label: Tr.t("organization.name_label")
            hintText: dialog.organizationName
            Component.onCompleted: input.forceActiveFocus()
        }
    }
}
