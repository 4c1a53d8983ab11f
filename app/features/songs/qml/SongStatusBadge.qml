import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A pill tinted with its colour; with a handler it takes its own taps (not the row's).
T.AbstractButton {
    id: badge

    property string label
    property color tint: "#FFB649"
    property var handler: null

    enabled: handler !== null
    hoverEnabled: enabled
    leftPadding: 8
    rightPadding: 8
    topPadding: 2
    bottomPadding: 2
    implicitWidth: text.implicitWidth + leftPadding + rightPadding
    implicitHeight: text.implicitHeight + topPadding + bottomPadding
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: height / 2
        color: AppTheme.withOpacity(badge.tint, badge.down ? 0.26 : badge.hovered ? 0.2 : 0.14)
        border.width: 1
        border.color: AppTheme.withOpacity(badge.tint, 0.3)
    }
    contentItem: AppText {
        id: text
        text: badge.label
        textStyle: AppTextStyles.with(AppTextStyles.metadata(badge.tint, true), { weight: 800 })
    }
}
