import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Core
import Melodeck.Admin

// Whether one user would see one announcement at one moment, and what exactly they would get.
PremiumDialog {
    id: dialog
    objectName: "adminAnnouncementPreviewDialog"

    property var announcementId
    property var adminUserId

    AdminAnnouncementPreviewDialogState {
        id: preview
        announcementId: dialog.announcementId
        adminUserId: dialog.adminUserId
    }

    title: Tr.t("admin.preview")
    maxWidth: 440
    primaryLabel: preview.authorized ? Tr.t("admin.load_preview") : ""
    isPrimaryLoading: preview.loading
    isPrimaryEnabled: !preview.loading
    primaryHandler: () => preview.load()

    Column {
        width: parent.width
        spacing: 16
        AppText {
            visible: !preview.authorized
            width: parent.width
            text: Tr.t("admin.access_denied")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodyMedium
        }
        Column {
            visible: preview.authorized
            width: parent.width
            spacing: 16
            AppTextField {
                objectName: "adminPreviewUserId"
                width: parent.width
                label: Tr.t("admin.user_id")
                text: preview.userIdText
                input.inputMethodHints: Qt.ImhDigitsOnly
                onEdited: text => preview.userIdText = text
                onSubmitted: preview.load()
            }
            AdminDateTimeField {
                objectName: "adminPreviewMoment"
                width: parent.width
                label: Tr.t("admin.preview_at")
                value: preview.moment
                clearable: true
                onChanged: value => preview.moment = value
            }
            AppText {
                width: parent.width
                text: Tr.t("admin.preview_hint")
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
            AppText {
                objectName: "adminPreviewError"
                visible: preview.errorText !== ""
                width: parent.width
                text: preview.errorText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.error
            }
            Column {
                visible: preview.hasPreview
                width: parent.width
                spacing: 8
                AppText {
                    objectName: "adminPreviewVerdict"
                    width: parent.width
                    text: preview.verdict
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.titleSmall
                }
                AppText {
                    objectName: "adminPreviewReason"
                    visible: text !== ""
                    width: parent.width
                    text: preview.reasonLine
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                }
            }
            Column {
                visible: preview.item.title !== undefined
                width: parent.width
                spacing: 10
                CircularNetworkImage {
                    readonly property bool hasImage: ApiImages.hasImage(preview.item.imageUrl || "")
                    visible: hasImage && status !== CircularNetworkImage.Error
                    width: parent.width
                    height: visible ? 180 : 0
                    cornerRadius: 16
                    source: hasImage ? ApiImages.imageUrl(preview.item.imageUrl) : ""
                }
                AppText {
                    width: parent.width
                    text: preview.item.title || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.titleLarge
                }
                AppText {
                    width: parent.width
                    text: preview.item.body || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.bodyMedium
                }
                AppText {
                    visible: (preview.item.ctaLabel || "") !== ""
                    width: parent.width
                    text: preview.item.ctaLabel || ""
                    textFormat: Text.PlainText
                    textStyle: AppTextStyles.labelMedium
                    color: Accent.primary
                }
                AppSurfaceCard {
                    objectName: "adminPreviewDetails"
                    width: parent.width
                    handler: () => preview.detailsOpen = !preview.detailsOpen
                    Column {
                        width: parent.width
                        spacing: 8
                        Row {
                            width: parent.width
                            spacing: 8
                            AppText {
                                width: parent.width - 28
                                text: Tr.t("admin.preview_details")
                                textStyle: AppTextStyles.labelMedium
                            }
                            AppIcon {
                                glyph: preview.detailsOpen ? 0xE13C : 0xE136
                                size: 18
                                color: AppTheme.textMuted
                            }
                        }
                        TextEdit {
                            visible: preview.detailsOpen
                            width: parent.width
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.WrapAnywhere
                            text: preview.itemJson
                            color: AppTheme.textSecondary
                            font.family: "monospace"
                            font.pixelSize: 11
                        }
                    }
                }
            }
        }
    }
}
