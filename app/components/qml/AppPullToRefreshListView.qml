import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A virtualised vertical list that refreshes when pulled down past `triggerPullDistance`,
// as AppPullToRefresh does for a column: only the rows on screen exist, so it suits long
// lists whose upper sections go into its header.
ListView {
    id: view

    property var refreshAction: null
    property real triggerPullDistance: 112
    // Space above the first item that stays (a header drawn over the list); the indicator
    // shows in the gap a pull opens below it.
    property real contentTopMargin: 0

    readonly property real pulled: Math.max(0, originY - contentY - topMargin)
    // How far the list has scrolled from its top, its header included.
    readonly property real offset: contentY - originY + topMargin
    readonly property real maxOffset: Math.max(0, contentHeight + topMargin + bottomMargin - height)
    readonly property bool armed: pulled >= triggerPullDistance
    readonly property bool refreshing: controller.refreshing
    readonly property real progress: ControlMetrics.refreshProgress(pulled, triggerPullDistance)

    clip: true
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick
    topMargin: contentTopMargin + (refreshing ? 72 : 0)
    Behavior on topMargin { NumberAnimation { duration: Motion.ms(180) } }

    PullToRefreshController {
        id: controller
        action: view.refreshAction
    }
    onDraggingVerticallyChanged: if (!draggingVertically && armed && refreshAction) controller.refresh()

    PullToRefreshIndicator {
        parent: view
        view: view
        y: view.contentTopMargin
        z: 5
    }
}
