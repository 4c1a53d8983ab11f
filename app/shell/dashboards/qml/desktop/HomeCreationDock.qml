import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Dashboards

// The four quick actions in a framed box; an action whose dialog is not built yet is left
// out.
Rectangle {
    id: dock
    objectName: "homeCreationDock"

    property var home: null
    property var importSongs: null

    implicitHeight: column.implicitHeight + 20
    radius: 20
    color: Qt.rgba(1, 1, 1, 0.03)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.07)

    Column {
        id: column
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 8
        HomeDockAction {
            objectName: "dockCreateSet"
            visible: dock.home.canCreateSetlist
            width: parent.width
            glyph: HomeGlyphs.calendar
            title: Tr.t("dashboard.starter_create_set")
            description: Tr.t("dashboard.starter_create_set_desc")
            accent: AppTheme.amber
            tapAction: () => dock.home.showCreateSetlist()
        }
        HomeDockAction {
            objectName: "dockCreateSongbook"
            visible: dock.home.canCreateSongbook
            width: parent.width
            glyph: HomeGlyphs.songbook
            title: Tr.t("dashboard.starter_create_songbook")
            description: Tr.t("dashboard.starter_create_songbook_desc")
            accent: AppTheme.lavender
            tapAction: () => dock.home.showCreateSongbook()
        }
        HomeDockAction {
            objectName: "dockCreateOrganization"
            width: parent.width
            glyph: HomeGlyphs.organization
            title: Tr.t("dashboard.starter_create_organization")
            description: Tr.t("dashboard.starter_create_organization_desc")
            accent: AppTheme.pink
            tapAction: () => dock.home.showCreateOrganization()
        }
        HomeDockAction {
            objectName: "dockImport"
            width: parent.width
            glyph: HomeGlyphs.importSongs
            title: Tr.t("dashboard.home_import_title")
            description: Tr.t("dashboard.starter_import_desc")
            accent: AppTheme.teal
            tapAction: dock.importSongs
        }
    }
}
