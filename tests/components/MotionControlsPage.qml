import QtQuick
import Melodeck.Components

// An AnimatedItemWrap of 100 × 40 boxes keyed by letter, and a reorder handle, for the
// tests of the motion controls.
Item {
    width: 600
    height: 200
    property var keys: ["a", "b", "c"]
    property var rowKeys: ["r1", "r2", "r3"]
    property bool handleEnabled: true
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
}
