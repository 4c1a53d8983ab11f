import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The disc of a pull-to-refresh view (AppPullToRefresh, AppPullToRefreshListView): it grows
// with the pull and turns while the refresh runs, 24 px above the bottom of the pulled gap.
// Parented to the view, above its content.
Item {
    id: indicator

    // The view, with `pulled`, `armed`, `refreshing` and `progress`.
    property Flickable view: null

    width: view ? view.width : 0
    height: view ? Math.max(view.pulled, view.refreshing ? 72 : 0) : 0
    visible: view !== null && (view.pulled > 0 || view.refreshing)
    Rectangle {
        property real diameter: ControlMetrics.refreshDiameter(indicator.view && indicator.view.refreshing ? 1 : indicator.view ? indicator.view.progress : 0)
        readonly property bool active: indicator.view !== null && (indicator.view.armed || indicator.view.refreshing)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: diameter
        height: diameter
        radius: diameter / 2
        opacity: active ? 1 : indicator.view ? indicator.view.progress : 0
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
            color: Qt.rgba(0, 0, 0, (indicator.view && indicator.view.refreshing ? 1 : indicator.view ? indicator.view.progress : 0) * 0.18)
        }
        AppIcon {
            anchors.centerIn: parent
            visible: !parent.active
            glyph: Icons.refresh
            size: 20
            color: Qt.rgba(1, 1, 1, 0.82)
            rotation: indicator.view ? indicator.view.progress * 180 : 0
        }
        AppIcon {
            objectName: "refreshSpinner"
            anchors.centerIn: parent
            visible: parent.active
            glyph: Icons.refresh
            size: 20
            color: "#6C63FF"
            // Turns from the moment the pull is armed, while the spinner is shown.
            RotationAnimation on rotation {
                from: 0; to: 360; duration: 760; loops: Animation.Infinite
                running: indicator.visible && indicator.view !== null
                         && (indicator.view.armed || indicator.view.refreshing)
            }
        }
    }
}
