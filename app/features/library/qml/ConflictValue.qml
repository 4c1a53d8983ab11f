import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One side of a differing field: its label and the value as selectable text.
Column {
    id: side

    property string label
    property string value

    spacing: 4

    AppText {
        width: parent.width
        text: side.label
        textStyle: AppTextStyles.labelSmall
        color: "#8A8AB0"
        wrapMode: Text.Wrap
    }
    TextEdit {
        objectName: "conflictValueText"
        width: parent.width
        text: side.value
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        color: "white"
        selectionColor: Accent.primary
        font: AppTextStyles.bodyMedium.font
    }
}
