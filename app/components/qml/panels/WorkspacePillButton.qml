import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// The 44 px pill action of workspace headers: the icon (or `leading`) and the label.
// Without a handler it takes no taps.
T.AbstractButton {
    id: button

    property string label
    property int iconGlyph: 0
    property Component leading: null
    property var handler: null
    property color backgroundColor: Qt.rgba(1, 1, 1, 0.055)
    property color borderColor: Qt.rgba(1, 1, 1, 0.09)
    property color foregroundColor: "#F0F0FF"
    property color tintColor: Accent.primary

    enabled: handler !== null && handler !== undefined
    leftPadding: 16
    rightPadding: 16
    implicitHeight: 44
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: height / 2
        color: button.backgroundColor
        border.width: 1
        border.color: button.borderColor
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.enabled && button.down ? AppTheme.withOpacity(button.tintColor, 0.1) : "transparent"
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            Loader {
                active: button.leading !== null
                visible: active
                sourceComponent: button.leading
                anchors.verticalCenter: parent.verticalCenter
            }
            AppIcon {
                visible: button.leading === null
                glyph: button.iconGlyph
                size: 17
                color: button.foregroundColor
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                text: button.label
                textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 800 })
                color: button.foregroundColor
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
