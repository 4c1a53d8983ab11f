import QtQuick
import Melodeck.Components

// An AnimatedItemWrap of 100 × 40 boxes keyed by letter, an animated list, a reorder
// handle, a chip in a rail and a text field, for the tests of the motion controls.
Item {
    width: 600
    height: 300
    property var keys: ["a", "b", "c"]
    property var rowKeys: ["r1", "r2", "r3"]
    property bool handleEnabled: true
    // The chip's handler waits for the test: finishTap(true) resolves it, (false) rejects it.
    property var finishTap: null
    function finish(ok) { finishTap(ok) }
    property var dragLog: []

    AnimatedItemWrap {
        objectName: "wrap"
        width: 600
        spacing: 10
        items: parent.keys
        delegate: Rectangle {
            property var modelData
            objectName: "box-" + modelData
            width: 100
            height: 40
            color: "teal"
        }
    }

    AdaptiveReorderDragStartListener {
        objectName: "handle"
        y: 120
        index: 3
        enabled: parent.handleEnabled
        onDragStarted: (index, position) => parent.dragLog = parent.dragLog.concat(["start " + index])
        onDragMoved: position => parent.dragLog = parent.dragLog.concat(["move"])
        onDragEnded: parent.dragLog = parent.dragLog.concat(["end"])
        Rectangle { width: 40; height: 40; color: "grey" }
    }

    AnimatedItemList {
        objectName: "list"
        x: 300
        y: 0
        width: 200
        height: 200
        duration: 320
        rowSpacing: 10
        items: parent.rowKeys.map(key => ({ id: key }))
        rowDelegate: Rectangle {
            property var modelData
            property int index
            objectName: "row-" + modelData.id
            width: 100
            height: 40
            color: "orange"
        }
    }

    Flickable {
        objectName: "chipRail"
        y: 200
        width: 200
        height: 50
        contentWidth: 1000
        contentHeight: 50
        AppFilterChip {
            objectName: "farChip"
            x: 700
            label: "Key"
            ensureVisibleOnTap: true
            handler: () => new Promise((resolve, reject) => {
                parent.parent.parent.finishTap = ok => ok ? resolve() : reject("failed")
            })
        }
    }
    AppTextField {
        objectName: "field"
        x: 300
        y: 220
        width: 200
        unfocusOnTapOutside: true
    }
}
