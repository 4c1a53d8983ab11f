import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongExport

// The two tabs of the export settings; the shown tab cross-fades in 150 ms and the height
// follows.
Column {
    id: panel

    property SongExportPreviewScreenState screenState
    readonly property Item shownTab: screenState.settingsTab === 0 ? textTab : layoutTab

    objectName: "export-settings-panel"
    spacing: 10

    AppTopNavigationTabs {
        objectName: "export-settings-tabs"
        width: panel.width
        tabHeight: 40
        animationDuration: 150
        items: [
            { label: Tr.t("songs.export_text"), value: 0 },
            { label: Tr.t("songs.export_layout"), value: 1 }
        ]
        selectedValue: panel.screenState.settingsTab
        onSelected: value => panel.screenState.settingsTab = value
    }
    Item {
        objectName: "export-settings-tab-" + panel.screenState.settingsTab
        width: panel.width
        height: panel.shownTab.implicitHeight
        clip: true
        Behavior on height { NumberAnimation { duration: Motion.ms(150); easing.type: Easing.InOutQuad } }
        ExportTextSettingsTab {
            id: textTab
            width: parent.width
            screenState: panel.screenState
            opacity: panel.screenState.settingsTab === 0 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(150); easing.type: Easing.InOutQuad } }
        }
        ExportLayoutSettingsTab {
            id: layoutTab
            width: parent.width
            screenState: panel.screenState
            opacity: panel.screenState.settingsTab === 1 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(150); easing.type: Easing.InOutQuad } }
        }
    }
}
