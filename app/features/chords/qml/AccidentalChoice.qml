import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components

// Flat, natural or sharp (0, 1, 2) on the shared segmented control; the signs drawn
// as chord text.
AppSlidingSegmentedControl {
    id: control

    property int value: 1
    property var handler: null

    trackHeight: 44
    fontSize: 13
    selectedValue: value
    items: [
        { label: "\u266D", value: 0 },
        { label: Tr.t("editor.key_none"), value: 1 },
        { label: "\u266F", value: 2 }
    ]
    onChanged: value => { if (control.handler) control.handler(value) }
    labelDelegate: Component {
        ChordText {
            readonly property var option: parent
            chord: option ? option.label : ""
            fontSize: option && option.value === 1 ? 13 : 16
            color: option && option.value === control.value ? Accent.contrast : "#B0B0CC"
        }
    }
}
