import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components

// Pasted song text to import: the confirm button closes with the text exactly as typed;
// the close button, Escape or a tap outside give nothing. The button is always enabled.
PremiumDialog {
    id: dialog
    objectName: "importTextDialog"

    title: Tr.t("songs.import_text_title")
    maxWidth: 440
    primaryLabel: Tr.t("songs.start_import")
    primaryHandler: () => dialog.close(field.text)

    Column {
        width: parent.width
        spacing: 16

        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: Tr.t("songs.import_text_desc")
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { lineHeight: 1.35 })
            color: AppTheme.textSecondary
        }
        MultiLineField {
            id: field
            objectName: "importTextField"
            width: parent.width
            hintText: Tr.t("songs.import_text_hint")
            // As high as a pasted song makes it from the start, so the dialog and its
            // button stay where they are; a longer text scrolls.
            minLines: 12
            maxLines: 12
            onEdited: value => text = value
            Component.onCompleted: forceInputFocus()
        }
    }
}
