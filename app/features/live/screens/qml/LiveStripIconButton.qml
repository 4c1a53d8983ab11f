import QtQuick
import QtQuick.Controls.Basic as Basic
import Melodeck.Components
import Melodeck.Live
import Melodeck.Theme

// A button of the live bar's strip: a pill with icon and label, or a framed icon button,
// with an optional red count at its top right corner ("9+" from 10 on).
Item {
    id: strip

    property int icon: 0
    property var handler: null
    property string semanticLabel
    property string label
    property int badgeCount: 0
    property var iconColor: undefined
    property var labelColor: undefined
    property bool disabled: false
    property var borderColor: undefined

    readonly property bool enabledByRule: !disabled && handler !== null && handler !== undefined
    readonly property color shownIconColor: iconColor !== undefined ? iconColor : AppTheme.textPrimary
    readonly property bool hasLabel: label.length > 0
    readonly property string countText: LiveControls.countText(badgeCount)

    implicitWidth: hasLabel ? pill.implicitWidth : 40
    implicitHeight: 40
    opacity: enabledByRule ? 1 : 0.3
    Behavior on opacity { NumberAnimation { duration: Motion.ms(160) } }

    Basic.AbstractButton {
        id: pill
        visible: strip.hasLabel
        anchors.fill: parent
        implicitWidth: content.implicitWidth + 28
        enabled: strip.enabledByRule
        hoverEnabled: true
        onClicked: strip.handler()
        Accessible.role: Accessible.Button
        Accessible.name: strip.label
        background: Rectangle {
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.06)
            border.width: strip.borderColor !== undefined ? 1 : 0
            border.color: strip.borderColor !== undefined ? strip.borderColor : "transparent"
            Behavior on color { ColorAnimation { duration: Motion.ms(160) } }
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: AppTheme.overlayColor(pill.down, pill.hovered, pill.visualFocus)
            }
        }
        contentItem: Item {
            Row {
                id: content
                anchors.centerIn: parent
                spacing: 8
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: strip.icon
                    size: 18
                    color: strip.shownIconColor
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: strip.label
                    textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 700 })
                    color: strip.labelColor !== undefined ? strip.labelColor : strip.shownIconColor
                    maximumLineCount: 1
                }
            }
        }
    }

    AppIconButton {
        visible: !strip.hasLabel
        anchors.fill: parent
        iconGlyph: strip.icon
        iconColor: strip.shownIconColor
        borderColor: strip.borderColor
        disabledOpacity: 1
        handler: strip.enabledByRule ? strip.handler : null
        Accessible.name: strip.semanticLabel
        Accessible.ignored: strip.semanticLabel.length === 0
    }

    Rectangle {
        objectName: "liveStripCount"
        visible: strip.countText.length > 0
        x: parent.width - width / 2 - 2
        y: -height / 2 + 2
        width: Math.max(height, countLabel.implicitWidth + 8)
        height: 18
        radius: height / 2
        color: AppTheme.liveRed
        AppText {
            id: countLabel
            anchors.centerIn: parent
            text: strip.countText
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
            color: "white"
        }
    }
}
