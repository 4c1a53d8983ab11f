import QtQuick
import Melodeck.Theme

// The full-width card of the copy review, with the given border (and tint) or a neutral one.
Rectangle {
    id: card

    property var borderColor: undefined
    property var tint: undefined
    property real padding: 14
    default property alias content: inner.data

    implicitHeight: inner.childrenRect.height + 2 * padding
    radius: 16
    color: tint !== undefined ? tint : AppTheme.card
    border.width: 1
    border.color: AppTheme.withOpacity(borderColor !== undefined ? borderColor : AppTheme.outline, 0.5)

    Item {
        id: inner
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        height: childrenRect.height
    }
}
