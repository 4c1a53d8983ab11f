import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A dialog of options with round ticks: a tap closes it with the option's value, or, with
// a `selectHandler`, hands the value over and leaves the dialog open. Options: [{ value,
// title, subtitle, leading, selected, enabled, showCheckbox, trailingIcon }].
PremiumDialog {
    id: dialog

    property var options: []
    property Component intro: null
    property Component emptyState: null
    property var selectHandler: null

    Loader {
        active: dialog.intro !== null
        visible: active
        width: parent.width
        sourceComponent: dialog.intro
    }
    Item { visible: dialog.intro !== null; width: 1; height: 10 }
    Loader {
        active: dialog.options.length === 0 && dialog.emptyState !== null
        visible: active
        width: parent.width
        sourceComponent: dialog.emptyState
    }
    Column {
        width: parent.width
        spacing: 10
        Repeater {
            model: dialog.options
            PremiumChecklistTile {
                required property var modelData
                objectName: "checklistOption"
                title: modelData.title || ""
                subtitle: modelData.subtitle || ""
                leading: modelData.leading || null
                selected: !!modelData.selected
                tileEnabled: modelData.enabled !== false
                showCheckbox: modelData.showCheckbox !== false
                trailingIcon: modelData.trailingIcon || 0
                tapHandler: () => dialog.selectHandler ? dialog.selectHandler(modelData.value)
                                                      : dialog.close(modelData.value)
            }
        }
    }
}
