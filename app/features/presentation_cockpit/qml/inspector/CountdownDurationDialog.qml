import QtQuick
import Melodeck.PresentationCockpit
import Melodeck.Localization
import Melodeck.Components

// Three wheels for the countdown's duration; closes with the seconds chosen, or nothing.
PremiumDialog {
    id: dialog

    property real initialSeconds: 0
    property real selectedSeconds: initialSeconds

    objectName: "countdownDurationDialog"
    title: Tr.t("presentation.countdown_duration")
    maxWidth: 440
    primaryLabel: Tr.t("common.save")
    primaryHandler: () => dialog.close(dialog.selectedSeconds)

    CustomDurationPicker {
        initialSeconds: dialog.initialSeconds
        durationHandler: seconds => dialog.selectedSeconds = seconds
    }
}
