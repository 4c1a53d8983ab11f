import QtQuick
import Melodeck.Components

// The song picker's list while its first page loads: five still placeholder rows.
SkeletonAnimation {
    objectName: "addSongsSkeleton"
    width: parent ? parent.width : 0
    height: 5 * 72
    Column {
        width: parent.width
        spacing: 8
        Repeater {
            model: 5
            SkeletonBox { width: parent.width; height: 64; radius: 14 }
        }
    }
}
