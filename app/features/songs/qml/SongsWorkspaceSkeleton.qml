import QtQuick
import Melodeck.Components

// Four row-sized placeholders under the shimmer while the first page loads.
SkeletonAnimation {
    objectName: "songsWorkspaceSkeleton"
    Column {
        width: parent.width
        spacing: 10
        Repeater {
            model: 4
            SkeletonBox {
                width: parent.width
                height: 74
                radius: 16
            }
        }
    }
}
