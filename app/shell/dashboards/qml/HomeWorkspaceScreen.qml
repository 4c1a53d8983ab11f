import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations
import Melodeck.Dashboards

// The home tab of the large layout: the greeting over two panes that scroll on their own,
// the wide one with the next set, the recent songs, the songbook shelf, the guidance cards
// of an empty library and the organisations, the narrow one with what changed, the
// library's pulse and the quick actions. It opens everything through the main screen's
// actions, except the three create dialogs.
Item {
    id: page
    objectName: "homeWorkspaceScreen"

    property var openSets: null
    property var openSongs: null
    property var openSongbooks: null
    property var openChats: null
    property var openOrganizations: null
    property var openOrganization: null
    property var writeSong: null
    property var addSong: null
    property var openImportResults: null
    property var openLiveSet: null
    property var openAttentionNotification: null
    property var openSong: null
    property var openSet: null
    property var openSongbook: null

    readonly property real bleed: HomeMetrics.desktopBleed(width)
    readonly property real errorInset: HomeMetrics.desktopSectionErrorInset(width)
    readonly property bool immediate: NavigatorKey.navigator ? NavigatorKey.navigator.depth > 1 : false

    DesktopHomeState {
        id: homeState
        onDialogRequested: (dialog, properties) => AppDialogs.showAppDialog(dialog.toString(), properties)
    }

    WorkspaceContentScaffold {
        anchors.fill: parent
        maxWidth: 1320 + 2 * page.bleed
        headerLeftInset: page.bleed
        headerRightInset: page.bleed
        header: Component {
            WorkspaceHeader {
                objectName: "homeGreeting"
                title: homeState.greetingTitle
                subtitle: homeState.greetingDescription
            }
        }
        body: Component {
            Item {
                Item {
                    id: dashboard
                    objectName: "homeDesktopDashboard"
                    x: page.bleed
                    width: parent.width - 2 * page.bleed
                    height: parent.height
                    readonly property real paneUnit: (width - 18) / 11

                    HomeScrollablePane {
                        id: leftPane
                        objectName: "home-left-pane"
                        width: dashboard.paneUnit * 7
                        height: parent.height
                        HomeLeftPane { width: leftPane.width; home: homeState; screen: page }
                    }
                    HomeScrollablePane {
                        objectName: "home-right-pane"
                        x: leftPane.width + 18
                        width: dashboard.paneUnit * 4
                        height: parent.height
                        HomeRightColumn { width: parent.width; home: homeState; screen: page }
                    }
                }
            }
        }
    }
}
