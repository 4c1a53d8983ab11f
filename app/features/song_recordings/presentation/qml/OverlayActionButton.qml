import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A text button with an 18 px icon before its label: red when destructive, violet otherwise;
// without a handler it is disabled.
T.AbstractButton {
    id: button

    property int glyph: 0
    property string label: ""
    property var handler: null
    property bool isDestructive: false
    readonly property color tint: isDestructive ? "#FF5555" : "#6C63FF"

    enabled: handler !== null && handler !== undefined
    opacity: enabled ? 1 : 0.45
    leftPadding: 10
    rightPadding: 10
    topPadding: 8
    bottomPadding: 8
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: 10
        color: AppTheme.overlayColor(button.down, button.hovered, button.visualFocus)
    }
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            spacing: 6
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: button.glyph
                size: 18
                color: button.tint
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 700 })
                color: button.tint
                text: button.label
            }
        }
    }
}
