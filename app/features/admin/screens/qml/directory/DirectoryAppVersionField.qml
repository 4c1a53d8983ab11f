import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The application version of the user filter popup: each change edits the popup's working
// selection, and Enter applies the whole selection at once.
Column {
    id: field

    property string value
    signal changed(string text)
    signal submitted(string text)

    width: parent ? parent.width : 300
    spacing: 6
    onValueChanged: if (value !== input.text.trim()) { input.text = value; input.input.cursorPosition = value.length }

    AppPopupMenuSectionTitle { title: Tr.t("admin_dashboard.app_version") }
    AppTextField {
        id: input
        objectName: "admin-directory-version"
        width: parent.width
        text: field.value
        hintText: Tr.t("admin_dashboard.all_versions")
        isDense: true
        onEdited: text => field.changed(text)
        onSubmitted: text => field.submitted(text)
    }
    AdminNote { width: parent.width; text: Tr.t("admin_dashboard.app_version_filter_note") }
}
