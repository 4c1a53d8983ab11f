import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.PresentationCockpit

// The selected countdown: its duration, the zero hours, the highlight of its last seconds.
PresentationStyleSection {
    id: panel

    required property PresentationInspectorState inspector
    readonly property var custom: inspector.custom

    objectName: "countdownControlsPanel"
    visible: inspector.customKind === "countdown"

    PresentationControlRow {
        label: Tr.t("presentation.duration")
        CountdownDurationField {
            notifier: panel.inspector.notifier
            slideIndex: panel.custom.index ?? 0
            durationMs: panel.custom.durationMs ?? 0
        }
    }
    PresentationSwitchRow {
        objectName: "hideZeroHoursSwitch"
        title: Tr.t("presentation.hide_zero_hours")
        subtitle: Tr.t("presentation.hide_zero_hours_desc")
        value: !!panel.custom.hideZeroHours
        changeHandler: on => panel.inspector.setCountdownHideHoursWhenZero(on)
    }
    PresentationSwitchRow {
        title: Tr.t("presentation.last_seconds_highlight")
        subtitle: Tr.t("presentation.last_seconds_highlight_desc")
        value: !!panel.custom.highlightLastSeconds
        changeHandler: on => panel.inspector.setCountdownLastSecondsHighlightEnabled(on)
    }
    SegmentedTextRow {
        label: Tr.t("presentation.last_seconds")
        value: panel.custom.lastSecondsThreshold ?? 10
        options: [{ label: "10s", value: 10 }, { label: "15s", value: 15 },
                  { label: "30s", value: 30 }, { label: "60s", value: 60 }]
        changeHandler: v => panel.inspector.setCountdownLastSecondsThreshold(v)
    }
}
