import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme

// A sign-in provider's button: its logo and name in a dark rounded field.
T.Button {
    id: control

    property string label
    property url assetPath
    property bool monochrome: false
    property var onPressedHandler: null
    property bool isLoading: false

    enabled: onPressedHandler !== null && !isLoading
    opacity: enabled ? 1 : 0.3
    implicitHeight: 48
    implicitWidth: row.implicitWidth + 48
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: label
    onClicked: if (enabled && onPressedHandler) onPressedHandler()

    background: Rectangle {
        radius: 12
        color: control.down ? "#20202E" : control.hovered ? "#1B1B28" : "#161622"
        border.width: 1
        border.color: control.visualFocus ? Accent.primary : Qt.rgba(1, 1, 1, 0.1)
    }

    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 12
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: control.assetPath
                width: 24
                height: 24
                sourceSize.width: 48
                sourceSize.height: 48
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: control.label
                textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { size: 14, weight: 500, color: "#FFFFFF" })
                fontSizeMode: Text.HorizontalFit
            }
        }
    }
}
