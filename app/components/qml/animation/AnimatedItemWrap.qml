import QtQuick
import Melodeck.Components

// A wrapping flow of keyed children that animates each child in and keeps a removed child
// (moved to the end of the flow) until its exit has ended. `items`: [{ key, ... }] or plain
// keys; `delegate` builds a child that declares `property var modelData`. A child given back before
// its exit ends grows again from where it was, in its place.
Item {
    id: wrap

    property var items: []
    property Component delegate: null
    property real spacing: 0
    property real runSpacing: 0

    implicitWidth: flow.naturalWidth
    implicitHeight: flow.contentHeight

    AnimatedWrapModel {
        id: rows
        items: wrap.items
        onItemsChanged: Qt.callLater(flow.place) // rows may have moved
    }

    Item {
        id: flow
        property real naturalWidth: 0
        property real contentHeight: 0
        width: wrap.width > 0 ? wrap.width : naturalWidth

        // Places the children in runs no wider than the wrap (any width without one).
        function place() {
            const limit = wrap.width > 0 ? wrap.width : Number.POSITIVE_INFINITY
            let x = 0, y = 0, run = 0, widest = 0
            for (let i = 0; i < repeater.count; ++i) {
                const child = repeater.itemAt(i)
                if (!child)
                    continue
                if (x > 0 && x + child.width > limit) {
                    y += run + wrap.runSpacing
                    x = 0
                    run = 0
                }
                child.x = x
                child.y = y
                x += child.width + (child.width > 0 ? wrap.spacing : 0)
                widest = Math.max(widest, x - wrap.spacing)
                run = Math.max(run, child.height)
            }
            naturalWidth = Math.max(0, widest)
            contentHeight = y + run
        }

        Repeater {
            id: repeater
            model: rows
            AnimatedWrapItem {
                id: child
                required property var model
                readonly property var itemKey: model.itemKey
                present: model.present
                onWidthChanged: Qt.callLater(flow.place)
                onHeightChanged: Qt.callLater(flow.place)
                onExitComplete: rows.releaseLater(child.itemKey)
                Component.onCompleted: {
                    if (!wrap.delegate)
                        return
                    const made = wrap.delegate.createObject(child.contentItem,
                                                            { modelData: child.model.modelData })
                    // Bound afterwards, so a kept key shows the new data its item brings.
                    made.modelData = Qt.binding(() => child.model.modelData)
                }
            }
            onItemAdded: Qt.callLater(flow.place)
            onItemRemoved: Qt.callLater(flow.place)
        }
        onWidthChanged: Qt.callLater(place)
    }
}
