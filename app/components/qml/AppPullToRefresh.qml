import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A vertical scroll view that refreshes when pulled down past `triggerPullDistance`.
// `refreshAction` is a function; when it returns a promise-like value it is awaited
// (at most 8 s). Concurrent pulls share one refresh; a pull within 2 s of the last
// refresh only shows the indicator briefly.
Flickable {
    id: view

    property var refreshAction: null
    property real triggerPullDistance: 112
    default property alias sections: column.data
    property alias leadingSections: leading.data

    readonly property real pulled: Math.max(0, -contentY - topMargin)
    readonly property bool armed: pulled >= triggerPullDistance
    readonly property bool refreshing: controller.refreshing
    readonly property real progress: ControlMetrics.refreshProgress(pulled, triggerPullDistance)

    contentWidth: width
    contentHeight: leading.implicitHeight + column.implicitHeight
    // Scrolled content stays inside the view instead of painting over the header above it.
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick
    topMargin: refreshing ? 72 : 0
    Behavior on topMargin { NumberAnimation { duration: Motion.ms(180) } }

    PullToRefreshController {
        id: controller
        action: view.refreshAction
    }
    onDraggingVerticallyChanged: if (!draggingVertically && armed) controller.refresh()

    Column {
        id: leading
        width: view.width
    }
    Column {
        id: column
        y: leading.implicitHeight
        width: view.width
    }

    // The indicator sits above the content, 24 px above the bottom of the pulled gap.
    Item {
        parent: view
        width: view.width
        height: Math.max(view.pulled, view.refreshing ? 72 : 0)
        visible: view.pulled > 0 || view.refreshing
        Rectangle {
            property real diameter: ControlMetrics.refreshDiameter(view.refreshing ? 1 : view.progress)
            readonly property bool active: view.armed || view.refreshing
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: diameter
            height: diameter
            radius: diameter / 2
            opacity: active ? 1 : view.progress
            color: active ? AppTheme.withOpacity("#6C63FF", 0.22) : AppTheme.withOpacity("#27274A", 0.92)
            border.width: 1
            border.color: active ? AppTheme.withOpacity("#6C63FF", 0.38) : Qt.rgba(1, 1, 1, 0.12)
            Behavior on diameter { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic } }
            SoftShadow {
                anchors.fill: parent
                z: -1
                radius: parent.radius
                offsetY: 8
                blur: 16
                color: Qt.rgba(0, 0, 0, (view.refreshing ? 1 : view.progress) * 0.18)
            }
            AppIcon {
                anchors.centerIn: parent
                visible: !parent.active
                glyph: Icons.refresh
                size: 20
                color: Qt.rgba(1, 1, 1, 0.82)
                rotation: view.progress * 180
            }
            AppIcon {
                anchors.centerIn: parent
                visible: parent.active
                glyph: Icons.refresh
                size: 20
                color: "#6C63FF"
                RotationAnimation on rotation {
                    from: 0; to: 360; duration: 760; loops: Animation.Infinite
                    running: view.refreshing
                }
            }
        }
    }
}
