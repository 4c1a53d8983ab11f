import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// The interface languages with their flags, the one in use ticked; closes with the chosen
// language's tag. `options`: [{ value, title, flag, selected }].
PremiumDialog {
    id: dialog
    objectName: "languageDialog"

    property var options: []

    title: Tr.t("settings.select_language")
    maxWidth: 360

    Column {
        width: parent.width
        spacing: 10
        Repeater {
            model: dialog.options
            PremiumChecklistTile {
                required property var modelData
                objectName: "languageOption"
                title: modelData.title
                selected: !!modelData.selected
                leading: Component { AppLanguageFlag { countryCode: modelData.flag } }
                tapHandler: () => dialog.close(modelData.value)
            }
        }
    }
}
