import QtQuick
import QtQuick.Controls as C
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The dashboard's body: the tab strip (pinned under the page header on phones) and the
// selected section, the others kept alive but hidden.
Item {
    id: body
    objectName: "adminDashboardBody"

    property AdminDashboardScreenState dashboard
    property bool workspaceLayout: false
    property Component headerSections: null
    readonly property bool phone: width <= 600
    readonly property real textScale: AdminFormat.textScale(fontProbe.font.pixelSize)
    // On desktop platforms in the workspace each section has a scrollbar of its own, bound to
    // its own view, 20 px right of the content.
    readonly property bool desktopScrollbars: dashboard.desktopScrollbars(workspaceLayout, Qt.platform.os)
    readonly property real scrollbarGap: desktopScrollbars ? 20 : 0

    AppText { id: fontProbe; visible: false; text: "0"; font.pixelSize: 14 }

    function choose(section) {
        const changed = dashboard.selectSection(section)
        if (changed && body.Window.window && body.Window.window.activeFocusItem)
            body.forceActiveFocus()
    }

    component SectionScrollBar: C.ScrollBar {
        required property Flickable view
        objectName: view.objectName + "-scrollbar"
        parent: view.parent
        visible: body.desktopScrollbars && view.visible
        policy: view.contentHeight > view.height ? C.ScrollBar.AlwaysOn : C.ScrollBar.AlwaysOff
        anchors.top: view.top
        anchors.bottom: view.bottom
        anchors.right: parent.right
        contentItem: AdminScrollHandle { pressed: parent.pressed }
    }

    AdminNavigationTabs {
        id: workspaceTabs
        visible: body.workspaceLayout
        width: body.width
        section: body.dashboard.section
        onSectionSelected: section => body.choose(section)
    }
    Item {
        id: sections
        y: body.workspaceLayout ? workspaceTabs.height + 16 : 0
        width: body.width
        height: body.height - y

        AppPullToRefresh {
            id: overviewView
            objectName: "admin-overview-content"
            anchors.fill: parent
            anchors.rightMargin: body.scrollbarGap
            C.ScrollBar.vertical: SectionScrollBar { view: overviewView }
            visible: body.dashboard.section === "overview"
            triggerPullDistance: 112
            refreshAction: () => new Promise(resolve => {
                const done = () => { body.dashboard.refreshed.disconnect(done); resolve() }
                body.dashboard.refreshed.connect(done)
                body.dashboard.refresh()
            })
            Column {
                width: overviewView.width
                Loader {
                    id: overviewHeader
                    width: parent.width
                    active: !body.workspaceLayout && body.headerSections !== null
                    sourceComponent: body.headerSections
                }
                Item { visible: !body.workspaceLayout; width: 1; height: phoneTabs.height + 16 }
                AdminOverviewColumn {
                    x: body.workspaceLayout ? 0 : 24
                    width: parent.width - 2 * x
                    dashboard: body.dashboard
                    phone: body.phone
                    workspaceLayout: body.workspaceLayout
                    textScale: body.textScale
                    onOpenUnusedAccounts: body.dashboard.openUnusedAccounts(body, body.workspaceLayout)
                }
                Item { width: 1; height: 40 }
            }
        }
        Repeater {
            id: directories
            model: ["users", "organizations"]
            Loader {
                required property string modelData
                objectName: "admin-" + modelData + "-content"
                anchors.fill: parent
                visible: body.dashboard.section === modelData
                active: body.dashboard.visitedSections.indexOf(modelData) >= 0
                sourceComponent: AdminDirectoryScreen {
                    kind: modelData
                    embedded: true
                    workspaceLayout: body.workspaceLayout
                    headerSections: body.workspaceLayout ? null : body.headerSections
                    pinnedHeight: body.workspaceLayout ? 0 : phoneTabs.height
                    desktopScrollbar: body.desktopScrollbars
                }
            }
        }
        // On phones the tabs stay under the page header while a section scrolls, over an
        // opaque strip of the page's width, so that rows passing under them are hidden.
        Rectangle {
            visible: phoneTabs.visible
            y: phoneTabs.y
            width: body.width
            height: phoneTabs.height
            color: AppTheme.pageBackground
        }
        AdminNavigationTabs {
            id: phoneTabs
            visible: !body.workspaceLayout
            width: body.width
            y: body.dashboard.section === "overview"
               ? Math.max(0, overviewHeader.height - overviewView.contentY - overviewView.topMargin)
               : directoryOffset
            // A directory lays its tabs out with its own list; made when its tab is first chosen.
            readonly property real directoryOffset: {
                const loader = directories.count > 0
                        ? directories.itemAt(body.dashboard.section === "users" ? 0 : 1) : null
                return loader && loader.item ? loader.item.pinnedOffset : 0
            }
            section: body.dashboard.section
            onSectionSelected: section => body.choose(section)
        }
    }
}
