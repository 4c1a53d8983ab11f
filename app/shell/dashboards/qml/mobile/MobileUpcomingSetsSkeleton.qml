import QtQuick
import Melodeck.Components

// The showcase's placeholder: the hero, a short bar for the runway header and three tiles
// in a row that does not scroll.
SkeletonAnimation {
    objectName: "mobileUpcomingSetsSkeleton"
    implicitHeight: 176 + 14 + 18 + 14 + 92
    clip: true
    SkeletonBox { width: parent.width; height: 176; radius: 24 }
    SkeletonBox { y: 190; width: 140; height: 18; radius: 9 }
    Row {
        y: 222
        spacing: 10
        Repeater {
            model: 3
            SkeletonBox { width: 188; height: 92; radius: 18 }
        }
    }
}
