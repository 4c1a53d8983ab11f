import QtQuick
import Melodeck.Dashboards

// The recently opened songs in columns of two, one row that scrolls sideways, 14 between
// columns, all as tall as the tallest.
Flickable {
    id: rail
    objectName: "recentSongsRail"

    property var songs: []
    property real columnWidth: 390
    property real sideInset: 20
    property var openHandler: null

    readonly property var columns: HomeMetrics.pairs(songs)

    implicitHeight: row.height
    contentWidth: row.width + 2 * sideInset
    contentHeight: row.height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    clip: true

    Row {
        id: row
        x: rail.sideInset
        spacing: 14
        Repeater {
            model: rail.columns
            JumpBackInColumn {
                required property var modelData
                width: rail.columnWidth
                songs: modelData
                openHandler: rail.openHandler
            }
        }
    }
}
