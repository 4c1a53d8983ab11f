import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// The diagrams section: diagram zoom and the guitar voicing variant.
Column {
    id: section

    property TextSettingsForm form
    property bool compactRows: false
    readonly property var values: form ? form.shown : ({})
    readonly property int variant: values.guitarDifficulty || 1

    objectName: "diagrams-settings-panel"
    spacing: compactRows ? 0 : 4

    PresentationControlRow {
        width: section.width
        label: Tr.t("chord_diagrams.zoom")
        PresentationSlider {
            objectName: "diagram-zoom-slider"
            from: 0.5
            to: 2.0
            value: section.values.diagramZoom || 1
            valueLabel: value => TextSettingsMetrics.diagramZoomLabel(value)
            changeHandler: value => section.form.change(TextSettingControl.DiagramZoom, value)
        }
    }
    TextPanelControlHint {
        width: section.width
        text: Tr.t("chord_diagrams.zoom_help")
    }
    Item { width: 1; height: section.compactRows ? 6 : 12 }
    AppText {
        width: section.width
        textStyle: PresentationStyles.presentationOptionTitleStyle
        text: Tr.t("chord_diagrams.guitar_variant")
    }
    Item { width: 1; height: 6 }
    AppSlidingSegmentedControl {
        objectName: "guitar-variant-selector"
        width: section.width
        trackHeight: section.compactRows ? 38 : 42
        items: [
            { label: Tr.t("chord_diagrams.variant_1"), value: 1 },
            { label: Tr.t("chord_diagrams.variant_2"), value: 2 },
            { label: Tr.t("chord_diagrams.variant_3"), value: 3 }
        ]
        selectedValue: section.variant
        onChanged: value => section.form.change(TextSettingControl.GuitarVariant, value)
    }
    Item { width: 1; height: 6 }
    AppText {
        objectName: "guitar-variant-help"
        width: section.width
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { color: AppTheme.textMuted })
        wrapMode: Text.Wrap
        text: section.variant === 3 ? Tr.t("chord_diagrams.variant_help_3")
            : section.variant === 2 ? Tr.t("chord_diagrams.variant_help_2")
            : Tr.t("chord_diagrams.variant_help_1")
    }
}
