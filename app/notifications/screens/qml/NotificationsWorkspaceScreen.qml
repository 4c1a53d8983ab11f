import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Notifications

// The wide screen.inboxState, the notifications tab of the large shell: the header with mark all and the
// counters, the push notice, and the navigation panel (or, in a narrow space, the screen.inboxState tabs)
// beside the chosen feed. The notifications feed pages as the user nears its end and keeps
// its position, filter and tab between visits.
WorkspaceContentScaffold {
    id: screen

    objectName: "notificationsWorkspaceScreen"
    maxWidth: 1320
    headerTopInset: 28
    headerBottomInset: 18
    headerLeftInset: 24
    headerRightInset: 24

    readonly property NotificationsInboxState inboxState: NotificationsInboxState {}
    readonly property NotificationInboxActions inboxActions: NotificationInboxActions {
        inbox: screen.inboxState
    }

    header: Component {
        WorkspaceHeader {
            title: Tr.t("notifications_workspace.inbox_title")
            subtitle: screen.inboxState.announcementsTab ? Tr.t("announcements.description")
                                             : Tr.t("notifications_workspace.description")
            actions: Component {
                Column {
                    spacing: 12
                    Item {
                        anchors.right: parent.right
                        width: markAll.visible ? markAll.implicitWidth : 1
                        height: 44
                        WorkspacePillButton {
                            id: markAll
                            objectName: "notificationsMarkAll"
                            visible: !screen.inboxState.announcementsTab
                            anchors.right: parent.right
                            label: Tr.t("notifications_workspace.mark_as_read")
                            iconGlyph: NotificationGlyphs.markAll
                            backgroundColor: Qt.rgba(1, 1, 1, 0.06)
                            borderColor: Qt.rgba(1, 1, 1, 0.09)
                            tintColor: "#6C63FF"
                            foregroundColor: screen.inboxState.canMarkAllRead ? "#B0B0CC" : Qt.rgba(1, 1, 1, 0.3)
                            handler: screen.inboxState.canMarkAllRead ? () => screen.inboxActions.confirmMarkAllRead() : null
                        }
                    }
                    NotificationHeaderStats {
                        objectName: "notificationHeaderStats"
                        anchors.right: parent.right
                        visible: !screen.inboxState.announcementsTab
                        unreadCount: screen.inboxState.unreadCount
                        readCount: screen.inboxState.readCount
                    }
                }
            }
        }
    }

    body: Component {
        Item {
            Item {
                id: body

                readonly property var layout: screen.inboxState.workspaceLayout(width, Math.min(Window.width, Window.height))

                x: 24
                width: parent.width - 48
                height: parent.height

                Column {
                    id: top
                    width: body.width
                    SizeFadeVisibility {
                        objectName: "notificationPushNoticeReveal"
                        shown: screen.inboxState.showPushNotice && !screen.inboxState.announcementsTab
                        animateOnFirstShow: true
                        NotificationPushDisabledNotice { width: body.width }
                    }
                    Item { width: 1; height: screen.inboxState.showPushNotice && !screen.inboxState.announcementsTab ? 24 : 0 }
                    AnnouncementsInboxTabs {
                        visible: body.layout.narrow
                        width: body.width
                        inbox: screen.inboxState
                    }
                    Item { visible: body.layout.narrow; width: 1; height: 18 }
                }

                InboxNavigationPanel {
                    id: panel
                    visible: !body.layout.narrow
                    y: top.height
                    width: body.layout.panelWidth
                    inbox: screen.inboxState
                }

                Item {
                    id: feedArea
                    objectName: "inboxFeedArea"
                    x: body.layout.narrow ? 0 : body.layout.panelWidth + body.layout.gap
                    y: top.height
                    width: body.width - x
                    height: body.height - y

                    // The notifications feed.
                    Item {
                        anchors.fill: parent
                        visible: !screen.inboxState.announcementsTab
                        SectionTitle {
                            id: feedTitle
                            label: Tr.t("notifications_workspace.feed")
                        }
                        NotificationFilterTabs {
                            id: filters
                            y: feedTitle.height + 10
                            width: parent.width
                            spacing: 4
                            tabHorizontalPadding: 10
                            inbox: screen.inboxState
                        }
                        NotificationInboxList {
                            objectName: "notificationFeedList"
                            y: filters.y + filters.height + 12
                            width: parent.width
                            height: parent.height - y
                            inbox: screen.inboxState
                            actions: screen.inboxActions
                            compact: false
                            endSpace: 56
                            active: !screen.inboxState.announcementsTab
                            onScrolledTo: (offset, maxExtent) => screen.inboxState.reportScroll(offset, maxExtent)
                        }
                    }

                    // The announcements feed.
                    Item {
                        anchors.fill: parent
                        visible: screen.inboxState.announcementsTab
                        SectionTitle {
                            id: announcementsTitle
                            label: Tr.t("announcements.title")
                        }
                        AppPullToRefresh {
                            id: announcementsScroll
                            objectName: "announcementsFeedScroll"
                            y: announcementsTitle.height + 18
                            width: parent.width
                            height: parent.height - y
                            triggerPullDistance: 112
                            refreshAction: () => screen.inboxActions.refreshAnnouncements()
                            // Made when the tab is first shown: its cards would add to the
                            // inbox's first open otherwise.
                            Loader {
                                width: announcementsScroll.width
                                active: screen.inboxState.announcementsTab
                                onActiveChanged: if (active) active = true
                                sourceComponent: AnnouncementsFeed {
                                    emptyTop: 96
                                    emptyBottom: 40
                                    active: screen.inboxState.announcementsTab
                                    scrollView: announcementsScroll
                                }
                            }
                            Item { width: 1; height: 56 }
                        }
                    }
                }
            }
        }
    }
}
