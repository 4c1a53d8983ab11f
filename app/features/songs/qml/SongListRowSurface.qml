import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// The song card look around any content: an accent stripe on the left edge, a faint fill
// (the accent's tint when selected), a thin border and tap feedback. Taps and long presses
// only run the caller's handlers.
T.AbstractButton {
    id: surface

    default property alias content: holder.data
    property var tapHandler: null
    property var longPressHandler: null
    property bool isSelected: false
    property real minHeight: 0
    property real horizontalInset: 16
    property real verticalInset: 12
    property real bottomMargin: 10
    // Used by the song tile; the row surface itself keeps the faint white.
    property var fillColor: undefined
    property var edgeColor: undefined

    readonly property color pageColor: "#0D0D1A"
    readonly property real contentWidth: width - 2 * horizontalInset
    readonly property real contentHeight: card.height - 2 * verticalInset
    readonly property Item contentHolder: holder

    // The content's own height, not its place: content centred in the card must not feed
    // the card's height back.
    readonly property real contentImplicitHeight: {
        let height = 0
        for (let i = 0; i < holder.children.length; ++i)
            height = Math.max(height, holder.children[i].implicitHeight)
        return height
    }

    implicitWidth: holder.childrenRect.width + 2 * horizontalInset
    implicitHeight: Math.max(minHeight, contentImplicitHeight + 2 * verticalInset) + bottomMargin
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    onClicked: if (tapHandler) tapHandler()
    onPressAndHold: if (longPressHandler) longPressHandler()

    background: Item {
        Rectangle {
            id: card
            width: surface.width
            height: surface.height - surface.bottomMargin
            radius: 16
            gradient: Gradient {
                GradientStop { position: 0; color: Accent.primary }
                GradientStop { position: 1; color: Accent.secondary }
            }
            Rectangle {
                x: 3
                width: parent.width - 3
                height: parent.height
                radius: parent.radius
                color: surface.isSelected ? AppTheme.lerp(surface.pageColor, Accent.primary, 0.12)
                     : surface.fillColor !== undefined ? surface.fillColor
                     : AppTheme.lerp(surface.pageColor, "white", 0.055)
            }
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: AppTheme.overlayColor(surface.down, surface.hovered, surface.visualFocus)
                border.width: surface.isSelected ? 1.5 : 1
                border.color: surface.isSelected ? AppTheme.withOpacity(Accent.primary, 0.58)
                            : surface.edgeColor !== undefined ? surface.edgeColor
                            : Qt.rgba(1, 1, 1, 0.07)
            }
        }
    }
    contentItem: Item {
        Item {
            id: holder
            x: surface.horizontalInset - surface.leftPadding
            y: surface.verticalInset - surface.topPadding
            width: surface.contentWidth
            height: surface.contentHeight
        }
    }
}
