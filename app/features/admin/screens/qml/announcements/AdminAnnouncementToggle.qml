import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A field title with an optional description line under it, and a switch at the end.
Item {
    id: toggle

    property string title
    property string description
    property bool value: false
    property var toggleHandler: null

    implicitHeight: Math.max(texts.implicitHeight, toggleSwitch.implicitHeight)

    Column {
        id: texts
        width: parent.width - toggleSwitch.width - 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        TextFieldFormTitle { width: parent.width; label: toggle.title }
        AppText {
            visible: toggle.description !== ""
            width: parent.width
            text: toggle.description
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.settingsTileDescription
            color: AppTheme.textSecondary
        }
    }
    SwitchRowToggleArea { control: toggleSwitch }
    AppSwitch {
        id: toggleSwitch
        objectName: toggle.objectName + "-switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        value: toggle.value
        toggleHandler: toggle.toggleHandler
    }
}
