import QtQuick
import Melodeck.Localization
import Melodeck.Shell
import Melodeck.Notifications

// The wide inbox's panel: the notifications and the announcements (with the unseen count).
WorkspaceFilterPanel {
    id: panel

    property NotificationsInboxState inbox: null

    objectName: "inboxNavigationPanel"
    title: Tr.t("notifications_workspace.inbox_title")
    items: [
        { icon: NotificationGlyphs.notifications, label: Tr.t("notifications_workspace.title"), value: 0 },
        { icon: NotificationGlyphs.announcements, label: inbox ? inbox.announcementsLabel : Tr.t("announcements.title"), value: 1 }
    ]
    selectedValue: inbox && inbox.announcementsTab ? 1 : 0
    onSelected: value => inbox.selectTab(value)
}
