import QtQuick
import Melodeck.Localization
import Melodeck.Platform
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations
import Melodeck.Dashboards

// The home tab of the phone layout: the greeting with the chat and notification buttons
// above one scrolling column of what changed, the overview, the next sets, the recent
// songs, the quick actions, the songbooks, the prompts of an empty library and the
// organisations. Songs, songbooks and set lists open as pages of their own.
Rectangle {
    id: page
    objectName: "dashboardScreen"

    property var openSets: null
    property var openSongs: null
    property var openSongbooks: null
    property var openChats: null
    property var openNotifications: null
    property var openOrganizations: null
    property var openOrganization: null
    property var writeSong: null
    property var addSong: null
    property var openLiveSet: null
    property var openAttentionNotification: null

    readonly property bool immediate: NavigatorKey.navigator ? NavigatorKey.navigator.depth > 1 : false
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real side: 20

    color: AppTheme.pageBackground

    MobileDashboardState {
        id: homeState
        onDialogRequested: (dialog, properties) => AppDialogs.showAppDialog(dialog.toString(), properties)
    }

    Item {
        id: header
        objectName: "dashboardHeader"
        width: parent.width
        height: titles.implicitHeight + 32
        Column {
            id: titles
            x: page.side
            y: 16
            width: parent.width - 2 * page.side - buttons.width - 12
            spacing: 4
            AppText {
                objectName: "dashboardGreeting"
                width: parent.width
                text: homeState.greetingTitle
                textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { weight: 900 })
                color: AppTheme.textPrimary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                text: homeState.greetingDescription
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: page.side
            y: 16
            spacing: 8
            DashboardHeaderIconButton {
                objectName: "dashboardChatsButton"
                glyph: HomeGlyphs.chat
                badgeCount: homeState.unreadChatCount
                handler: page.openChats
            }
            DashboardHeaderIconButton {
                objectName: "dashboardNotificationsButton"
                glyph: HomeGlyphs.notifications
                badgeCount: homeState.inboxUnseenCount
                handler: page.openNotifications
            }
        }
    }

    Flickable {
        id: list
        objectName: "dashboardList"
        y: header.height
        width: parent.width
        height: parent.height - y
        contentWidth: width
        contentHeight: Math.max(sections.implicitHeight, height + 1)
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        MobileDashboardSections {
            id: sections
            width: list.width
            home: homeState
            screen: page
        }
    }
}
