import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Viewer

// The lyrics section: text size, capitals, dimmed lyrics, two columns, centred lines.
Column {
    id: section

    property TextSettingsForm form
    property bool compactRows: false
    readonly property var values: form ? form.shown : ({})

    objectName: "lyrics-settings-panel"
    spacing: compactRows ? 0 : 4

    PresentationControlRow {
        width: section.width
        label: Tr.t("preview.text_size")
        PresentationSlider {
            objectName: "text-size-slider"
            from: 12
            to: 32
            value: section.values.fontSize || 18
            valueLabel: value => String(Math.round(value))
            changeHandler: value => section.form.change(TextSettingControl.FontSize, value)
        }
    }
    TextPanelControlHint {
        width: section.width
        text: Tr.t("preview.text_size_shortcut_desktop")
    }
    Item { width: 1; height: section.compactRows ? 2 : 6 }
    PresentationSwitchRow {
        objectName: "capitalized-text-switch"
        width: section.width
        compact: section.compactRows
        title: Tr.t("preview.capitalized_text")
        value: section.values.uppercaseLyrics === true
        changeHandler: value => section.form.change(TextSettingControl.UppercaseLyrics, value)
    }
    PresentationSwitchRow {
        objectName: "dim-lyrics-switch"
        width: section.width
        compact: section.compactRows
        title: Tr.t("preview.dim_lyrics")
        value: section.values.dimLyrics === true
        changeHandler: value => section.form.change(TextSettingControl.DimLyrics, value)
    }
    PresentationSwitchRow {
        objectName: "columns-switch"
        width: section.width
        compact: section.compactRows
        title: Tr.t("preview.show_in_columns")
        value: section.values.showInColumns === true
        changeHandler: value => section.form.change(TextSettingControl.ShowInColumns, value)
    }
    PresentationSwitchRow {
        objectName: "align-center-switch"
        width: section.width
        compact: section.compactRows
        title: Tr.t("preview.align_center")
        value: section.values.alignCenter === true
        changeHandler: value => section.form.change(TextSettingControl.AlignCenter, value)
    }
}
