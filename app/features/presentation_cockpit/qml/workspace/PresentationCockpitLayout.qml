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

        // The inspector's column: the program panel sits here.
        PresentationPanel {
            id: program
            objectName: "presentationProgramColumn"
            width: model.programColumnWidth(working.width)
            height: working.height
            showHeader: false
            padding: 0
        }
    }

    LiveFollowPromptSlot {
        id: slot
        anchors.bottom: parent.bottom
        width: working.width
        setlistId: cockpit.control.setlistId
    }
}
