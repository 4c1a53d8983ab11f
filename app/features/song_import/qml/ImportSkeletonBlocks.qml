import QtQuick
import Melodeck.Components

// Rounded shimmering placeholders of the given heights, `spacing` apart.
SkeletonAnimation {
    id: skeleton

    property var heights: []
    property real spacing: 10

    implicitHeight: blocks.implicitHeight
    Column {
        id: blocks
        width: parent.width
        spacing: skeleton.spacing
        Repeater {
            model: skeleton.heights
            delegate: SkeletonBox {
                required property var modelData
                width: blocks.width
                height: modelData
                radius: 14
            }
        }
    }
}
