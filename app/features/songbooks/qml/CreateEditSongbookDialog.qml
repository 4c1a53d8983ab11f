import QtQuick
import Melodeck.Localization
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations
import Melodeck.Songbooks

// Creates a songbook, or edits one: name, cover colour, icon and image, and for a new one
// where it is created. Closes with true after a save.
PremiumDialog {
    id: dialog

    property var songbook
    property var initialOrganizationId

    readonly property alias editorState: editor
    objectName: "createEditSongbookDialog"

    title: editor.isEditing ? Tr.t("songbooks.edit_songbook") : Tr.t("songbooks.new_songbook")
    maxWidth: 440
    primaryLabel: editor.isEditing ? Tr.t("songbooks.save_button") : Tr.t("songbooks.create_button")
    isPrimaryEnabled: editor.canSubmit
    isPrimaryLoading: editor.isSubmitting
    primaryHandler: () => editor.submit()
    footerTop: editor.isEditing ? null : submitHint

    Component {
        id: submitHint
        // The hint's line keeps its room once a library is chosen, so the dialog keeps its
        // size and its button stays where it was.
        Item {
            implicitHeight: hintText.implicitHeight
            AppText {
                id: hintText
                objectName: "songbookSubmitHint"
                width: parent.width
                visible: editor.submitHint !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Tr.t("common.select_organization")
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
        }
    }

    CreateEditSongbookDialogState {
        id: editor
        songbook: dialog.songbook
        initialOrganizationId: dialog.initialOrganizationId
        onSaved: dialog.close(true)
    }
    Component.onDestruction: editor.dismiss()

    Component { id: gradientPicker; SongbookGradientPicker {} }
    Component { id: iconPicker; SongbookIconPicker {} }

    function showGradientPicker() {
        AppDialogs.showAppDialog(gradientPicker, { selectedColor: editor.selectedColor })
            .then(value => { if (value !== undefined && editor) editor.pickColor(value) })
    }
    function showIconPicker() {
        AppDialogs.showAppDialog(iconPicker, { selectedIcon: editor.iconPickerSelection })
            .then(name => { if (name !== undefined && editor) editor.pickIcon(name) })
    }
    function showOrganizationPicker() {
        OrganizationFilter.showOrganizationFilterDialog(dialog, editor.organizations,
            editor.organizationPickerSelection, Tr.t("common.select_organization_title"),
            { description: Tr.t("songbooks.save_target_desc"), includeAll: false })
            .then(result => { if (result !== undefined && editor) editor.pickOrganization(result.organizationId) })
    }
    function pickCoverImage() {
        ImagePicking.pickAndCropImage(dialog, ImagePicking.songbookCover, ImagePicking.gallery)
            .then(result => { if (result && editor) editor.setPickedCover(result.bytes, result.fileName) })
    }

    Column {
        width: parent.width
        spacing: 20

        Column {
            width: parent.width
            spacing: 8
            visible: !editor.isEditing
            TextFieldFormTitle { label: Tr.t("common.organization") }
            AppText {
                width: parent.width
                text: Tr.t("songbooks.save_target_desc")
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
            AppOrganizationSelector {
                width: parent.width
                organization: editor.selectedOrganization || null
                label: editor.organizationLabel
                loading: editor.organizationsLoading
                hasSelection: editor.organizationChosen
                personal: editor.organizationIsPersonal
                tapHandler: editor.organizationsLoading ? null : () => dialog.showOrganizationPicker()
            }
        }

        AppTextField {
            id: nameField
            objectName: "songbookNameField"
            width: parent.width
            label: Tr.t("songbooks.name_label")
            hintText: Tr.t("songbooks.name_hint")
            text: editor.name
            onEdited: text => editor.name = text
            onSubmitted: if (editor.canSubmit) editor.submit()
            Component.onCompleted: if (!editor.isEditing) input.forceActiveFocus()
        }

        Column {
            width: parent.width
            spacing: 8
            TextFieldFormTitle { label: Tr.t("songbooks.select_color") }
            AppText {
                width: parent.width
                text: Tr.t("songbooks.cover_fallback_hint")
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
            Item { width: 1; height: 4 }
            Row {
                width: parent.width
                spacing: 14

                Item {
                    id: coverTile
                    objectName: "songbookCoverTile"
                    width: 92
                    height: 128.8
                    SoftShadow {
                        anchors.fill: parent
                        visible: editor.showsCoverImage
                        radius: 14; blur: 14; offsetY: 6
                        color: Qt.rgba(0, 0, 0, 0.35)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 14
                        color: Qt.rgba(1, 1, 1, 0.05)
                        border.width: editor.showsCoverImage ? 0 : 1
                        border.color: Qt.rgba(1, 1, 1, 0.12)
                    }
                    Image {
                        objectName: "pickedCoverImage"
                        anchors.fill: parent
                        visible: editor.hasPickedCover
                        source: editor.pickedCoverUrl
                        fillMode: Image.PreserveAspectCrop
                    }
                    CircularNetworkImage {
                        objectName: "existingCoverImage"
                        anchors.fill: parent
                        cornerRadius: 14
                        visible: editor.showsCoverImage && !editor.hasPickedCover
                        source: visible ? ApiImages.imageUrl(editor.existingCoverImageUrl) : ""
                    }
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 8
                        visible: !editor.showsCoverImage
                        spacing: 6
                        AppIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            glyph: Glyphs.gallery
                            size: 24
                            color: AppTheme.textSecondary
                        }
                        // Longer words than "Add image" take a second line inside the tile.
                        AppText {
                            width: parent.width
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            text: Tr.t("songbooks.custom")
                            textStyle: AppTextStyles.labelSmall
                            color: AppTheme.textSecondary
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.pickCoverImage()
                    }
                    Rectangle {
                        visible: editor.showsCoverImage
                        x: 6
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6
                        width: badgeText.implicitWidth + 12
                        height: 20
                        radius: 10
                        color: Qt.rgba(0, 0, 0, 0.6)
                        AppText {
                            id: badgeText
                            anchors.centerIn: parent
                            text: Tr.t("songbooks.image_cover")
                            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { size: 10 })
                            color: "white"
                        }
                    }
                    Rectangle {
                        objectName: "removeCoverButton"
                        visible: editor.canRemoveCover
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: 6
                        width: 24; height: 24; radius: 12
                        color: Qt.rgba(0, 0, 0, 0.7)
                        AppIcon {
                            anchors.centerIn: parent
                            glyph: Glyphs.close
                            size: 14
                            color: "white"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: editor.removeCoverImage()
                        }
                    }
                }

                Column {
                    width: parent.width - coverTile.width - parent.spacing
                    spacing: 10
                    SongbookChoiceRow {
                        objectName: "songbookIconRow"
                        width: parent.width
                        label: Tr.t("songbooks.select_icon")
                        tapHandler: () => dialog.showIconPicker()
                        leading: Component {
                            Rectangle {
                                width: 28; height: 28; radius: 14
                                color: Accent.secondary
                                SongbookCoverIcon {
                                    anchors.centerIn: parent
                                    iconName: editor.selectedIcon
                                    size: 16
                                    color: SongbookCovers.foregroundOn(Accent.secondary)
                                }
                            }
                        }
                    }
                    SongbookChoiceRow {
                        objectName: "songbookColorRow"
                        width: parent.width
                        label: Tr.t(editor.selectedColorNameKey)
                        tapHandler: () => dialog.showGradientPicker()
                        leading: Component {
                            SongbookGradientFill {
                                width: 28; height: 28; radius: 14
                                coverColor: editor.selectedColor
                            }
                        }
                    }
                }
            }
        }
    }
}
