import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.PresentationCockpit

// The cockpit below the header: the slide browser above the timeline (or, on the media tab
// of an organisation's set list, the custom slides), the program column at the right, and
// the live follow prompt's slot under both.
Item {
    id: cockpit

    required property LyricsPresentationControlScreenState control

    readonly property bool showsSlides: control.hasOrganization && control.workspaceTab === "slides"

    objectName: "presentationCockpitLayout"

    PresentationCockpitModel {
        id: model
        setlistId: cockpit.control.setlistId
    }

    Row {
        id: working
        width: parent.width
        height: parent.height - slot.height
        spacing: 16

        Item {
            id: left
            width: working.width - program.width - working.spacing
            height: working.height

            ActiveSlideBrowserPanel {
                id: browser
                visible: !cockpit.showsSlides
                width: parent.width
                height: parent.height - 16 - timeline.height
                model: model
                control: cockpit.control
                onSlideShown: index => timeline.scrollToSlideSong(index)
            }

            TimelinePanel {
                id: timeline
                visible: !cockpit.showsSlides
                anchors.bottom: parent.bottom
                width: parent.width
                height: 179
                model: model
                control: cockpit.control
                onSongShown: songIndex => browser.scrollToSong(songIndex)
            }

            Loader {
                anchors.fill: parent
                active: cockpit.showsSlides
                visible: active
                sourceComponent: CustomSlidesPanel { control: cockpit.control }
            }
        }

        // The program column: the live preview above the inspector. The control screen holds
        // the tab (the settings button opens "general"; a selection picks the tab that fits
        // it) and learns the tabs the user picks on the inspector's own bar.
        PresentationPanel {
            id: program
            objectName: "presentationProgramColumn"
            width: model.programColumnWidth(working.width)
            height: working.height
            showHeader: false
            padding: 12

            PresentationLivePreview {
                id: preview
                width: program.bodyWidth
                setlistId: cockpit.control.setlistId
            }
            PresentationInspector {
                id: inspector
                y: preview.height + 12
                width: program.bodyWidth
                height: program.bodyHeight - y
                setlistId: cockpit.control.setlistId
                organizationId: Math.max(0, cockpit.control.organizationId)
                outputSettingsEnabled: !cockpit.control.isOutputOpen && !cockpit.control.isOutputBusy
                Component.onCompleted: selectedTab = cockpit.control.inspectorTab
                onTabPicked: tab => { cockpit.control.inspectorTab = tab }
            }
            Connections {
                target: cockpit.control
                function onChanged() {
                    if (inspector.selectedTab !== cockpit.control.inspectorTab)
                        inspector.selectedTab = cockpit.control.inspectorTab
                }
            }
        }
    }

    LiveFollowPromptSlot {
        id: slot
        anchors.bottom: parent.bottom
        width: working.width
        setlistId: cockpit.control.setlistId
    }
}
