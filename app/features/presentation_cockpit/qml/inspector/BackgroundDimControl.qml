import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.PresentationCockpit

// A dim level 0..100 at 120 ms: a commit reaches `changeHandler` only when its rounded level
// differs from the last one reported, or from the last value set from outside.
PresentationControlRow {
    id: row

    property int value: 0
    property var changeHandler: null

    label: Tr.t("presentation.generated_background_dim")
    onValueChanged: row.reporter.reset(value)
    Component.onCompleted: row.reporter.reset(value)

    readonly property BackgroundDimReporter reporter: BackgroundDimReporter {}

    PresentationSlider {
        objectName: "backgroundDimSlider"
        presentationLook: true
        value: row.value
        from: 0
        to: 100
        divisions: 100
        commitInterval: 120
        labelWidth: 42
        valueLabel: v => Math.round(v) + "%"
        changeHandler: v => {
            const level = row.reporter.commit(v)
            if (level >= 0 && row.changeHandler)
                row.changeHandler(level)
        }
    }
}
