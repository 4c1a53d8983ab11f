import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// One option of a selection menu: an icon box, the label and the round checkbox.
// Option: { value, icon, label, leading, labelStyle, checkboxColor, labelFor(selection),
// isSelected(selection), valueFor(selection) }.
T.AbstractButton {
    id: card

    property var option: ({})
    property bool selected: false
    property string labelText
    property var pressHandler: null

    width: parent ? parent.width : 280
    height: 40
    onClicked: if (pressHandler) pressHandler()

    background: Rectangle {
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.035)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: card.down ? AppTheme.withOpacity("#6C63FF", 0.12)
                   : card.hovered || card.visualFocus ? AppTheme.withOpacity("#6C63FF", 0.06) : "transparent"
            Behavior on color { ColorAnimation { duration: Motion.ms(200) } }
        }
    }
    contentItem: Item {
        Row {
            x: 7
            width: parent.width - 15
            anchors.verticalCenter: parent.verticalCenter
            spacing: 9
            Rectangle {
                width: 28
                height: 28
                radius: 8
                color: AppTheme.withOpacity("#F0F0FF", 0.08)
                border.width: 1
                border.color: AppTheme.withOpacity("#F0F0FF", 0.08)
                anchors.verticalCenter: parent.verticalCenter
                AppIcon {
                    anchors.centerIn: parent
                    visible: !card.option.leading
                    glyph: card.option.icon || 0
                    size: 16
                    color: "#F0F0FF"
                }
                Loader { anchors.centerIn: parent; active: !!card.option.leading; sourceComponent: card.option.leading || null }
            }
            AppText {
                width: parent.width - 28 - 9 - 8 - 20 - 9
                text: card.labelText
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(AppTextStyles.labelLarge,
                                              Object.assign({ size: 13, weight: 600, letterSpacing: 0 },
                                                            card.option.labelStyle || {}, { color: "#F0F0FF" }))
                color: "#F0F0FF"
                anchors.verticalCenter: parent.verticalCenter
            }
            AppSelectionCheckbox {
                selected: card.selected
                checkColor: card.option.checkboxColor
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
