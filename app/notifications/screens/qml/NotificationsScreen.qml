import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// The phone's inbox page: the notifications and announcements tabs, each its own list with
// its own position, under a tab bar that stays pinned while the list scrolls. The
// notifications tab shows the counters, the push notice, the filters and the list, which
// pages near its end; the announcements tab the feed. Back to top past 520 px; mark all in
// the bar while something is unread.
AppScreenWrapper {
    id: screen

    objectName: "notificationsScreen"
    title: Tr.t("notifications_workspace.inbox_title")
    subtitle: screen.inboxState.announcementsTab ? Tr.t("announcements.description") : screen.inboxState.countSubtitle
    showHeader: false

    readonly property NotificationsInboxState inboxState: NotificationsInboxState {
        compact: true
        // The page goes before the main screen opens the tapped place.
        onCloseRequested: {
            if (NavigatorKey.navigator && NavigatorKey.navigator.depth > 1)
                NavigatorKey.navigator.pop()
        }
    }
    readonly property NotificationInboxActions inboxActions: NotificationInboxActions {
        inbox: screen.inboxState
    }

    actions: Component {
        Row {
            visible: !screen.inboxState.announcementsTab
            AppIconButton {
                objectName: "notificationsMarkAll"
                size: 42
                iconSize: 20
                iconGlyph: NotificationGlyphs.markAll
                enabled: screen.inboxState.canMarkAllRead
                Accessible.name: Tr.t("notifications_workspace.mark_as_read")
                handler: () => screen.inboxActions.confirmMarkAllRead()
            }
            Item { width: 8; height: 1 }
        }
    }

    floatingButton: Component {
        NotificationBackToTopButton {
            shown: screen.inboxState.showBackToTop
            handler: () => screen.backToTop()
        }
    }

    property Flickable currentList: null
    function backToTop() {
        if (!currentList)
            return
        backToTopScroll.target = currentList
        backToTopScroll.to = currentList.originY - currentList.topMargin
        backToTopScroll.restart()
    }
    NumberAnimation {
        id: backToTopScroll
        property: "contentY"
        duration: Motion.ms(420)
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Easings.easeInOutCubic
    }

    bodyBuilder: Component {
        Item {
            id: body

            readonly property Flickable shownList: screen.inboxState.announcementsTab ? announcementsList : notificationsList
            readonly property real shownOffset: shownList.contentY - shownList.originY + shownList.topMargin
            onShownListChanged: {
                screen.currentList = shownList
                // Once the switch has been drawn, the button and the paging follow the list now shown.
                const switchedTo = screen.inboxState.announcementsTab
                Qt.callLater(() => { if (screen.inboxState.announcementsTab === switchedTo) body.report() })
            }
            onShownOffsetChanged: screen.showAppBarTitle = ControlMetrics.appBarTitleVisible(shownOffset)
            Component.onCompleted: screen.currentList = shownList

            function report() {
                if (screen.inboxState.announcementsTab)
                    screen.inboxState.reportScroll(announcementsList.offset, announcementsList.maxOffset)
                else
                    screen.inboxState.reportScroll(notificationsList.offset, notificationsList.maxOffset)
            }

            Component {
                id: largeHeader
                Column {
                    width: body.width
                    topPadding: 0
                    bottomPadding: 24
                    spacing: 6
                    AppText {
                        objectName: "screenLargeTitle"
                        x: 20
                        width: Math.min(implicitWidth, body.width - 40)
                        text: Tr.t("notifications_workspace.inbox_title")
                        textStyle: AppTextStyles.displayLarge
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AppText {
                        objectName: "inboxDescription"
                        x: 20
                        width: body.width - 40
                        text: screen.inboxState.announcementsTab ? Tr.t("announcements.description")
                                                     : Tr.t("notifications_workspace.description")
                        textStyle: AppTextStyles.bodySmall
                        color: Qt.rgba(1, 1, 1, 0.5)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
            // The place of the pinned tab bar inside each list: 44 px tabs and 4 px below.
            property real headerHeight: 0
            Loader {
                id: measure
                visible: false
                width: body.width
                sourceComponent: largeHeader
                onLoaded: body.headerHeight = Qt.binding(() => measure.item.implicitHeight)
            }

            NotificationInboxList {
                id: notificationsList
                objectName: "inbox-scroll-notifications"
                anchors.fill: parent
                visible: !screen.inboxState.announcementsTab
                active: !screen.inboxState.announcementsTab
                inbox: screen.inboxState
                actions: screen.inboxActions
                compact: true
                sideMargin: 20
                endSpace: 120
                onScrolledTo: (offset, maxExtent) => screen.inboxState.reportScroll(offset, maxExtent)
                upperSections: Component {
                    Column {
                        width: body.width
                        Loader { width: body.width; sourceComponent: largeHeader }
                        Item { width: 1; height: 48 + 8 }
                        NotificationMobileSummary {
                            x: 20
                            width: body.width - 40
                            unreadCount: screen.inboxState.unreadCount
                            readCount: screen.inboxState.readCount
                        }
                        Item { width: 1; height: 14 }
                        SizeFadeVisibility {
                            x: 20
                            shown: screen.inboxState.showPushNotice
                            animateOnFirstShow: true
                            NotificationPushDisabledNotice { width: body.width - 40 }
                        }
                        Item { width: 1; height: screen.inboxState.showPushNotice ? 16 : 0 }
                        NotificationFilterTabs {
                            x: 20
                            width: body.width - 40
                            tabHorizontalPadding: 16
                            spacing: 6
                            inbox: screen.inboxState
                        }
                        Item { width: 1; height: 5 }
                    }
                }
            }

            AppPullToRefresh {
                id: announcementsList
                objectName: "inbox-scroll-announcements"
                anchors.fill: parent
                visible: screen.inboxState.announcementsTab
                triggerPullDistance: 112
                refreshAction: () => screen.inboxActions.refreshAnnouncements()
                readonly property real offset: contentY + topMargin
                readonly property real maxOffset: Math.max(0, contentHeight - height)
                onContentYChanged: if (screen.inboxState.announcementsTab) screen.inboxState.reportScroll(offset, maxOffset)
                Loader { width: body.width; sourceComponent: largeHeader }
                Item { width: 1; height: 48 + 8 }
                // Made when the tab is first shown: its cards would add to the inbox's
                // first open otherwise.
                Loader {
                    x: 20
                    width: body.width - 40
                    active: screen.inboxState.announcementsTab
                    onActiveChanged: if (active) active = true
                    sourceComponent: AnnouncementsFeed {
                        emptyTop: 72
                        emptyBottom: 40
                        active: screen.inboxState.announcementsTab
                        scrollView: announcementsList
                    }
                }
                Item { width: 1; height: 100 }
            }

            // The tab bar rides with the list until it reaches the top, then stays there.
            Rectangle {
                objectName: "inboxTabsHeader"
                y: Math.max(0, body.headerHeight - body.shownOffset)
                width: body.width
                height: 48
                color: "#0D0D1A"
                AnnouncementsInboxTabs {
                    x: 20
                    width: parent.width - 40
                    inbox: screen.inboxState
                }
            }
        }
    }
}
