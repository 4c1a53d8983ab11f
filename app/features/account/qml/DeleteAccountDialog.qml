import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// The deletion's last question: Delete stays disabled until the account's e-mail is typed
// exactly (same case, no blanks around it). Closes with true on Delete, false on cancel.
PremiumDialog {
    id: dialog
    objectName: "deleteAccountDialog"

    property string email
    // Exactly the address: same characters and case, nothing trimmed.
    readonly property bool canDelete: email !== "" && field.text === email

    title: Tr.t("profile.actions.delete_account_title")
    primaryLabel: Tr.t("common.delete")
    isDestructive: true
    isPrimaryEnabled: canDelete
    primaryHandler: () => { if (canDelete) close(true) }
    closeHandler: () => close(false)
    maxWidth: 400
    padding: 28
    focus: true
    Keys.onEscapePressed: close(false)

    Column {
        width: parent.width
        AppText {
            width: parent.width
            text: Tr.t("profile.actions.delete_account_desc")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { size: 15, lineHeight: 1.45 })
            color: "#B0B0CC"
        }
        Item { width: 1; height: 16 }
        AppTextField {
            id: field
            objectName: "deleteAccountEmailField"
            width: parent.width
            label: Tr.t("auth.email_label")
            hintText: dialog.email
            input.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onSubmitted: dialog.primaryHandler()
            Component.onCompleted: input.forceActiveFocus()
        }
    }
}
