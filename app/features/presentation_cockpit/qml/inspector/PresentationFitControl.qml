import QtQuick
import Melodeck.PresentationCockpit
import Melodeck.Localization
import Melodeck.Components

// How a picture fills the frame: the whole screen, its width or its height.
SegmentedTextRow {
    property string fit: "fill"
    label: Tr.t("presentation.fit")
    value: fit
    options: [
        { label: Tr.t("presentation.fit_screen"), value: "fill" },
        { label: Tr.t("presentation.fit_width"), value: "fit_width" },
        { label: Tr.t("presentation.fit_height"), value: "fit_height" }
    ]
}
