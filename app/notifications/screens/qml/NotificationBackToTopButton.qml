import QtQuick
import Melodeck.Components
import Melodeck.Notifications

// The phone's floating back-to-top button: it shrinks and fades away while hidden and takes
// no taps then.
AppIconButton {
    id: button

    property bool shown: false

    objectName: "notificationsBackToTop"
    size: 48
    iconSize: 25
    iconGlyph: NotificationGlyphs.backToTop
    backgroundColor: Qt.rgba(0, 0, 0, 0.72)
    borderColor: Qt.rgba(1, 1, 1, 0.14)
    enabled: shown
    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.88
    Behavior on opacity { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic } }
    Behavior on scale { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic } }
}
