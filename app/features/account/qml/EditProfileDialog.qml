import QtQuick
import Melodeck.Core
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Account

// Changes the signed-in user's names and photo; nothing is sent until Save, which sends the
// names first and then the photo change, and closes once both went through.
PremiumDialog {
    id: dialog
    objectName: "editProfileDialog"

    readonly property alias form: form

    title: Tr.t("settings.edit_profile_title")
    primaryLabel: Tr.t("settings.save_changes")
    isPrimaryEnabled: form.canSave
    isPrimaryLoading: form.isSaving
    primaryHandler: () => form.save()
    maxWidth: 440
    padding: 28

    function pick(source) {
        ImagePicking.pickAndCropImage(dialog, ImagePicking.avatar, source).then(picked => {
            if (picked)
                form.pickImage(picked.bytes, picked.fileName)
        })
    }

    EditProfileDialogState {
        id: form
        onSaved: dialog.close(undefined)
    }

    Column {
        width: parent.width
        AppTextField {
            objectName: "firstNameField"
            width: parent.width
            label: Tr.t("settings.first_name")
            hintText: Tr.t("settings.first_name_hint")
            text: form.firstName
            onEdited: value => form.firstName = value
            Component.onCompleted: input.forceActiveFocus()
        }
        Item { width: 1; height: 24 }
        AppTextField {
            objectName: "lastNameField"
            width: parent.width
            label: Tr.t("settings.last_name")
            hintText: Tr.t("settings.last_name_hint")
            text: form.lastName
            onEdited: value => form.lastName = value
            onSubmitted: form.save()
        }
        Item { width: 1; height: 24 }
        AppText {
            text: Tr.t("settings.profile_image")
            textStyle: AppTextStyles.labelLarge
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        Item { width: 1; height: 8 }
        ImagePickerDialogContent {
            width: parent.width
            preview: photoPreview
            galleryLabel: Tr.t("settings.choose_from_gallery")
            cameraLabel: Tr.t("settings.take_photo")
            removeLabel: Tr.t("common.remove")
            galleryHandler: () => dialog.pick(ImagePicking.gallery)
            cameraHandler: () => dialog.pick(ImagePicking.camera)
            removeHandler: form.canRemove ? () => form.removeImage() : null
        }
    }

    Component {
        id: photoPreview
        Rectangle {
            objectName: "profilePhotoPreview"
            width: 156
            height: 156
            radius: 78
            color: "transparent"
            // The picked image's bytes, covering the circle.
            CircularNetworkImage {
                objectName: "pickedPhoto"
                anchors.fill: parent
                visible: form.hasPickedImage
                source: form.pickedImageUrl
            }
            ApiCircularImage {
                visible: !form.hasPickedImage
                size: 156
                url: form.shownPhotoUrl
                placeholder: initialPlaceholder
            }
        }
    }
    Component {
        id: initialPlaceholder
        Rectangle {
            radius: 78
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Accent.primary }
                GradientStop { position: 1; color: Accent.secondary }
            }
            AppText {
                objectName: "avatarInitial"
                anchors.centerIn: parent
                text: form.avatarInitial
                textStyle: AppTextStyles.with(AppTextStyles.displayLarge, { size: 44, weight: 700 })
                color: "white"
            }
        }
    }
}
