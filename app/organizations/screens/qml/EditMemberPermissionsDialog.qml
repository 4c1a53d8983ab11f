import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// Changes one member's six permissions and saves them.
PremiumDialog {
    id: dialog
    objectName: "editMemberPermissionsDialog"

    property var organizationId: 0
    property var member: ({})

    readonly property alias form: form

    title: Tr.t("organization.edit_permissions_title")
    primaryLabel: Tr.t("common.save")
    isPrimaryLoading: form.saving
    primaryHandler: () => form.submit()

    EditMemberPermissionsDialogState {
        id: form
        organizationId: dialog.organizationId
        member: dialog.member
        onSaved: dialog.close()
    }

    Column {
        width: parent.width
        spacing: 12
        AppText {
            width: parent.width
            text: dialog.member.displayName || ""
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { weight: 700 })
            color: AppTheme.textPrimary
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: Tr.t("organization.edit_permissions_desc")
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
        }
        TextFieldFormTitle { label: Tr.t("organization.permissions") }
        OrganizationPermissionsEditor {
            width: parent.width
            permissions: form.permissions
            allSelected: form.allSelected
            changeHandler: (name, value) => form.setPermission(name, value)
            selectAllHandler: value => form.setAllPermissions(value)
        }
    }
}
