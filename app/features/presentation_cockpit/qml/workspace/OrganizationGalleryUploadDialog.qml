import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// What to add to the organisation's gallery: media, a PDF, or a background image, as the
// user's rights allow; closes with "media", "pdf" or "background".
PremiumDialog {
    id: dialog

    property bool mediaAllowed: false
    property bool backgroundAllowed: false

    objectName: "organizationGalleryUploadDialog"
    title: Tr.t("organization_workspace.add_to_gallery")
    maxWidth: 480
    padding: 28
    closeHandler: () => close(undefined)

    Column {
        width: parent.width
        spacing: 10
        AppText {
            width: parent.width
            bottomPadding: 8
            text: Tr.t("organization_workspace.upload_choice_description")
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { lineHeight: 1.35 })
            color: "#B0B0CC"
            wrapMode: Text.Wrap
        }
        AppDialogChoiceTile {
            objectName: "galleryChoiceMedia"
            visible: dialog.mediaAllowed
            width: parent.width
            iconGlyph: WorkspaceGlyphs.image
            title: Tr.t("organization_workspace.upload_media_title")
            description: Tr.t("organization_workspace.upload_media_description")
            tapHandler: () => dialog.close("media")
        }
        AppDialogChoiceTile {
            objectName: "galleryChoicePdf"
            visible: dialog.mediaAllowed
            width: parent.width
            iconGlyph: WorkspaceGlyphs.document
            title: Tr.t("organization_workspace.upload_pdf_title")
            description: Tr.t("organization_workspace.upload_pdf_description")
            tapHandler: () => dialog.close("pdf")
        }
        AppDialogChoiceTile {
            objectName: "galleryChoiceBackground"
            visible: dialog.backgroundAllowed
            width: parent.width
            iconGlyph: WorkspaceGlyphs.image
            title: Tr.t("organization_workspace.backgrounds")
            description: Tr.t("organization_workspace.upload_background_description")
            tapHandler: () => dialog.close("background")
        }
    }
}
