import QtQuick

// The drag handle of a row in a reorderable list. While enabled, a press on it starts
// dragging row `index` at once, with no long press: `dragStarted(index, scenePosition)`,
// then `dragMoved(scenePosition)` and `dragEnded()`; the list beneath does not take the
// gesture over. Disabled, it is inert for reordering.
Item {
    id: listener

    property int index: 0
    default property alias content: holder.data

    signal dragStarted(int index, point scenePosition)
    signal dragMoved(point scenePosition)
    signal dragEnded()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        cursorShape: listener.enabled ? Qt.SizeVerCursor : Qt.ArrowCursor
        onPressed: mouse => listener.dragStarted(listener.index, mapToItem(null, mouse.x, mouse.y))
        onPositionChanged: mouse => listener.dragMoved(mapToItem(null, mouse.x, mouse.y))
        onReleased: listener.dragEnded()
        onCanceled: listener.dragEnded()
    }
}
