import QtQuick
import Melodeck.Localization
import Melodeck.Notifications

// The phone's unread and read pills side by side.
Row {
    id: summary

    property int unreadCount: 0
    property int readCount: 0

    spacing: 10
    SummaryPill {
        objectName: "mobileUnreadPill"
        width: (summary.width - summary.spacing) / 2
        memoryKey: "mobile_notifications_unread"
        label: Tr.t("notifications_workspace.unread")
        value: summary.unreadCount
        dotColor: "#6C63FF"
        showUnreadMarker: summary.unreadCount > 0
    }
    SummaryPill {
        objectName: "mobileReadPill"
        width: (summary.width - summary.spacing) / 2
        memoryKey: "mobile_notifications_read"
        label: Tr.t("notifications_workspace.read")
        value: summary.readCount
        dotColor: "#4ADE80"
        showUnreadMarker: false
    }
}
