import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A compact text (and icon) button, optionally outlined. With `foregroundFeedback` the
// label colour itself reacts instead of a background overlay.
T.Button {
    id: control

    property string label
    property int iconGlyph: 0
    property real iconSize: 16
    property var handler: null
    property color foregroundColor: "#B0B0CC"
    property var backgroundColor: undefined
    property color disabledForegroundColor: Qt.rgba(1, 1, 1, 0.3)
    property real fontSize: 12
    // The label's weight; the role style's when 0.
    property int fontWeight: 0
    property real minimumHeight: 0
    property bool outlined: false
    property var borderColor: undefined
    property bool foregroundFeedback: false

    readonly property color labelColor: foregroundFeedback
        ? ControlMetrics.textButtonForeground(foregroundColor, disabledForegroundColor, enabled,
                                              down, hovered, visualFocus)
        : (enabled ? foregroundColor : disabledForegroundColor)

    enabled: handler !== null && handler !== undefined
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(minimumHeight, content.implicitHeight + topPadding + bottomPadding)
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: height / 2
        color: control.backgroundColor !== undefined ? control.backgroundColor
               : control.outlined ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
        border.width: control.outlined ? 1 : 0
        border.color: control.borderColor !== undefined
                      ? control.borderColor : AppTheme.withOpacity(control.foregroundColor, 0.08)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: !control.foregroundFeedback
            color: AppTheme.withOpacity(control.foregroundColor,
                                        control.down ? 0.1 : control.hovered || control.visualFocus ? 0.08 : 0)
        }
    }

    contentItem: Item {
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8
            AppIcon {
                visible: control.iconGlyph !== 0
                glyph: control.iconGlyph
                size: control.iconSize
                color: control.labelColor
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                textFormat: Text.PlainText
                text: control.label
                textStyle: AppTextStyles.with(AppTextStyles.labelMedium, control.fontWeight > 0
                                              ? { size: control.fontSize, weight: control.fontWeight }
                                              : { size: control.fontSize })
                color: control.labelColor
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
