import QtQuick
import Melodeck.Components

// Placeholder rows while the first page loads, from the bottom up.
Item {
    id: root
    property real mineInset: 54
    property real guestInset: 24
    readonly property var rowsData: [[false, 0.62], [true, 0.54], [false, 0.74], [true, 0.48], [false, 0.58], [true, 0.68]]
    clip: true
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: parent.width
        spacing: 12
        Repeater {
            model: root.rowsData.slice().reverse()
            delegate: Item {
                required property var modelData
                width: parent.width
                height: 46
                readonly property bool mine: modelData[0]
                readonly property real room: width - (mine ? root.mineInset : 36 + 5 + root.guestInset)
                SkeletonBox {
                    visible: !parent.mine
                    width: 36; height: 36; radius: 18
                    anchors.bottom: parent.bottom
                }
                SkeletonBox {
                    x: parent.mine ? parent.width - width - 12 : 41
                    width: parent.room * parent.modelData[1]
                    height: 46
                    radius: 16
                }
            }
        }
    }
}
