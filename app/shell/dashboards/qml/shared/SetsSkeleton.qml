import QtQuick
import Melodeck.Components
import Melodeck.Dashboards

// The upcoming sets' placeholder: the showcase's own below 600, wider a rail of three
// set-card placeholders, two boxes to a card, that scrolls sideways.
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
    // The rail scrolls sideways as the sets' rail does.
    Flickable {
        id: rail
        objectName: "setsSkeletonRail"
        visible: !skeleton.narrow
        width: skeleton.width
        height: skeleton.implicitHeight
        contentWidth: shimmer.width + 2 * skeleton.sideInset
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: visible && contentWidth > width
        clip: true
        SkeletonAnimation {
            id: shimmer
            x: skeleton.sideInset
            width: cards.width
            height: rail.height
            Row {
                id: cards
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
}
