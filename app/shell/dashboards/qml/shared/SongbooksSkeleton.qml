import QtQuick
import Melodeck.Components
import Melodeck.Dashboards

// The songbooks' placeholder: three cards on a phone's width, seven wider.
ResponsiveBuilder {
    id: skeleton
    objectName: "songbooksSkeleton"

    property real sideInset: 20

    mobile: Component { SongbooksSkeletonRail { count: 3; sideInset: skeleton.sideInset } }
    tablet: Component { SongbooksSkeletonRail { count: 7; sideInset: skeleton.sideInset } }
    desktop: Component { SongbooksSkeletonRail { count: 7; sideInset: skeleton.sideInset } }
}
