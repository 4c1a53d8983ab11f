import QtQuick
import Melodeck.Components

// The body of the selection sheet: one option card per option, resolved against the
// current selection; a press closes the sheet with the option's new selection.
Column {
    id: body
    readonly property var sheet: parent ? parent.sheet : null
    readonly property var current: sheet ? sheet.bodyProperties.selection : undefined
    spacing: 8
    Repeater {
        model: body.sheet ? body.sheet.bodyProperties.options : []
        AppSelectionPopupMenuCard {
            required property var modelData
            option: modelData
            selected: modelData.isSelected ? modelData.isSelected(body.current) : modelData.value === body.current
            labelText: modelData.labelFor ? modelData.labelFor(body.current) : modelData.label
            pressHandler: () => body.sheet.close(modelData.valueFor ? modelData.valueFor(body.current)
                                                                    : modelData.value)
        }
    }
}
