import QtQuick
import Melodeck.Components
import Melodeck.Organizations

// The loading placeholder of the organisations list: one shimmering block per column.
Row {
    id: skeleton

    readonly property int columns: width >= 680 ? 2 : 1

    width: parent ? parent.width : 400
    spacing: 12
    Repeater {
        model: skeleton.columns
        SkeletonBox {
            width: (skeleton.width - (skeleton.columns - 1) * 12) / skeleton.columns
            height: 92
            radius: 16
        }
    }
}
