import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A card-form menu row (card menus and the action sheet): an icon box or the caller's
// `leading`, the label with an optional description, and an optional `trailing` control.
T.AbstractButton {
    id: card

    property var item: ({})
    property color feedbackColor: "#6C63FF"
    property var selectHandler: null

    readonly property bool itemEnabled: item.enabled !== false
    readonly property bool hasDescription: !!item.description
    readonly property color textColor: item.destructive ? "#FF5555"
                                       : itemEnabled ? "#F0F0FF" : AppTheme.withOpacity("#8585A5", 0.72)
    readonly property color feedback: item.destructive ? "#FF5555" : feedbackColor

    // An entry may name its row, for finding it in the window.
    objectName: item.objectName || ""
    width: parent ? parent.width : 244
    implicitHeight: Math.max(40, content.implicitHeight + (hasDescription ? 20 : 10))
    opacity: itemEnabled ? 1 : 0.3
    hoverEnabled: !item.readOnly
    onClicked: {
        if (item.readOnly)
            return
        if (itemEnabled) {
            if (selectHandler)
                selectHandler(item.value)
        } else if (item.disabledTapHandler) {
            item.disabledTapHandler()
        }
    }

    background: Rectangle {
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.035)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: card.item.readOnly ? "transparent"
                   : card.down ? AppTheme.withOpacity(card.feedback, 0.12)
                   : card.hovered || card.visualFocus ? AppTheme.withOpacity(card.feedback, 0.06)
                   : "transparent"
            Behavior on color { ColorAnimation { duration: Motion.ms(200) } }
        }
    }
    contentItem: Item {
        Row {
            id: content
            x: 7
            width: parent.width - 15
            anchors.verticalCenter: parent.verticalCenter
            spacing: 9
            Loader {
                id: leading
                active: card.item.showLeading !== false
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: card.item.leading ? card.item.leading : iconBox
            }
            Column {
                width: content.width - (leading.active ? leading.width + 9 : 0)
                       - (trailing.active ? trailing.width + 8 : 0)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                AppText {
                    width: parent.width
                    text: card.item.label || ""
                    wrapMode: card.hasDescription ? Text.Wrap : Text.NoWrap
                    elide: card.hasDescription ? Text.ElideNone : Text.ElideRight
                    textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { size: 13, weight: 600, letterSpacing: 0 })
                    color: card.textColor
                }
                AppText {
                    visible: card.hasDescription
                    width: parent.width
                    text: card.item.description || ""
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.bodySmall
                    color: "#B0B0CC"
                }
            }
            Loader {
                id: trailing
                active: !!card.item.trailing
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: card.item.trailing || null
            }
        }
    }
    Component {
        id: iconBox
        Rectangle {
            width: 28
            height: 28
            radius: 8
            color: AppTheme.withOpacity("#F0F0FF", 0.08)
            border.width: 1
            border.color: AppTheme.withOpacity("#F0F0FF", 0.08)
            AppIcon { anchors.centerIn: parent; glyph: card.item.icon || 0; size: 16; color: card.textColor }
        }
    }
}
