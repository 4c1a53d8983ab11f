import QtQuick
import Melodeck.Platform
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The inspector column of the cockpit: the tabs the draft selection offers, the selected
// panel, the footer naming the selection and the status bar. The tab follows the selection;
// `selectedTab` may also be set from outside (the cockpit's settings page opens "general").
//   PresentationInspector { setlistId: 7; organizationId: 3; outputSettingsEnabled: !output.isOutputOpen }
Item {
    id: root

    required property int setlistId
    // 0 for a personal set list.
    property int organizationId: 0
    // False while an output window is open or on its way.
    property bool outputSettingsEnabled: true
    property alias selectedTab: inspectorState.selectedTab
    readonly property alias inspector: inspectorState

    // The user chose a tab on the tab bar (not a correction that followed the selection).
    signal tabPicked(string tab)

    objectName: "presentationInspector"
    implicitWidth: 380
    implicitHeight: 640

    Holder { id: presentation; provider: "lyricsPresentationNotifierProvider"; key: root.setlistId }
    PresentationInspectorState { id: inspectorState; notifier: presentation.object }

    readonly property bool showsMediaStatus: inspectorState.selectedTab !== "general"
                                             && inspectorState.selectedTab !== "output"
                                             && inspectorState.customKind !== ""

    PresentationInspectorTabBar {
        id: tabs
        width: root.width
        items: inspectorState.tabs
        selectedValue: inspectorState.selectedTab
        onSelected: value => {
            inspectorState.selectedTab = value
            root.tabPicked(inspectorState.selectedTab)
        }
    }

    Flickable {
        id: scroller
        objectName: "inspectorPanelScroller"
        anchors.top: tabs.bottom
        anchors.topMargin: 12
        anchors.bottom: footer.top
        anchors.bottomMargin: 10
        width: root.width
        contentWidth: width
        contentHeight: panel.currentItem ? panel.currentItem.implicitHeight + 24 : 0
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A new tab's panel cross-fades in over the old one in 220 ms.
        InspectorPanelSwitcher {
            id: panel
            objectName: "inspectorPanelSwitcher"
            width: scroller.width - 22
            key: ({ general: "general", document: "document", video: "video", countdown: "countdown",
                    text: "text", background: "background", layout: "layout",
                    output: "output" })[inspectorState.selectedTab] || "text"
            components: ({ general: generalPanel, document: documentPanel, video: videoPanel,
                           countdown: countdownPanel, text: textPanel, background: backgroundPanel,
                           layout: layoutPanel, output: outputPanel })
            // Each tab's panel starts at its top, not where the last one was scrolled to.
            onShownKeyChanged: scroller.contentY = 0
        }
    }

    SelectedSlideFooter {
        id: footer
        anchors.bottom: status.top
        anchors.bottomMargin: 8
        width: root.width
        footerData: inspectorState.footer
        height: visible ? implicitHeight : 0
    }
    SettingsStatusBar {
        id: status
        anchors.bottom: parent.bottom
        width: root.width
        setlistId: root.setlistId
        organizationId: root.organizationId
        showMediaStatus: root.showsMediaStatus
        editMode: !!inspectorState.presentation.isEditMode
    }

    Component { id: generalPanel; GeneralControlsPanel { inspector: root.inspector } }
    Component { id: documentPanel; MediaControlsPanel { inspector: root.inspector; kind: "document" } }
    Component { id: videoPanel; MediaControlsPanel { inspector: root.inspector; kind: "video" } }
    Component { id: countdownPanel; CountdownControlsPanel { inspector: root.inspector } }
    Component { id: textPanel; TextControlsPanel { inspector: root.inspector } }
    Component {
        id: backgroundPanel
        BackgroundControlsPanel { inspector: root.inspector; setlistId: root.setlistId; organizationId: root.organizationId }
    }
    Component { id: layoutPanel; LayoutControlsPanel { inspector: root.inspector } }
    Component {
        id: outputPanel
        OutputPanel { inspector: root.inspector; outputSettingsEnabled: root.outputSettingsEnabled }
    }
}
