import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// The gradient button of a starter panel's main action, with black or white content by
// the accent's contrast.
T.AbstractButton {
    id: button

    property var starterAction: ({})

    leftPadding: 20
    rightPadding: 20
    topPadding: 13
    bottomPadding: 13
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding
    onClicked: if (starterAction.handler) starterAction.handler()

    background: Item {
        SoftShadow {
            anchors.fill: parent
            color: AppTheme.withOpacity(Accent.primary, 0.22)
            radius: height / 2
            offsetY: 8
            blur: 16
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.14)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Accent.primary }
                GradientStop { position: 1; color: Accent.secondary }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: AppTheme.overlayColor(button.down, button.hovered, button.visualFocus)
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 9
            AppIcon { glyph: button.starterAction.icon || 0; size: 18; color: Accent.contrast; anchors.verticalCenter: parent.verticalCenter }
            AppText {
                text: button.starterAction.label || ""
                textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 900 })
                color: Accent.contrast
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
