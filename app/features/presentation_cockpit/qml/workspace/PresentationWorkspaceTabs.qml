import QtQuick
import Melodeck.Components
import Melodeck.Localization

// The header's switch between the songs workspace and the media workspace.
AppTopNavigationTabs {
    property string currentTab: "songs"
    property var changeHandler: null

    objectName: "presentationWorkspaceTabs"
    items: [{ label: Tr.t("presentation.songs"), value: "songs" },
            { label: Tr.t("presentation.media"), value: "slides" }]
    selectedValue: currentTab
    tabHeight: 36
    tabHorizontalPadding: 16
    spacing: 6
    animationDuration: 180
    padding: 0
    onSelected: value => { if (changeHandler) changeHandler(value) }
}
