import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// An action pill of a starter panel, prominent (accent border and tint) or plain.
T.AbstractButton {
    id: button

    property var starterAction: ({})
    property bool prominent: false

    leftPadding: prominent ? 18 : 14
    rightPadding: leftPadding
    topPadding: prominent ? 13 : 10
    bottomPadding: topPadding
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding
    onClicked: if (starterAction.handler) starterAction.handler()

    background: Rectangle {
        radius: height / 2
        color: button.prominent ? Qt.rgba(1, 1, 1, 0.075) : Qt.rgba(1, 1, 1, 0.055)
        border.width: button.prominent ? 1 : 0
        border.color: AppTheme.withOpacity(Accent.primary, 0.28)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: button.prominent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: AppTheme.withOpacity(Accent.primary, 0.18) }
                GradientStop { position: 1; color: AppTheme.withOpacity(Accent.secondary, 0.08) }
            }
        }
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
            spacing: button.prominent ? 10 : 8
            AppIcon {
                glyph: button.starterAction.icon || 0
                size: button.prominent ? 18 : 16
                color: button.prominent ? "#F0F0FF" : "#B0B0CC"
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                text: button.starterAction.label || ""
                textStyle: AppTextStyles.with(button.prominent ? AppTextStyles.labelMedium : AppTextStyles.labelSmall,
                                              { weight: 900 })
                color: button.prominent ? "#F0F0FF" : "#B0B0CC"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
