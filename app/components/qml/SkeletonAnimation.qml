import QtQuick
import Melodeck.Components

// The shimmer placeholders wear: SkeletonBox children are painted in faint white with a
// brighter diagonal band sweeping across this box every `duration` ms. Where loops hold still
// (Motion.steadyLoops) the band rests across the middle.
Item {
    id: shimmer

    readonly property bool isSkeletonAnimation: true
    property int duration: 1800
    property color color: "white"
    property real baseOpacity: 0.05
    property real highlightOpacity: 0.15
    property real phase: Motion.steadyLoops ? 0.5 : 0
    property bool running: true
    // The sweep in this box's coordinates: the gradient runs from `begin` to `end`.
    readonly property point begin: Qt.point(ControlMetrics.shimmerOffset(width, phase), 0)
    readonly property point end: Qt.point(width + ControlMetrics.shimmerOffset(width, phase), height)

    NumberAnimation on phase {
        from: 0; to: 1; duration: shimmer.duration; loops: Animation.Infinite
        running: shimmer.visible && shimmer.running && !Motion.steadyLoops
        onRunningChanged: if (Motion.steadyLoops) shimmer.phase = 0.5
    }
}
