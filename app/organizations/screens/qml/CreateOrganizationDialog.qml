import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// Creates an organisation from a name and a type; closes itself once it exists.
PremiumDialog {
    id: dialog
    objectName: "createOrganizationDialog"

    readonly property alias form: form

    title: Tr.t("organization.create_organization")
    primaryLabel: Tr.t("organization.create_button")
    isPrimaryEnabled: form.canSubmit
    isPrimaryLoading: form.submitting
    primaryHandler: () => form.submit()

    CreateOrganizationDialogState {
        id: form
        onCreated: dialog.close()
    }

    Column {
        width: parent.width
        spacing: 12
        AppTextField {
            id: nameField
            objectName: "organizationNameField"
            width: parent.width
            label: Tr.t("organization.name_label")
            hintText: Tr.t("organization.name_hint")
            errorText: form.nameError
            text: form.name
            onEdited: value => form.name = value
            Component.onCompleted: input.forceActiveFocus()
        }
        Item { width: 1; height: 4 }
        TextFieldFormTitle { label: Tr.t("organization.type.title") }
        OrganizationTypeSelector {
            width: parent.width
            type: form.type
            changeHandler: chosen => form.type = chosen
        }
    }
}
