import QtQuick
import Melodeck.Platform
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The inspector column of the cockpit: the footer naming the selection, the tabs the draft
// selection offers, the selected panel and the status bar; a cleared selection shows only its
// empty state. The general and output tabs open the settings page over the slide's controls
// (general, output and the saved settings), whose way back returns to the slide tab. The tab
// follows a new selection; `selectedTab` may also be set from outside (the header's settings
// button opens "general").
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

    // The inspector moved to this tab: the user chose it on the tab bar or left the settings
    // page, or a new selection needed another.
    signal tabPicked(string tab)

    objectName: "presentationInspector"
    implicitWidth: 380
    implicitHeight: 640

    Holder { id: presentation; provider: "lyricsPresentationNotifierProvider"; key: root.setlistId }
    PresentationInspectorState {
        id: inspectorState
        notifier: presentation.object
        onTabMoved: tab => root.tabPicked(tab)
    }

    readonly property bool showsMediaStatus: inspectorState.customKind !== ""

    // The slide's controls, beneath the settings page while it is open.
    Item {
        id: slideControls
        objectName: "presentationSlideControls"
        anchors.fill: parent
        visible: !inspectorState.settingsMode && !inspectorState.selectionCleared

        SelectedSlideFooter {
            id: footer
            width: root.width
            footerData: inspectorState.footer
            height: visible ? implicitHeight : 0
        }

        PresentationInspectorTabBar {
            id: tabs
            y: footer.visible ? footer.height + 12 : 0
            width: root.width
            items: inspectorState.tabs
            selectedValue: inspectorState.slideTab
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
            anchors.bottom: status.top
            anchors.bottomMargin: 8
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
                key: inspectorState.slideTab
                components: ({ document: documentPanel, video: videoPanel, countdown: countdownPanel,
                               text: textPanel, background: backgroundPanel, layout: layoutPanel })
                // Each tab's panel starts at its top, not where the last one was scrolled to.
                onShownKeyChanged: scroller.contentY = 0
            }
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
    }

    EmptyStateWidget {
        objectName: "noSlideSelected"
        anchors.fill: parent
        visible: !inspectorState.settingsMode && inspectorState.selectionCleared
        iconGlyph: InspectorGlyphs.songSlide
        title: Tr.t("presentation.no_slide_selected")
        message: Tr.t("presentation.no_slide_selected_desc")
    }

    // The settings page: the presentation as a whole, its output and its saved settings.
    Item {
        id: settingsPage
        objectName: "presentationSettingsPage"
        anchors.fill: parent
        visible: inspectorState.settingsMode
        // Each opening starts at the page's top.
        onVisibleChanged: if (visible) settingsScroller.contentY = 0

        AppTextButton {
            id: back
            objectName: "presentationBackToSlide"
            label: Tr.t("presentation.back_to_slide")
            iconGlyph: InspectorGlyphs.back
            foregroundColor: AppTheme.textMuted
            handler: () => inspectorState.backToSlide()
        }

        Flickable {
            id: settingsScroller
            objectName: "presentationSettingsScroll"
            anchors.top: back.bottom
            anchors.topMargin: 16
            anchors.bottom: settingsStatus.top
            anchors.bottomMargin: 8
            width: root.width
            contentWidth: width
            contentHeight: sections.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: sections
                width: settingsScroller.width - 22
                SectionTitle { label: Tr.t("presentation.general") }
                Item { width: 1; height: 12 }
                GeneralControlsPanel { width: sections.width; inspector: root.inspector }
                Item { width: 1; height: 24 }
                SectionTitle { label: Tr.t("presentation.output_tab") }
                Item { width: 1; height: 12 }
                OutputPanel {
                    width: sections.width
                    inspector: root.inspector
                    outputSettingsEnabled: root.outputSettingsEnabled
                }
                Item { width: 1; height: 24 }
                SectionTitle { label: Tr.t("presentation.saved_settings") }
                Item { width: 1; height: 12 }
                PresentationSettingsControls {
                    width: sections.width
                    setlistId: root.setlistId
                    organizationId: root.organizationId
                }
            }
        }

        SettingsStatusBar {
            id: settingsStatus
            anchors.bottom: parent.bottom
            width: root.width
            setlistId: root.setlistId
            organizationId: root.organizationId
            editMode: !!inspectorState.presentation.isEditMode
        }
    }

    Component { id: documentPanel; MediaControlsPanel { inspector: root.inspector; kind: "document" } }
    Component { id: videoPanel; MediaControlsPanel { inspector: root.inspector; kind: "video" } }
    Component { id: countdownPanel; CountdownControlsPanel { inspector: root.inspector } }
    Component { id: textPanel; TextControlsPanel { inspector: root.inspector } }
    Component {
        id: backgroundPanel
        BackgroundControlsPanel { inspector: root.inspector; setlistId: root.setlistId; organizationId: root.organizationId }
    }
    Component { id: layoutPanel; LayoutControlsPanel { inspector: root.inspector } }
}
