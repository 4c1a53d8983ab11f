import QtQuick
import Melodeck.Localization
import Melodeck.Notifications

// The wide header's unread and read cards.
Row {
    id: stats

    property int unreadCount: 0
    property int readCount: 0

    spacing: 10
    NotificationSummaryCard {
        objectName: "workspaceUnreadCard"
        memoryKey: "workspace_notifications_unread"
        iconGlyph: NotificationGlyphs.notifications
        label: Tr.t("notifications_workspace.unread")
        value: stats.unreadCount
        tint: "#FF5555"
    }
    NotificationSummaryCard {
        objectName: "workspaceReadCard"
        memoryKey: "workspace_notifications_read"
        iconGlyph: NotificationGlyphs.markAll
        label: Tr.t("notifications_workspace.read")
        value: stats.readCount
        tint: "#4ADE80"
    }
}
