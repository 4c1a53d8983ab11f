import QtQuick
import Melodeck.Setlists

// A song row's metadata entries (key, transposition, tempo, metre, range) in a wrapping run.
Flow {
    id: ribbon

    property var entries: []
    property bool stacked: false
    property bool alignEnd: false

    spacing: stacked ? 14 : 10
    layoutDirection: alignEnd ? Qt.RightToLeft : Qt.LeftToRight

    Repeater {
        model: ribbon.alignEnd ? ribbon.entries.slice().reverse() : ribbon.entries
        SetSongMetadataValue {
            required property var modelData
            objectName: "setSongMetadata-" + modelData.labelKey
            labelKey: modelData.labelKey
            value: modelData.value
            stacked: ribbon.stacked
        }
    }
}
