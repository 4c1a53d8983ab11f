import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// One permission: its label and a switch; a click on the label toggles it too.
Rectangle {
    id: row

    property string label
    property bool value: false
    property var toggleHandler: null
    property bool accent: false

    width: parent ? parent.width : 300
    height: 48
    radius: 12
    color: accent ? AppTheme.withOpacity(Accent.primary, 0.1) : Qt.rgba(1, 1, 1, 0.03)
    border.width: 1
    border.color: accent ? AppTheme.withOpacity(Accent.primary, 0.35) : Qt.rgba(1, 1, 1, 0.07)

    AppText {
        x: 14
        width: parent.width - 14 - toggle.width - 24
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        elide: Text.ElideRight
        maximumLineCount: 1
        textStyle: AppTextStyles.bodyMedium
        color: AppTheme.textPrimary
    }
    SwitchRowToggleArea { control: toggle }
    AppSwitch {
        id: toggle
        objectName: "permissionSwitch"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        value: row.value
        toggleHandler: row.toggleHandler
    }
}
