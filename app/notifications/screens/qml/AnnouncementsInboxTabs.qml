import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Notifications

// The switch between the notifications and the announcements; choosing the announcements
// also refreshes them.
AppTopNavigationTabs {
    id: tabs

    property NotificationsInboxState inbox: null

    objectName: "announcementsInboxTabs"
    height: 44
    tabHeight: 44
    spacing: 4
    tabHorizontalPadding: 10
    animationDuration: 180
    items: [
        { label: Tr.t("notifications_workspace.title"), value: 0 },
        { label: inbox ? inbox.announcementsLabel : Tr.t("announcements.title"), value: 1 }
    ]
    selectedValue: inbox && inbox.announcementsTab ? 1 : 0
    onSelected: value => inbox.selectTab(value)
}
