import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Dashboards

// "Quick actions" over two rows of two equally wide tiles; an action whose dialog is not
// built yet is left out.
Column {
    id: section
    objectName: "mobileQuickActions"

    property var home: null
    property var importSongs: null

    readonly property var actions: [
        home.canCreateSetlist ? { key: "set", label: Tr.t("dashboard.starter_create_set"), icon: HomeGlyphs.calendar,
                                  color: AppTheme.amber, handler: () => section.home.showCreateSetlist() } : null,
        home.canCreateSongbook ? { key: "songbook", label: Tr.t("dashboard.starter_create_songbook"), icon: HomeGlyphs.songbook,
                                   color: AppTheme.lavender, handler: () => section.home.showCreateSongbook() } : null,
        { key: "organization", label: Tr.t("dashboard.starter_create_organization"), icon: HomeGlyphs.organization,
          color: AppTheme.pink, handler: () => section.home.showCreateOrganization() },
        { key: "import", label: Tr.t("dashboard.home_import_title"), icon: HomeGlyphs.importSongs,
          color: AppTheme.teal, handler: section.importSongs }
    ].filter(action => action !== null)

    spacing: 12

    HomeSectionHeader { title: Tr.t("dashboard.quick_actions") }
    Flow {
        width: section.width
        spacing: 10
        Repeater {
            model: section.actions
            MobileQuickActionTile {
                required property var modelData
                objectName: "quickAction-" + modelData.key
                width: (section.width - 10) / 2
                glyph: modelData.icon
                label: modelData.label
                accent: modelData.color
                tapAction: modelData.handler
            }
        }
    }
}
