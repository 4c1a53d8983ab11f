import QtQuick
import Melodeck.Components
import Melodeck.Platform
import Melodeck.Dashboards

// The recent songs' placeholder: a rail of song rows, two to a column, its columns as wide
// as the rail's.
Item {
    id: skeleton
    objectName: "recentSongsSkeleton"

    property real sideInset: 20
    property real windowWidth: 390

    readonly property real columnWidth: HomeMetrics.recentSongsColumnWidth(width, windowWidth)
    readonly property real tileHeight: HomeMetrics.recentSongTileHeight(AccessibilitySettings.textScaleFactor)

    implicitHeight: 2 * tileHeight + 10
    clip: true

    SkeletonAnimation {
        x: skeleton.sideInset
        width: skeleton.width - skeleton.sideInset
        height: skeleton.height
        Row {
            spacing: 14
            Repeater {
                model: 3
                Column {
                    spacing: 10
                    Repeater {
                        model: 2
                        SkeletonBox { width: skeleton.columnWidth; height: skeleton.tileHeight; radius: 16 }
                    }
                }
            }
        }
    }
}
