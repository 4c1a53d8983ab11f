import QtQuick
import Melodeck.Components

// A settings row with a slider: passes the latest value on at most every 33 ms while
// dragged and at once when the drag ends; the value label is 58 wide.
PresentationControlRow {
    id: row

    property alias value: slider.value
    property alias from: slider.from
    property alias to: slider.to
    property alias divisions: slider.divisions
    property var valueLabel: null
    property var changeHandler: null
    property alias sliderName: slider.objectName

    PresentationSlider {
        id: slider
        commitInterval: 33
        labelWidth: 58
        valueLabel: row.valueLabel
        changeHandler: row.changeHandler
    }
}
