import QtQuick
import Melodeck.Core
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// Changes an organisation's name, type and logo; `organization` is the record as it was
// when the dialog opened ({ id, name, type, imageUrl }).
PremiumDialog {
    id: dialog
    objectName: "editOrganizationDialog"

    property var organization: ({})
    readonly property alias form: form

    title: Tr.t("organization.edit_organization")
    primaryLabel: Tr.t("common.save")
    isPrimaryEnabled: form.canSave
    isPrimaryLoading: form.submitting
    primaryHandler: () => form.submit()

    function pickLogo(source) {
        ImagePicking.pickAndCropImage(dialog, ImagePicking.avatar, source).then(picked => {
            if (picked)
                form.pickLogo(picked.bytes, picked.fileName)
        })
    }

    EditOrganizationDialogState {
        id: form
        organization: dialog.organization
        onSaved: dialog.close()
    }

    Column {
        width: parent.width
        spacing: 12
        AppTextField {
            objectName: "organizationNameField"
            width: parent.width
            label: Tr.t("organization.organization_name")
            hintText: Tr.t("organization.enter_organization_name")
            errorText: form.nameError
            text: form.name
            onEdited: value => form.name = value
            onSubmitted: form.submit()
            Component.onCompleted: input.forceActiveFocus()
        }
        Item { width: 1; height: 4 }
        TextFieldFormTitle { label: Tr.t("organization.type.title") }
        OrganizationTypeSelector {
            width: parent.width
            type: form.type
            changeHandler: chosen => form.type = chosen
        }
        Item { width: 1; height: 4 }
        TextFieldFormTitle { label: Tr.t("organization.logo") }
        ImagePickerDialogContent {
            width: parent.width
            preview: logoPreview
            galleryLabel: Tr.t("settings.choose_from_gallery")
            cameraLabel: Tr.t("settings.take_photo")
            removeLabel: Tr.t("common.reset")
            galleryHandler: () => dialog.pickLogo(ImagePicking.gallery)
            cameraHandler: () => dialog.pickLogo(ImagePicking.camera)
            removeHandler: form.canRemoveLogo ? () => form.removeLogo() : null
        }
    }

    Component {
        id: logoPreview
        Rectangle {
            objectName: "organizationLogoPreview"
            width: 144
            height: 144
            radius: 72
            color: Qt.rgba(1, 1, 1, 0.06)
            // Picture and placeholder are drawn round, with nothing square behind them.
            CircularNetworkImage {
                objectName: "pickedLogo"
                anchors.centerIn: parent
                width: 132
                height: 132
                visible: form.hasPickedLogo
                source: form.pickedLogoUrl
            }
            ApiCircularImage {
                anchors.centerIn: parent
                size: 132
                visible: !form.hasPickedLogo
                url: form.logoRemoved ? "" : form.currentLogoUrl
                placeholder: typePlaceholder
            }
        }
    }
    Component {
        id: typePlaceholder
        Rectangle {
            objectName: "organizationLogoPlaceholder"
            radius: width / 2
            color: Qt.rgba(0x6C / 255, 0x63 / 255, 1, 0.2)
            AppIcon {
                anchors.centerIn: parent
                glyph: OrganizationTypes.glyph(form.type)
                size: 55.44
                color: "#6C63FF"
            }
        }
    }
}
