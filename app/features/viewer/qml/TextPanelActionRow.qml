import QtQuick
import Melodeck.Components

// A left-aligned text action of the text settings.
Item {
    id: row

    property string label
    property var handler: null

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    AppTextButton {
        id: button
        objectName: "textPanelAction"
        label: row.label
        iconGlyph: Glyphs.reset
        minimumHeight: 34
        handler: row.handler
    }
}
