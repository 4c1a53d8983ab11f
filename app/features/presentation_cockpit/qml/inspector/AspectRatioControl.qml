import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.PresentationCockpit

// The projection's aspect ratio, each segment named by the ratio itself.
SegmentedTextRow {
    required property PresentationInspectorState inspector
    objectName: "aspectRatioControl"
    label: Tr.t("presentation.aspect_ratio")
    value: inspector.style.aspectRatio || "16_10"
    options: [{ label: "16:9", value: "16_9" }, { label: "16:10", value: "16_10" },
              { label: "4:3", value: "4_3" }, { label: "21:9", value: "21_9" }]
    changeHandler: v => inspector.setAspectRatio(v)
}
