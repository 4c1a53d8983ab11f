import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme

// The dark tool tip of a control that shows an icon only: its label, above the control, half a
// second after the pointer came to rest on it.
T.ToolTip {
    id: tip

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 6
    delay: 500
    margins: 6
    padding: 0
    leftPadding: 10
    rightPadding: 10
    topPadding: 5
    bottomPadding: 5
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                 | T.Popup.CloseOnReleaseOutsideParent
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)

    contentItem: AppText {
        text: tip.text
        textFormat: Text.PlainText
        textStyle: AppTextStyles.labelSmall
        color: "#F0F0FF"
    }
    background: Rectangle {
        radius: 8
        color: "#27274A"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
}
