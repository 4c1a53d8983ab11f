import QtQuick
import Melodeck.Components
import Melodeck.Dashboards

// The upcoming sets' placeholder: the showcase's own below 600, wider a rail of set-card
// placeholders, two to a column.
Item {
    id: skeleton
    objectName: "setsSkeleton"

    property real sideInset: 20
    property real windowWidth: 390

    readonly property bool narrow: width < 600

    implicitHeight: narrow ? showcase.implicitHeight : 2 * 94 + 10

    MobileUpcomingSetsSkeleton {
        id: showcase
        visible: skeleton.narrow
        x: skeleton.sideInset
        width: skeleton.width - 2 * skeleton.sideInset
    }
    SkeletonAnimation {
        visible: !skeleton.narrow
        x: skeleton.sideInset
        width: skeleton.width - skeleton.sideInset
        height: skeleton.implicitHeight
        clip: true
        Row {
            spacing: 14
            Repeater {
                model: 3
                Column {
                    spacing: 10
                    Repeater {
                        model: 2
                        SkeletonBox {
                            width: HomeMetrics.setsRailColumnWidth(skeleton.width, skeleton.windowWidth)
                            height: 94
                            radius: 16
                        }
                    }
                }
            }
        }
    }
}
