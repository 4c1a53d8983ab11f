import QtQuick
import QtQuick.Layouts
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Shell

// The frame of the main screen from 600 of width: a top bar with the brand, the five main
// tabs, the chats, notifications and account buttons, above the selected tab.
Item {
    id: shell
    objectName: "largeScreenAppShell"

    property MainScreenState mainState
    readonly property int selectedIndex: mainState.selectedTab
    readonly property real windowWidth: shell.Window.width > 0 ? shell.Window.width : width

    // The top bar is the window's chrome: toasts keep clear of it.
    Component.onCompleted: NavigatorKey.topChrome = topBar
    Component.onDestruction: if (NavigatorKey.topChrome === topBar) NavigatorKey.topChrome = null

    Item {
        id: topBar
        objectName: "topBar"
        width: parent.width
        height: 72

        RowLayout {
            id: barContent
            objectName: "topBarContent"
            width: Math.min(parent.width - 48, ShellLayout.topBarMaxWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            MelodeckBrand {
                objectName: "brand"
                showWordmark: ShellLayout.showsWordmark(shell.windowWidth)
            }
            Item {
                objectName: "brandGap"
                implicitWidth: ShellLayout.brandGap(shell.windowWidth)
            }
            AppTopNavigationTabs {
                objectName: "topTabs"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                items: [
                    { label: Tr.t("nav.home"), value: 0 },
                    { label: Tr.t("nav.songs"), value: 1 },
                    { label: Tr.t("nav.songbooks"), value: 3 },
                    { label: Tr.t("nav.sets"), value: 2 },
                    { label: Tr.t("nav.import"), value: 5 }
                ]
                // Account, notifications and chats have buttons instead of tabs.
                selectedValue: [0, 1, 2, 3, 5].indexOf(shell.selectedIndex) >= 0 ? shell.selectedIndex : -1
                tabHeight: 50
                tabHorizontalPadding: 16
                spacing: 6
                animationDuration: Motion.ms(500)
                onSelected: value => shell.mainState.selectTab(value)
            }
            ShellIconButton {
                objectName: "chatsButton"
                Layout.leftMargin: 12
                label: Tr.t("nav.chats")
                glyph: 0xE16C
                selected: shell.selectedIndex === 7
                badgeCount: shell.mainState.chatUnreadCount
                onTriggered: shell.mainState.openChatsWorkspaceWithoutTarget()
            }
            ShellIconButton {
                objectName: "notificationsButton"
                Layout.leftMargin: 8
                label: Tr.t("nav.notifications")
                glyph: 0xE0CE
                selected: shell.selectedIndex === 6
                badgeCount: shell.mainState.notificationCount
                onTriggered: shell.mainState.openNotificationsWorkspace()
            }
            AccountButton {
                objectName: "accountButton"
                Layout.leftMargin: 8
                user: shell.mainState.user
                selected: shell.selectedIndex === 4
                onClicked: shell.mainState.selectTab(4)
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.08)
        }
    }

    MainTabStack {
        objectName: "tabStack"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        mainState: shell.mainState
        large: true
        sidePadding: ShellLayout.contentSidePadding(width)
    }
}
