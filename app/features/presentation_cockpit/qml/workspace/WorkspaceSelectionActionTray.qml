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
        Rectangle {
            objectName: "selectionTrayCount"
            anchors.verticalCenter: parent.verticalCenter
            width: countText.implicitWidth + 20
            height: countText.implicitHeight + 12
            radius: height / 2
            color: tray.count < 1 ? Qt.rgba(1, 1, 1, 0.05) : Qt.rgba(0.424, 0.388, 1, 0.18)
            Behavior on color { ColorAnimation { duration: Motion.ms(180) } }
            AppText {
                id: countText
                anchors.centerIn: parent
                text: tray.count
                textStyle: AppTextStyles.with(AppTextStyles.metadata(tray.count < 1 ? "#8585A5" : "#F0F0FF"), { weight: 900 })
            }
        }
    }
}
