import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The output tab: where the output opens, what it shows, blanking it, and the live set.
PresentationStyleSection {
    id: panel

    required property PresentationInspectorState inspector
    property bool outputSettingsEnabled: true
    readonly property var output: inspector.output

    objectName: "outputPanel"

    PresentationOutputDisplaySettings { enabled: panel.outputSettingsEnabled }
    SectionTitle { label: Tr.t("presentation.output_selection") }
    PresentationInfoRow {
        objectName: "currentSongRow"
        label: Tr.t("presentation.current_song")
        value: panel.output.currentSong || ""
    }
    PresentationInfoRow {
        objectName: "currentSlideRow"
        label: Tr.t("presentation.current_slide")
        value: panel.output.currentSlide || ""
    }
    PresentationSwitchRow {
        objectName: "blankOutputSwitch"
        title: Tr.t("presentation.blank_output")
        subtitle: Tr.t("presentation.blank_output_desc")
        value: !!panel.output.isBlanked
        changeHandler: on => panel.inspector.toggleBlank()
    }
    SectionTitle { label: Tr.t("presentation.live_set_status") }
    PresentationInfoRow {
        objectName: "liveStateRow"
        label: Tr.t("presentation.live_state")
        value: panel.output.liveState || ""
    }
    PresentationInfoRow {
        visible: !!panel.output.hasActiveLiveSession
        label: Tr.t("presentation.live_set_song")
        value: panel.output.liveSong || ""
    }
    PresentationInfoRow {
        visible: !!panel.output.hasActiveLiveSession
        label: Tr.t("presentation.live_alignment")
        value: panel.output.liveAlignment || ""
    }
    Item {
        visible: !!panel.output.hasActiveLiveSession
        implicitHeight: cue.implicitHeight
        AppTextButton {
            id: cue
            objectName: "cueLiveSongButton"
            anchors.right: parent.right
            label: Tr.t("presentation.cue_live_song")
            handler: panel.output.canCue ? (() => panel.inspector.cueLiveSetSong()) : null
        }
    }
}
