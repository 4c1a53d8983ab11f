import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Notifications

// The all, unread and read filter tabs.
AppTopNavigationTabs {
    id: tabs

    property NotificationsInboxState inbox: null

    objectName: "notificationFilterTabs"
    height: 34
    tabHeight: 34
    animationDuration: 150
    items: [
        { label: Tr.t("notifications_workspace.filter_all_short"), value: 0 },
        { label: Tr.t("notifications_workspace.filter_unread_short"), value: 1 },
        { label: Tr.t("notifications_workspace.filter_read_short"), value: 2 }
    ]
    selectedValue: inbox ? inbox.filter : 0
    onSelected: value => inbox.setFilter(value)
}
