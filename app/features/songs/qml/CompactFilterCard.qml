import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// One choice of the filters popover: its icon in a small tile, the label and a round tick.
// A card that is not enabled is dimmed, shows a muted tick and ignores taps.
T.AbstractButton {
    id: card

    property int iconGlyph: 0
    property string label
    property bool selected: false
    property var handler: null

    hoverEnabled: true
    implicitWidth: 160
    implicitHeight: 44
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: 12
        color: card.selected && card.enabled ? AppTheme.withOpacity("#6C63FF", 0.14) : Qt.rgba(1, 1, 1, 0.04)
        border.width: 1
        border.color: card.selected && card.enabled ? AppTheme.withOpacity("#6C63FF", 0.45) : Qt.rgba(1, 1, 1, 0.08)
        Behavior on color { ColorAnimation { duration: Motion.ms(150) } }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(card.down, card.hovered, card.visualFocus)
        }
    }
    contentItem: Item {
        Rectangle {
            id: tile
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.06)
            opacity: card.enabled ? 1 : 0.5
            AppIcon {
                anchors.centerIn: parent
                glyph: card.iconGlyph
                size: 15
                color: "#F0F0FF"
            }
        }
        AppText {
            objectName: "filterCardLabel"
            anchors.left: tile.right
            anchors.leftMargin: 10
            anchors.right: tick.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            opacity: card.enabled ? 1 : 0.5
            text: card.label
            textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 600 })
            color: "#F0F0FF"
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppSelectionCheckbox {
            id: tick
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            selected: card.selected
            muted: !card.enabled
        }
    }
}
