import QtQuick

// The selectable rounded frame of the cockpit's tiles; without a tap handler it does not
// react.
Rectangle {
    id: tile

    property bool selected: false
    property var tapHandler: null
    property real padding: 14
    property real horizontalPadding: padding
    property real verticalPadding: padding
    default property alias content: inner.data
    readonly property alias contentWidth: inner.width

    implicitHeight: inner.childrenRect.height + 2 * verticalPadding
    radius: 16
    color: selected ? Qt.rgba(0.424, 0.388, 1, 0.14) : Qt.rgba(1, 1, 1, 0.04)
    border.width: selected ? 1.6 : 1
    border.color: selected ? "#6C63FF" : Qt.rgba(1, 1, 1, 0.08)

    Item {
        id: inner
        x: tile.horizontalPadding
        y: tile.verticalPadding
        width: tile.width - 2 * tile.horizontalPadding
        height: tile.height - 2 * tile.verticalPadding
    }

    TapHandler {
        enabled: tile.tapHandler !== null
        onTapped: tile.tapHandler()
    }
}
