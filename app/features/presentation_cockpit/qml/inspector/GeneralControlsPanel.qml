import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.PresentationCockpit

// The presentation as a whole: its aspect ratio and following the live set (not while
// editing backstage).
PresentationStyleSection {
    id: panel

    required property PresentationInspectorState inspector
    readonly property var presentation: inspector.presentation
    readonly property bool editing: !!presentation.isEditMode

    objectName: "generalControlsPanel"

    AspectRatioControl { inspector: panel.inspector }
    PresentationSwitchRow {
        objectName: "followLiveSwitch"
        title: Tr.t("presentation.follow_live_song")
        subtitle: Tr.t("presentation.follow_live_song_desc")
        value: !!panel.presentation.followLiveSong
        changeHandler: panel.editing ? null : (on => panel.inspector.setFollowLiveSong(on))
    }
    AnimatedSettingsReveal {
        shown: !!panel.presentation.followLiveSong
        PresentationSwitchRow {
            objectName: "autoFollowSwitch"
            width: panel.width
            title: Tr.t("presentation.auto_follow_live_song_timeout")
            subtitle: Tr.t("presentation.auto_follow_live_song_timeout_desc")
            value: !!panel.presentation.autoFollowLiveSongOnTimeout
            changeHandler: panel.editing ? null : (on => panel.inspector.setAutoFollowLiveSongOnTimeout(on))
        }
    }
}
