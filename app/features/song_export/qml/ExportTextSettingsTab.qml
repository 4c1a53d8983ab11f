import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.SongExport

// The text tab: face, sizes, line spacing, chords, capitals, centring and columns.
Column {
    id: tab

    property SongExportPreviewScreenState screenState

    objectName: "export-text-tab"
    spacing: 4

    PresentationSwitchRow {
        objectName: "export-sans-switch"
        width: tab.width
        title: Tr.t("songs.export_sans_font")
        subtitle: Tr.t("songs.export_sans_font_subtitle")
        value: tab.screenState.sansFont
        changeHandler: value => tab.screenState.setSansFont(value)
    }
    ExportSliderRow {
        width: tab.width
        sliderName: "export-font-size-slider"
        label: Tr.t("songs.export_font_size")
        from: 9
        to: 24
        value: tab.screenState.fontSize
        valueLabel: value => String(Math.round(value))
        changeHandler: value => tab.screenState.setFontSize(value)
    }
    ExportSliderRow {
        width: tab.width
        sliderName: "export-chord-size-slider"
        label: Tr.t("songs.export_chord_size")
        from: 0.8
        to: 1.4
        value: tab.screenState.chordSizeMultiplier
        valueLabel: value => Number(value).toFixed(1)
        changeHandler: value => tab.screenState.setChordSizeMultiplier(value)
    }
    PresentationControlRow {
        width: tab.width
        label: Tr.t("presentation.line_height")
        AppSlidingSegmentedControl {
            objectName: "export-line-height"
            items: [
                { value: 0, label: Tr.t("songs.export_line_compact") },
                { value: 1, label: Tr.t("songs.export_line_normal") },
                { value: 2, label: Tr.t("songs.export_spacious") }
            ]
            selectedValue: tab.screenState.lineHeight
            onChanged: value => tab.screenState.setLineHeight(value)
        }
    }
    PresentationSwitchRow {
        objectName: "export-show-chords-switch"
        width: tab.width
        title: Tr.t("songs.export_show_chords")
        value: tab.screenState.showChords
        changeHandler: value => tab.screenState.setShowChords(value)
    }
    PresentationSwitchRow {
        objectName: "export-uppercase-switch"
        width: tab.width
        title: Tr.t("songs.export_uppercase")
        value: tab.screenState.uppercaseLyrics
        changeHandler: value => tab.screenState.setUppercaseLyrics(value)
    }
    PresentationSwitchRow {
        objectName: "export-center-switch"
        width: tab.width
        title: Tr.t("songs.export_center_text")
        value: tab.screenState.centerText
        changeHandler: value => tab.screenState.setCenterText(value)
    }
    PresentationSwitchRow {
        objectName: "export-columns-switch"
        width: tab.width
        title: Tr.t("preview.show_in_columns")
        value: tab.screenState.twoColumns
        changeHandler: value => tab.screenState.setTwoColumns(value)
    }
}
