import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// The inbox list of both screens: a virtualised list of the rows (only the tiles on screen
// exist) whose header holds the page's upper sections, pulled to refresh. A mark changes its
// row in place; a deleted row folds away and fades over 320 ms before it goes; rows of a new
// page grow in. The body's views (skeleton, error, empty) and the loading-more indicator
// follow the rows, and a change of the body's key (first load, filter, emptied) brings the new
// body in as SkeletonContentTransition does: it fades in while the room follows.
AppPullToRefreshListView {
    id: list

    property NotificationsInboxState inbox: null
    property bool compact: false
    property NotificationInboxActions actions: null
    property Component upperSections: null
    property real sideMargin: 0
    property real endSpace: 56
    property bool active: true

    signal scrolledTo(real offset, real maxExtent)

    objectName: "notificationInboxList"
    model: inbox ? inbox.rows : null
    spacing: 0
    cacheBuffer: 200
    triggerPullDistance: 112
    refreshAction: () => list.actions.refreshNotifications()

    // Both the body's views and the rows fade in when the key changes, on the shared
    // transition's switch-in curve; the outgoing body is not shown beneath.
    property real bodyOpacity: 1
    readonly property string bodyKey: inbox ? inbox.bodyStateKey : "loading"
    onBodyKeyChanged: { bodyOpacity = 0; bodyFade.restart() }
    NumberAnimation { id: bodyFade; target: list; property: "bodyOpacity"; to: 1; duration: Motion.ms(400)
        easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeIn }

    function report() {
        if (active)
            scrolledTo(offset, maxOffset)
    }
    // On every change of position (a drag over a short list moves it too), as a scroll
    // listener would hear it.
    onContentYChanged: {
        if (!keepingTop)
            stayAtTop = offset <= 1
        report()
    }
    // A list at its top stays there while its header grows (the notice folding in).
    property bool stayAtTop: true
    property bool keepingTop: false
    onOriginYChanged: {
        if (!stayAtTop || moving)
            return
        keepingTop = true
        contentY = originY - topMargin
        keepingTop = false
    }

    header: Loader {
        width: list.width
        sourceComponent: list.upperSections
    }

    delegate: Item {
        id: slot

        required property var model
        required property int index
        property real t: 1
        readonly property bool leaving: model.leaving

        width: list.width
        height: (tileLoader.item ? tileLoader.item.implicitHeight + 10 : 0) * t
        clip: t < 1
        opacity: t * list.bodyOpacity

        ListView.onAdd: if (list.bodyKey.startsWith("list-")) { t = 0; grow.start() }
        onLeavingChanged: if (leaving) fold.start()
        Component.onCompleted: if (leaving) fold.start()

        NumberAnimation { id: grow; target: slot; property: "t"; to: 1; duration: Motion.ms(320)
            easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut }
        NumberAnimation { id: fold; target: slot; property: "t"; to: 0; duration: Motion.ms(320)
            easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut
            onFinished: list.inbox.rows.release(slot.model.serial) }

        Loader {
            id: tileLoader
            x: list.sideMargin
            width: list.width - 2 * list.sideMargin
            sourceComponent: list.compact ? mobileTile : wideTile
        }
        Component {
            id: mobileTile
            NotificationMobileTile {
                row: slot.model
                inbox: list.inbox
                enabled: !slot.leaving
                openHandler: id => list.inbox.openNotification(id)
                deleteHandler: id => list.actions.confirmDelete(id)
            }
        }
        Component {
            id: wideTile
            NotificationTile {
                row: slot.model
                inbox: list.inbox
                enabled: !slot.leaving
                openHandler: id => list.inbox.openNotification(id)
                deleteHandler: id => list.actions.confirmDelete(id)
            }
        }
    }

    footer: Column {
        width: list.width
        NotificationBodyState {
            x: list.sideMargin
            width: list.width - 2 * list.sideMargin
            inbox: list.inbox
            compact: list.compact
            opacity: list.bodyOpacity
        }
        Item {
            objectName: "notificationsLoadingMore"
            visible: list.inbox !== null && list.inbox.isLoadingMore
            width: list.width
            height: visible ? 28 + 2 * (list.compact ? 20 : 24) : 0
            AppLoadingState {
                anchors.centerIn: parent
                size: 28
            }
        }
        Item { width: 1; height: list.endSpace }
    }
}
