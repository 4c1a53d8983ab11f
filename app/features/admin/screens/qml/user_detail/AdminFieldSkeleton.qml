import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A shimmering block in place of a text not known yet.
SkeletonAnimation {
    property real radius: 4
    Accessible.ignored: true
    SkeletonBox { anchors.fill: parent; radius: parent.radius }
}
