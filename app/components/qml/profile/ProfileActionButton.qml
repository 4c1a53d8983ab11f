import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A full-width secondary button of the profile pages; the destructive form draws its label
// and border in red over a faint red fill. Without a handler it is disabled.
T.AbstractButton {
    id: button

    property int iconGlyph: 0
    property string label
    property var handler: null
    property bool destructive: false

    readonly property color tint: destructive ? "#FF5555" : AppTheme.textPrimary

    enabled: handler !== null && handler !== undefined
    opacity: enabled ? 1 : 0.45
    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth + 32
    implicitHeight: 48
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: 14
        color: button.destructive ? AppTheme.withOpacity("#FF5555", 0.08) : Qt.rgba(1, 1, 1, 0.05)
        border.width: 1
        border.color: button.destructive ? AppTheme.withOpacity("#FF5555", 0.45) : Qt.rgba(1, 1, 1, 0.1)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(button.down, button.hovered, button.visualFocus)
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            AppIcon {
                visible: button.iconGlyph !== 0
                anchors.verticalCenter: parent.verticalCenter
                glyph: button.iconGlyph
                size: 18
                color: button.tint
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: button.label
                textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 700 })
                color: button.tint
            }
        }
    }
}
