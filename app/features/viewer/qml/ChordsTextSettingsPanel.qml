import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Viewer

// The chords section: chord size, colour, opacity and whether chords show at all.
Column {
    id: section

    property TextSettingsForm form
    property bool compactRows: false
    readonly property var values: form ? form.shown : ({})

    objectName: "chords-settings-panel"
    spacing: compactRows ? 0 : 4

    PresentationControlRow {
        width: section.width
        label: Tr.t("preview.chord_size")
        PresentationSlider {
            objectName: "chord-size-slider"
            from: 0
            to: 3
            divisions: 3
            value: section.values.chordSizeLevel === undefined ? 1 : section.values.chordSizeLevel
            // The label follows the state shown, not the thumb.
            valueLabel: () => TextSettingsMetrics.chordSizeLabel(
                section.values.chordSizeLevel === undefined ? 1 : section.values.chordSizeLevel)
            changeHandler: value => section.form.change(TextSettingControl.ChordSize, value)
        }
    }
    Item { width: 1; height: section.compactRows ? 2 : 6 }
    ChordColorPalette {
        width: section.width
        values: section.values
        hueHandler: hue => section.form.change(TextSettingControl.ChordColorHue, hue)
        whiteHandler: () => section.form.change(TextSettingControl.WhiteChords, true)
        opacityHandler: value => section.form.change(TextSettingControl.ChordOpacity, value)
    }
    Item { width: 1; height: section.compactRows ? 2 : 6 }
    PresentationSwitchRow {
        objectName: "show-chords-switch"
        width: section.width
        compact: section.compactRows
        title: Tr.t("preview.show_chords")
        value: section.values.showChords === true
        changeHandler: value => section.form.change(TextSettingControl.ShowChords, value)
    }
}
