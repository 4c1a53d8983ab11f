import QtQuick
import Melodeck.Components

// The body of the action sheet: one card per item; a chosen item closes the sheet.
Column {
    id: body
    readonly property var sheet: parent ? parent.sheet : null
    spacing: 8
    Repeater {
        model: body.sheet ? body.sheet.bodyProperties.items : []
        AppActionPopupMenuCardItem {
            required property var modelData
            item: modelData
            selectHandler: value => body.sheet.close(value)
        }
    }
}
