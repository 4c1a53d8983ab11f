import QtQuick
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Theme

// The library's tray of actions on the selection with the number of selected items.
Rectangle {
    id: tray

    property int count: 0
    // [{ icon, label, handler (null: not now), destructive }]
    property var actions: []

    objectName: "workspaceSelectionActionTray"
    implicitWidth: row.implicitWidth + 12
    height: 48
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.06)
    border.color: Qt.rgba(1, 1, 1, 0.09)

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: 6
        spacing: 6
        Repeater {
            model: tray.actions
            delegate: WorkspaceSelectionButton {
                required property var modelData
                // A delegate leaving with its dialog has no parent any more.
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                iconGlyph: modelData.icon
                label: modelData.label
                handler: modelData.handler
            }
        }
        SelectionCountBadge {
            objectName: "selectionTrayCount"
            anchors.verticalCenter: parent.verticalCenter
            count: tray.count
        }
    }
}
