import QtQuick
import Melodeck.Shell

// The scope, search and filter row under a workspace header; a column on a phone's screen.
Item {
    id: controls

    property Component leading: null
    property Component searchField: null
    property list<Component> trailingControls
    property Component bottomElement: null

    readonly property bool stacked: WorkspaceChromeLayout.stacksInlineControls(controls.Window.width)

    implicitHeight: (stacked ? columnForm.height : rowForm.height)
                    + (bottomLoader.item ? (stacked ? 8 : 7) + bottomLoader.height : 0)

    Column {
        id: columnForm
        objectName: "inlineControlsColumn"
        visible: controls.stacked
        width: parent.width
        spacing: 12
        Loader { sourceComponent: controls.stacked ? controls.leading : null }
        Loader { width: parent.width; sourceComponent: controls.stacked ? controls.searchField : null }
        Flow {
            width: parent.width
            visible: controls.trailingControls.length > 0
            spacing: 8
            Repeater {
                model: controls.stacked ? controls.trailingControls : []
                Loader { sourceComponent: modelData }
            }
        }
    }

    Row {
        id: rowForm
        objectName: "inlineControlsRow"
        visible: !controls.stacked
        width: parent.width
        Loader { id: rowLeading; sourceComponent: controls.stacked ? null : controls.leading }
        Item { width: 14; height: 1 }
        Loader {
            width: rowForm.width - rowLeading.width - 14 - (trailingRow.width > 0 ? 12 + trailingRow.width : 0)
            sourceComponent: controls.stacked ? null : controls.searchField
        }
        Item { width: trailingRow.width > 0 ? 12 : 0; height: 1 }
        Row {
            id: trailingRow
            spacing: 8
            Repeater {
                model: controls.stacked ? [] : controls.trailingControls
                Loader { sourceComponent: modelData }
            }
        }
    }

    Loader {
        id: bottomLoader
        y: (controls.stacked ? columnForm.height + 8 : rowForm.height + 7)
        width: parent.width
        sourceComponent: controls.bottomElement
    }
}
