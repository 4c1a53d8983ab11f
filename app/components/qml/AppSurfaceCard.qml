import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme

// The standard tappable card: the theme's card colour with a faint outline, or a
// selected tint of the accent.
T.AbstractButton {
    id: card

    property real radius: 16
    property var borderColor: undefined
    property var fillColor: undefined
    property var handler: null
    property bool selected: false
    property bool emphasizeSelectedBorder: false
    property real margin: 4
    default property alias content: inner.data

    hoverEnabled: handler !== null && handler !== undefined
    padding: 16
    topInset: margin
    bottomInset: margin
    topPadding: padding + margin
    bottomPadding: padding + margin
    implicitWidth: inner.childrenRect.width + leftPadding + rightPadding
    implicitHeight: inner.childrenRect.height + topPadding + bottomPadding
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: card.radius
        color: card.selected ? AppTheme.withOpacity(Accent.primary, 0.12)
                             : card.fillColor !== undefined ? card.fillColor : AppTheme.card
        border.width: card.selected ? 1.5 : 1
        border.color: card.selected && card.emphasizeSelectedBorder
                      ? AppTheme.withOpacity(Accent.primary, 0.58)
                      : AppTheme.withOpacity(card.borderColor !== undefined ? card.borderColor
                                                                            : AppTheme.outline, 0.5)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: card.handler ? AppTheme.overlayColor(card.down, card.hovered, card.visualFocus)
                               : "transparent"
        }
    }
    contentItem: Item { id: inner }
}
