import QtQuick
import Melodeck.Dashboards

// The sets after the next one in a framed box: the runway header, then one tile each, of
// equal width and the tallest one's height.
Rectangle {
    id: runway
    objectName: "homeRunway"

    property var sets: []
    property var views: ({})
    property var viewAll: null
    property var openSet: null

    implicitHeight: column.implicitHeight + 32
    radius: 22
    color: Qt.rgba(1, 1, 1, 0.035)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.07)

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14
        HomeRunwayHeader { width: parent.width; viewAll: runway.viewAll }
        Row {
            id: tiles
            width: parent.width
            spacing: 12
            readonly property real tileWidth: (width - (runway.sets.length - 1) * spacing) / Math.max(1, runway.sets.length)
            Repeater {
                model: runway.sets
                HomeRunwaySetTile {
                    required property var modelData
                    width: tiles.tileWidth
                    setlist: modelData
                    views: runway.views
                    tapHandler: () => { if (runway.openSet) runway.openSet(modelData.record) }
                }
            }
        }
    }
}
