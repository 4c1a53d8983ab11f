import QtQuick
import Melodeck.Components

// A loading placeholder panel of the chat's workspace and board.
SkeletonAnimation {
    id: panel
    property real radius: 22
    SkeletonBox { anchors.fill: parent; radius: panel.radius }
}
