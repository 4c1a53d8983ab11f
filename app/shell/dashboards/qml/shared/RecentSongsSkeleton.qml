import QtQuick
import Melodeck.Components
import Melodeck.Platform
import Melodeck.Dashboards

// The recent songs' placeholder: a rail of song rows, two to a column, as the rail will
// hold them: 4 on a phone and 8 wider, the last column alone when the count is odd. It
// scrolls sideways as the rail does.
Flickable {
    id: skeleton
    objectName: "recentSongsSkeleton"

    property real sideInset: 20
    property real windowWidth: 390

    readonly property int tileCount: HomeMetrics.recentSongsSkeletonTileCount(width)
    readonly property real columnWidth: HomeMetrics.recentSongsColumnWidth(width, windowWidth)
    readonly property real tileHeight: HomeMetrics.recentSongTileHeight(AccessibilitySettings.textScaleFactor)

    implicitHeight: 2 * tileHeight + 10
    contentWidth: shimmer.width + 2 * sideInset
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    clip: true
    // The software renderer draws a shape lying wholly outside its clip without the clip;
    // a layer as large as the rail keeps the columns out of view from painting elsewhere.
    layer.enabled: GraphicsInfo.api === GraphicsInfo.Software

    SkeletonAnimation {
        id: shimmer
        x: skeleton.sideInset
        width: row.width
        height: skeleton.height
        Row {
            id: row
            spacing: 14
            Repeater {
                model: Math.ceil(skeleton.tileCount / 2)
                Column {
                    required property int index
                    spacing: 10
                    Repeater {
                        model: Math.min(2, skeleton.tileCount - 2 * parent.index)
                        SkeletonBox {
                            objectName: "recentSongsSkeletonTile"
                            width: skeleton.columnWidth
                            height: skeleton.tileHeight
                            radius: 12
                        }
                    }
                }
            }
        }
    }
}
