import QtQuick
import Melodeck.Components
import Melodeck.Admin

// The dashboard's three sections as a tab strip.
AppTopNavigationTabs {
    id: tabs
    objectName: "admin-navigation-tabs"

    property string section: "overview"
    signal sectionSelected(string section)

    items: [
        { label: AdminFormat.label("overview"), value: "overview" },
        { label: AdminFormat.label("users"), value: "users" },
        { label: AdminFormat.label("organizations"), value: "organizations" }
    ]
    selectedValue: section
    tabHeight: 44
    animationDuration: 500
    onSelected: value => tabs.sectionSelected(value)
}
