import QtQuick

// Shows `text` in a tool tip while the pointer rests on the item it fills; nothing without a
// text. For items that are not hovered themselves: the area takes the hover.
Item {
    id: area

    property string text: ""

    HoverHandler { id: hover; enabled: area.text !== "" }
    // Made only while it may show: most controls are never hovered.
    Loader {
        active: hover.hovered
        sourceComponent: AppToolTip {
            parent: area
            text: area.text
            visible: true
        }
    }
}
