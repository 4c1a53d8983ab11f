pragma Singleton
import QtQml

// The design system's named curves for `easing.bezierCurve` (with Easing.BezierSpline).
QtObject {
    readonly property var easeIn: [0.42, 0, 1, 1, 1, 1]
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]
    readonly property var easeInOut: [0.42, 0, 0.58, 1, 1, 1]
    readonly property var easeOutCubic: [0.215, 0.61, 0.355, 1, 1, 1]
    readonly property var easeInCubic: [0.55, 0.055, 0.675, 0.19, 1, 1]
    readonly property var easeInOutCubic: [0.645, 0.045, 0.355, 1, 1, 1]
}
