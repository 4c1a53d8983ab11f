import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The app's installations per platform: latest version, users and users active in 30 days;
// one platform at a time unfolds into its versions.
AdminDashboardSection {
    id: section
    objectName: "adminAppVersionsSection"

    // [{platform, label, users, active, latestVersion, hasVersions, versions}]
    property var platforms: []
    property bool loading: true
    property bool phone: false
    property real textScale: 1
    property string expandedPlatform

    readonly property bool compact: phone || width < 600 * textScale

    title: Tr.t("admin_dashboard.app_versions")

    onPlatformsChanged: {
        const entry = platforms.find(platform => platform.platform === expandedPlatform)
        if (!entry || !entry.hasVersions)
            expandedPlatform = ""
    }
    function toggle(code) {
        expandedPlatform = expandedPlatform === code ? "" : code
    }

    Column {
        width: parent.width
        spacing: 10
        AdminNote { width: parent.width; text: Tr.t("admin_dashboard.app_versions_note") }
        AdminSummaryColumns {
            visible: !section.compact
            width: parent.width
            cells: [Tr.t("admin_dashboard.app_platform"), Tr.t("admin_dashboard.latest_version"),
                    Tr.t("admin_dashboard.users"), Tr.t("admin_dashboard.active_30d")]
            header: true
        }
        Repeater {
            model: section.platforms
            AdminPlatformRow {
                required property var modelData
                objectName: "admin-app-platform-" + modelData.platform
                width: parent.width
                platform: modelData
                loading: section.loading
                compact: section.compact
                expanded: section.expandedPlatform === modelData.platform
                onToggled: section.toggle(modelData.platform)
            }
        }
    }
}
