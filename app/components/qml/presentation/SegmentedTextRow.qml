import QtQuick
import Melodeck.Components

// A labelled sliding segmented control 42 px high: `options` is a list of { label, value };
// `changeHandler(value)` receives a choice. A value that matches no option shows the first.
PresentationControlRow {
    id: row

    property var value
    property var options: []
    property var changeHandler: null

    AppSlidingSegmentedControl {
        objectName: "segmentedTextRowControl"
        trackHeight: 42
        items: row.options
        selectedValue: row.value
        onChanged: value => { if (row.changeHandler) row.changeHandler(value) }
    }
}
