import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The purge's confirmation: what the dry run would delete, the search it covers, what remains
// and what it skipped. Empty, and its confirm disabled, once another admin holds.
PremiumDialog {
    id: dialog
    objectName: "adminUnusedPurgeDialog"

    property AdminUnusedAccountsScreenState unused

    title: Tr.t("admin_unused.confirm_title")
    maxWidth: 440
    primaryLabel: Tr.t("common.delete")
    isDestructive: true
    isPrimaryEnabled: unused.previewAdminHolds
    primaryHandler: () => dialog.close(true)
    closeHandler: () => dialog.close(false)

    Column {
        visible: dialog.unused.previewAdminHolds
        width: parent.width
        spacing: 12
        AppText {
            objectName: "adminUnusedConfirmMessage"
            width: parent.width
            text: dialog.unused.preview.message || ""
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodyMedium
        }
        AdminNote {
            visible: text !== ""
            width: parent.width
            text: dialog.unused.preview.searchScope || ""
        }
        AdminNote {
            visible: text !== ""
            width: parent.width
            text: dialog.unused.preview.remaining || ""
        }
        SkippedAccounts {
            width: parent.width
            lines: dialog.unused.preview.skipped || []
            title: dialog.unused.preview.skippedTitle || ""
        }
    }
}
