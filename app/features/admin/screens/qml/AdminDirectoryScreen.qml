import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The user or organisation directory: a section of the dashboard (embedded), or a page of
// its own for organisations, opened from a user's detail with a name searched and a status.
Item {
    id: screen
    objectName: "adminDirectoryScreen"

    property string kind: "users"
    property bool embedded: false
    property bool workspaceLayout: false
    property Component headerSections: null
    property var scrollController: null
    property string presetName
    property string presetStatus
    // The dashboard's tab strip pinned over the list on phones.
    property real pinnedHeight: 0
    // The dashboard's desktop scrollbar beside the list.
    property bool desktopScrollbar: false
    // Where the dashboard draws the tab strip pinned over the list: below the page header
    // while it is in view, then at the top.
    readonly property real pinnedOffset: embedded && bodyLoader.item ? bodyLoader.item.pinnedOffset : 0

    AdminDirectoryScreenState {
        id: directoryState
        organizations: screen.kind === "organizations"
        initialSearch: screen.presetName
        initialStatus: screen.presetStatus
    }

    Loader {
        id: bodyLoader
        anchors.fill: parent
        sourceComponent: screen.embedded ? embeddedBody : page
    }
    Component {
        id: embeddedBody
        AdminDirectoryBody {
            directory: directoryState
            workspaceLayout: screen.workspaceLayout
            headerSections: screen.headerSections
            pinnedHeight: screen.pinnedHeight
            desktopScrollbar: screen.desktopScrollbar
        }
    }
    Component {
        id: page
        AdminPageFrame {
            workspaceLayout: screen.workspaceLayout
            title: directoryState.organizations ? Tr.t("admin_dashboard.organizations") : Tr.t("admin_dashboard.users")
            body: Component {
                AdminDirectoryBody {
                    directory: directoryState
                    workspaceLayout: screen.workspaceLayout
                    headerSections: parent && parent.headerSections !== undefined ? parent.headerSections : null
                }
            }
        }
    }
}
