import QtQuick
import Melodeck.Components

// `count` shimmering placeholder cards, 154 px high, 10 px apart.
SkeletonAnimation {
    id: skeleton

    property int count: 5

    objectName: "notificationCardsSkeleton"
    duration: 1800
    implicitHeight: count * 154 + Math.max(0, count - 1) * 10

    Column {
        width: parent.width
        spacing: 10
        Repeater {
            model: skeleton.count
            SkeletonBox {
                width: skeleton.width
                height: 154
                radius: 14
            }
        }
    }
}
