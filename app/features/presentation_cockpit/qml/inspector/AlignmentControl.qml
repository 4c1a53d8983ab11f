import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.PresentationCockpit

// Left, centre or right; another alignment shows the first segment.
SegmentedTextRow {
    required property PresentationInspectorState inspector
    objectName: "alignmentControl"
    label: Tr.t("presentation.alignment")
    value: inspector.style.textAlign || "left"
    options: [
        { label: Tr.t("presentation.align_left"), value: "left" },
        { label: Tr.t("presentation.align_center"), value: "center" },
        { label: Tr.t("presentation.align_right"), value: "right" }
    ]
    changeHandler: v => inspector.setTextAlign(v)
}
