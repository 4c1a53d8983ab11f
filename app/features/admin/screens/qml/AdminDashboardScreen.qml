import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The console's home: the overview, the user directory and the organisation directory, one
// tab each; a directory is made when its tab is first chosen and then kept.
AdminPageFrame {
    id: screen
    objectName: "adminDashboardScreen"

    title: Tr.t("admin.title")
    subtitle: Tr.t("admin_dashboard.description")
    trailing: screen.workspaceLayout ? announcementsButton : announcementsIcon
    body: Component {
        AdminDashboardBody {
            dashboard: dashboardState
            workspaceLayout: screen.workspaceLayout
            headerSections: parent && parent.headerSections !== undefined ? parent.headerSections : null
        }
    }

    AdminDashboardScreenState { id: dashboardState }

    Component {
        id: announcementsButton
        AppButton {
            objectName: "adminAnnouncementsButton"
            label: Tr.t("admin.announcements")
            iconGlyph: 0xE324
            buttonHeight: 40
            handler: () => dashboardState.openAnnouncements(screen, screen.workspaceLayout)
        }
    }
    Component {
        id: announcementsIcon
        AppIconButton {
            objectName: "adminAnnouncementsButton"
            iconGlyph: 0xE324
            Accessible.role: Accessible.Button
            Accessible.name: Tr.t("admin.announcements")
            handler: () => dashboardState.openAnnouncements(screen, screen.workspaceLayout)
        }
    }
}
