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

    PullToRefreshIndicator {
        parent: view
        view: view
    }
}
