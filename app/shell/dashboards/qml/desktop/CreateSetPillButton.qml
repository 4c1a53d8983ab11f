import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization

// A fully rounded pill on the accent's gradient with its label in upper case.
T.AbstractButton {
    id: pill
    objectName: "createSetPillButton"

    property string label
    property var handler: null

    leftPadding: 16
    rightPadding: 16
    topPadding: 9
    bottomPadding: 9
    hoverEnabled: true
    implicitWidth: text.implicitWidth + leftPadding + rightPadding
    implicitHeight: text.implicitHeight + topPadding + bottomPadding
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Accent.primary }
            GradientStop { position: 1; color: Accent.secondary }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(pill.down, pill.hovered, pill.visualFocus)
        }
    }
    contentItem: AppText {
        id: text
        text: Tr.upper(pill.label)
        textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 800, letterSpacing: 0.8 })
        color: Accent.contrast
    }
}
