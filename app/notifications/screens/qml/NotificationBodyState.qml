import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// The inbox body while it shows no rows: the skeleton on the first load, the error with a
// retry when nothing is listed, or the empty view (the same for every filter). Only the view
// of the current key shows; the room it takes follows a change as in SkeletonContentTransition.
Item {
    id: body
    objectName: "notificationBodyState"

    property NotificationsInboxState inbox: null
    property bool compact: false

    readonly property string key: inbox ? inbox.bodyStateKey : "loading"

    implicitHeight: key === "loading" ? skeleton.implicitHeight
                  : key === "error" ? error.implicitHeight + 2 * (compact ? 56 : 44)
                  : key === "empty" ? empty.implicitHeight + 2 * (compact ? 72 : 54)
                  : 0
    Behavior on implicitHeight {
        NumberAnimation { duration: Motion.ms(300); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut }
    }

    NotificationCardsSkeleton {
        id: skeleton
        width: parent.width
        visible: body.key === "loading"
        count: body.compact ? 6 : 5
    }
    EmptyStateWidget {
        id: error
        objectName: "notificationsError"
        visible: body.key === "error"
        y: body.compact ? 56 : 44
        width: parent.width
        iconGlyph: NotificationGlyphs.of("error")
        title: Tr.t("api_errors.generic")
        message: body.inbox ? body.inbox.errorMessage : ""
        actionLabel: Tr.t("common.retry")
        actionHandler: () => body.inbox.refresh()
    }
    EmptyStateWidget {
        id: empty
        objectName: "notificationsEmpty"
        visible: body.key === "empty"
        y: body.compact ? 72 : 54
        width: parent.width
        iconGlyph: NotificationGlyphs.notifications
        title: Tr.t("notifications_workspace.empty_title")
        message: Tr.t("notifications_workspace.empty_desc")
    }
}
