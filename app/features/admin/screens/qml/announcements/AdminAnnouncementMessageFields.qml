import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The English copy and the action, shared by the editor's content and test sections.
Column {
    id: fields

    property AdminAnnouncementEditorDialogState editor
    property bool showErrors: false
    readonly property var actionOptions: ["none", "url", "screen"]
    readonly property var screenOptions: ["library", "organizations", "settings.notifications"]

    spacing: 16

    AdminNote { width: parent.width; text: Tr.t("admin.english_copy_hint"); color: AppTheme.textSecondary }
    AppTextField {
        objectName: "announcement-title-en"
        width: parent.width
        label: Tr.t("admin.announcement_title")
        text: fields.editor.title
        errorText: fields.showErrors ? fields.editor.required(text) : ""
        onEdited: text => fields.editor.title = text
    }
    MultiLineField {
        objectName: "announcement-body-en"
        width: parent.width
        label: Tr.t("admin.body")
        text: fields.editor.body
        minLines: 4
        maxLines: 8
        onEdited: text => fields.editor.body = text
    }
    AdminNote {
        objectName: "announcement-body-error"
        visible: fields.showErrors && fields.editor.body.trim() === ""
        width: parent.width
        text: Tr.t("admin.required")
        color: AppTheme.error
    }
    Column {
        width: parent.width
        spacing: 16
        SectionTitle { label: Tr.t("admin.action") }
        AdminAnnouncementToggle {
            objectName: "announcement-show-button"
            width: parent.width
            title: Tr.t("admin.show_button")
            value: fields.editor.showButton
            toggleHandler: value => {
                if (!value)
                    fields.forceActiveFocus()
                fields.editor.showButton = value
            }
        }
        AnimatedSettingsReveal {
            objectName: "announcement-button-reveal"
            width: parent.width
            shown: fields.editor.showButton
            enabled: fields.editor.showButton
            AppTextField {
                objectName: "announcement-cta-en"
                width: parent.width
                label: Tr.t("admin.cta_label")
                text: fields.editor.ctaLabel
                errorText: fields.showErrors && fields.editor.showButton
                           ? fields.editor.required(text) : ""
                onEdited: text => fields.editor.ctaLabel = text
            }
        }
        AdminSelectField {
            objectName: "announcement-action-type"
            width: parent.width
            label: Tr.t(fields.editor.showButton ? "admin.button_action" : "admin.card_action")
            value: fields.editor.actionType
            options: fields.actionOptions
            labelFor: option => Tr.t("admin.actions." + option)
            onPicked: value => fields.editor.actionType = value
        }
        AppTextField {
            objectName: "announcement-action-url"
            visible: fields.editor.actionType === "url"
            width: parent.width
            label: Tr.t("admin.url")
            text: fields.editor.url
            input.inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            errorText: {
                if (!fields.showErrors)
                    return ""
                const missing = fields.editor.required(text)
                return missing !== "" ? missing : fields.editor.urlValidator(text)
            }
            onEdited: text => fields.editor.url = text
        }
        AdminSelectField {
            objectName: "announcement-action-screen"
            visible: fields.editor.actionType === "screen"
            width: parent.width
            label: Tr.t("admin.screen")
            value: fields.editor.screen
            options: fields.screenOptions
            labelFor: option => Tr.t("admin.screens." + option.replace(/\./g, "_"))
            onPicked: value => fields.editor.screen = value
        }
    }
}
