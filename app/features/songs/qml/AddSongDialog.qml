import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Organizations
import Melodeck.Songs

// The first step of adding a song: where it goes and how it comes in. It closes with
// { mode, organizationId } (no id: the personal library), or nothing when dismissed.
PremiumDialog {
    id: dialog
    objectName: "addSongDialog"

    property var organizations: []
    property var initialOrganizationId: null
    // The song editor and the import area, when they are part of the program.
    property bool editorAvailable: false
    property bool importAvailable: false

    title: Tr.t("songs.add_song_prompt_title")
    maxWidth: 480

    AddSongDialogState {
        id: target
        organizations: dialog.organizations
        initialOrganizationId: dialog.initialOrganizationId
    }

    function chooseTarget() {
        OrganizationFilter.showOrganizationFilterDialog(dialog, dialog.organizations,
            target.currentChoice(), Tr.t("common.select_organization_title"), { includeAll: false })
            .then(choice => {
                if (choice && choice.organizationId !== null && dialog.visible)
                    target.chooseTarget(choice.organizationId)
            })
    }
    function choose(mode) {
        const result = target.resultFor(mode)
        if (result)
            dialog.close(result)
    }

    Column {
        width: parent.width
        spacing: 12
        TextFieldFormTitle { label: Tr.t("common.organization") }
        AppText {
            width: parent.width
            text: Tr.t("songs.save_target_desc")
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { lineHeight: 1.35 })
            color: "#B0B0CC"
            wrapMode: Text.Wrap
        }
        AppOrganizationSelector {
            objectName: "addSongTarget"
            width: parent.width
            label: target.targetLabel
            organization: target.selectedOrganization || null
            hasSelection: target.hasTarget
            personal: target.personalTarget
            tapHandler: () => dialog.chooseTarget()
        }
        AppText {
            width: parent.width
            text: Tr.t("songs.add_song_prompt_desc")
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { lineHeight: 1.35 })
            color: "#B0B0CC"
            wrapMode: Text.Wrap
        }
        TextFieldFormTitle { label: Tr.t("songs.song_source") }
        Column {
            width: parent.width
            AppDialogChoiceTile {
                objectName: "addSongManual"
                iconGlyph: 0xE3B4
                title: Tr.t("songs.add_manually")
                description: Tr.t("songs.add_manually_support")
                tileEnabled: target.hasTarget && dialog.editorAvailable
                tapHandler: () => dialog.choose("manual")
            }
            AppDialogChoiceTile {
                objectName: "addSongText"
                iconGlyph: 0xE198
                title: Tr.t("songs.import_text")
                description: Tr.t("songs.import_text_support")
                tileEnabled: target.hasTarget && dialog.importAvailable
                tapHandler: () => dialog.choose("text")
            }
            AppDialogChoiceTile {
                objectName: "addSongCamera"
                iconGlyph: Glyphs.camera
                title: Tr.t("songs.take_photo")
                description: target.canTakePhotos ? Tr.t("songs.take_photo_support")
                                                  : Tr.t("songs.import_camera_unsupported")
                tileEnabled: target.canTakePhotos && target.hasTarget && dialog.importAvailable
                tapHandler: () => dialog.choose("camera")
            }
            AppDialogChoiceTile {
                objectName: "addSongGallery"
                iconGlyph: Glyphs.gallery
                title: Tr.t("songs.choose_from_gallery")
                description: Tr.t("songs.choose_from_gallery_support")
                tileEnabled: target.hasTarget && dialog.importAvailable
                tapHandler: () => dialog.choose("gallery")
            }
            AppDialogChoiceTile {
                objectName: "addSongDocument"
                iconGlyph: 0xE23A
                title: Tr.t("songs.import_document")
                description: Tr.t("songs.import_document_support")
                tileEnabled: target.hasTarget && dialog.importAvailable
                tapHandler: () => dialog.choose("document")
            }
        }
    }
}
