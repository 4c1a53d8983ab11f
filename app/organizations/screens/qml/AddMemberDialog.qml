import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// Invites a person by e-mail with the permissions chosen here.
PremiumDialog {
    id: dialog
    objectName: "addMemberDialog"

    property var organizationId: 0

    readonly property alias form: form

    title: Tr.t("organization.send_invite_title")
    primaryLabel: Tr.t("organization.send_invite")
    isPrimaryEnabled: form.canSubmit
    isPrimaryLoading: form.submitting
    primaryHandler: () => form.submit()

    AddMemberDialogState {
        id: form
        organizationId: dialog.organizationId
        onInvited: dialog.close()
    }

    Column {
        width: parent.width
        spacing: 12
        AppTextField {
            objectName: "inviteEmailField"
            width: parent.width
            label: Tr.t("settings.email")
            hintText: Tr.t("settings.email_hint")
            errorText: form.emailError
            text: form.email
            input.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onEdited: value => form.email = value
            Component.onCompleted: input.forceActiveFocus()
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: Tr.t("organization.invite_desc")
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
        }
        Item { width: 1; height: 4 }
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
