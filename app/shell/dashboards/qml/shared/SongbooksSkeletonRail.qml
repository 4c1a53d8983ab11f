import QtQuick
import Melodeck.Components

// A row of songbook placeholders, 160 × 224, 14 apart, under the shimmer.
Flickable {
    id: rail

    property int count: 3
    property real sideInset: 20

    implicitHeight: 224
    contentWidth: row.width + 2 * sideInset
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    interactive: contentWidth > width

    SkeletonAnimation {
        x: rail.sideInset
        width: row.width
        height: 224
        Row {
            id: row
            spacing: 14
            Repeater {
                model: rail.count
                SkeletonBox { width: 160; height: 224; radius: 16 }
            }
        }
    }
}
