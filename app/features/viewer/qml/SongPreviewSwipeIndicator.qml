import QtQuick
import Melodeck.Theme
import Melodeck.Viewer

// The arrow of a swipe: stronger as the drag nears the threshold, in the highlight colour
// once a release would move.
Item {
    id: indicator
    property string direction: ""
    property bool navigable: false
    property bool armed: false
    property real progress: 0
    property real arming: navigable && armed ? 1 : 0
    enabled: false

    Behavior on arming { NumberAnimation { duration: 110; easing.type: Easing.OutCubic } }

    AppIcon {
        objectName: "songPreviewSwipeArrow"
        anchors.verticalCenter: parent.verticalCenter
        x: indicator.direction === "previous" ? 18 : indicator.width - width - 18
        glyph: indicator.direction === "previous" ? ViewerGlyphs.previous : ViewerGlyphs.next
        size: 48
        color: Qt.tint(Qt.rgba(1, 1, 1, 0.72), Qt.rgba(0x9D / 255, 0x97 / 255, 1, indicator.arming))
        scale: SwipeRules.indicatorScale(indicator.progress, indicator.arming)
        opacity: indicator.direction !== "" ? SwipeRules.indicatorOpacity(indicator.navigable, indicator.progress) : 0
        Behavior on opacity { NumberAnimation { duration: 90 } }
    }
}
