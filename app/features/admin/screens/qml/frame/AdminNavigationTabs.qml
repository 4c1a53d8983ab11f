import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Admin

// The dashboard's three sections as a tab strip.
AppTopNavigationTabs {
    id: tabs
    objectName: "admin-navigation-tabs"

    property string section: "overview"
    signal sectionSelected(string section)

    items: [
        { label: Tr.t("admin_dashboard.overview"), value: "overview" },
        { label: Tr.t("admin_dashboard.users"), value: "users" },
        { label: Tr.t("admin_dashboard.organizations"), value: "organizations" }
    ]
    selectedValue: section
    tabHeight: 44
    animationDuration: 500
    onSelected: value => tabs.sectionSelected(value)
}
