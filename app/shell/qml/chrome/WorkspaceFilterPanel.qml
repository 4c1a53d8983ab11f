import QtQuick
import Melodeck.Components
import Melodeck.Shell

// A titled list of navigation tiles that selects one value. `items` is a list of
// { icon, label, value }; a tap calls `selected(value)`, also for the selected tile.
Column {
    id: panel

    property string title
    property var items: []
    property var selectedValue
    signal selected(var value)

    SectionTitle {
        label: panel.title
    }
    Item { width: 1; height: 10 }
    Repeater {
        model: panel.items
        Item {
            required property var modelData
            width: panel.width
            height: 48 + 6
            WorkspaceNavigationTile {
                width: parent.width
                iconGlyph: modelData.icon
                label: modelData.label
                selected: modelData.value === panel.selectedValue
                handler: function() { panel.selected(modelData.value) }
            }
        }
    }
}
